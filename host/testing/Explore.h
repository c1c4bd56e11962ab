#pragma once

#include "host/testing/Session.h"

namespace vm::harness {

// Plays a user who tries everything on the top screen: taps every control that reacts to taps
// once (by its text, else by its tag), answers whatever comes up the way that goes furthest
// (confirm, else the first row, else cancel; member pickers get odd records, then none),
// explores a screen a tap opens one level deeper and comes back; on Android it then delivers
// the host's commands (refresh, member picker, location, and the plugins' own) to the top
// screen. Steps the screen does not offer are skipped; anything else a screen throws is left to
// the caller. LastFirst taps the controls from the last in tree order to the first, so that the
// choices of a form come before its title bar's send button.
enum class ExploreOrder { TreeOrder, LastFirst };
void exploreEverything(Session& s, ExploreOrder order = ExploreOrder::TreeOrder);

}  // namespace vm::harness
