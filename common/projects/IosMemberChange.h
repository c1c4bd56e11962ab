#pragma once

#include <optional>
#include <string>

#include "host/ios/VMViewController.h"
#include "host/sim/Json.h"

namespace vm::common::projects {

// The member change of an iOS project screen (the hub, the task plan detail) as the member
// picker answers it with the ticked user ids: the new member list, each id followed by a
// comma, which the screen keeps in its record and posts at once. Nothing when nobody is ticked
// (the picker stays open), nor when the record as it now stands no longer lets the viewer
// change the members (`allowed`): a load since the picker opened took the change away, and the
// picker closes.
std::optional<std::string> iosMemberChange(ios::VMViewController& screen, const Json& userIds, bool allowed);

}  // namespace vm::common::projects
