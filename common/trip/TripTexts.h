#pragma once

#include <string>

#include "host/sim/Events.h"

namespace vm::common::trip {

// What the business trip plugins (lists 10031, detail 10032, form 10033) show alike.

// The route of a trip: the place of departure, the separator and the destination, the separator
// " - " on iOS and "-" on Android. The texts are shown as each front-end reads them.
std::string route(const std::string& starting, const std::string& destination, sim::Os os);

}  // namespace vm::common::trip
