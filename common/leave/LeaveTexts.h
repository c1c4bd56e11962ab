#pragma once

#include <string>
#include <vector>

#include "common/approval/PickRules.h"
#include "common/approval/TabTexts.h"
#include "host/sim/Events.h"
#include "host/sim/Json.h"

namespace vm::common::leave {

// The leave's own texts that its three plugins (lists 10024, form 10025, detail 10026) share
// and fill the approval family's pieces with.

// Leave type 0 to 7, per front-end (iOS "调休" / "年休", Android "调休假" / "年休假").
const std::vector<std::string>& leaveTypeLabels(sim::Os os);
std::string leaveTypeLabel(const Json& code, sim::Os os);   // by the text form "0" to "7"

// The refusals of the Android picks, on the form (10025), the draft form and the approver's
// additions (10026).
extern const approval::ChainRuleTexts kAndroidChainRules;
extern const approval::CopyToRuleTexts kAndroidCopyToRules;

// The list tabs of each front-end.
extern const approval::TabTexts kIosTabs;
extern const approval::TabTexts kAndroidTabs;

}  // namespace vm::common::leave
