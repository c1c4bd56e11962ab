/*
 * Puts the chosen start into the form's record, then refreshes the choosers' rows; without a form
 * it does nothing.
 */
#include "ios/VMKVacationStartDatePicker.h"

#include "ios/VMKNewVacationOfApproveView.h"

namespace plugin_10025 {

void VMKVacationStartDatePicker::store(long long seconds) {
    auto* owner = viewControllerAs<VMKNewVacationOfApproveView>();
    if (!owner) return;
    owner->detailData["begintime"] = seconds;
    owner->applyData2();
}

}  // namespace plugin_10025
