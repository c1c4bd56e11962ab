/*
 * Offers the iOS leave type labels in a wheel and puts the picked code into the form's record as a
 * number before the choosers' rows refresh.
 */
#include "ios/VMKVacationPicker.h"

#include "common/approval/ApprovalRecord.h"
#include "common/leave/LeaveTexts.h"
#include "ios/VMKNewVacationOfApproveView.h"

namespace plugin_10025 {

VMKVacationPicker::VMKVacationPicker()
    : ListPickerSheet(vm::common::leave::leaveTypeLabels(vm::sim::Os::Ios)) {}

void VMKVacationPicker::store(int code) {
    auto* owner = viewControllerAs<VMKNewVacationOfApproveView>();
    if (!owner) return;
    owner->detailData["type"] = code;
    owner->applyData2();
}

}  // namespace plugin_10025
