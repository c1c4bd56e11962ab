/*
 * The chosen end goes into the form's record before the choosers' rows refresh; without a form
 * nothing happens.
 */
#include "ios/VMKVacationFinishDatePicker.h"

#include "ios/VMKNewVacationOfApproveView.h"

namespace plugin_10025 {

void VMKVacationFinishDatePicker::store(long long seconds) {
    auto* owner = viewControllerAs<VMKNewVacationOfApproveView>();
    if (!owner) return;
    owner->detailData["endtime"] = seconds;
    owner->applyData2();
}

}  // namespace plugin_10025
