/*
 * Offers the iOS leave type labels and writes the picked code, as a number and not its label, into
 * the owning page's "type" field before applyData4 runs.
 */
#include "ios/VMKVacationDraftPicker.h"

#include "common/approval/ApprovalRecord.h"
#include "common/leave/LeaveTexts.h"
#include "ios/CompanyAskForVacationDetail.h"

namespace plugin_10026 {

VMKVacationDraftPicker::VMKVacationDraftPicker()
    : ListPickerSheet(vm::common::leave::leaveTypeLabels(vm::sim::Os::Ios)) {}

void VMKVacationDraftPicker::store(int code) {
    auto* owner = viewControllerAs<CompanyAskForVacationDetail>();
    if (!owner) return;
    owner->detailData["type"] = code;
    owner->applyData4();
}

}  // namespace plugin_10026
