#pragma once

#include <string>

#include "common/approval/PickRules.h"
#include "common/approval/TabTexts.h"
#include "host/sim/Events.h"

namespace vm::common::trip {

// The business trip's own texts that its three plugins (lists 10031, detail 10032, form 10033)
// share and fill the approval family's pieces with.

// The route of a trip: the place of departure, the separator and the destination, the separator
// " - " on iOS and "-" on Android. The texts are shown as each front-end reads them.
std::string route(const std::string& starting, const std::string& destination, sim::Os os);

// The list tabs of each front-end.
extern const approval::TabTexts kIosTabs;
extern const approval::TabTexts kAndroidTabs;

// The refusals of the forms' picks. iOS: oneself as approver, a member already in the chain (the
// new request form), oneself among the copy-to people. Android: oneself, a member already in a
// slot, a copy-to person as approver; oneself or an approver among the copy-to people.
extern const approval::ChainRuleTexts kIosChainRules;
extern const approval::CopyToRuleTexts kIosCopyToRules;
extern const approval::ChainRuleTexts kAndroidChainRules;
extern const approval::CopyToRuleTexts kAndroidCopyToRules;
// The new request form's Android refusal of a traveller as approver.
inline constexpr const char* kTravellerAsApprover = "该用户已是出差人！";

}  // namespace vm::common::trip
