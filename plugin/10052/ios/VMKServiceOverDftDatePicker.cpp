/*
 * Stores the picked seconds as the draft's "endTime" before applyData3 refreshes the form from the
 * record.
 */
#include "ios/VMKServiceOverDftDatePicker.h"

#include "ios/CompanyServiceTraceDetailView.h"

namespace plugin_10052 {

void VMKServiceOverDftDatePicker::store(long long seconds) {
    auto* owner = viewControllerAs<CompanyServiceTraceDetailView>();
    if (!owner) return;
    owner->detailData["endTime"] = seconds;
    owner->applyData3();
}

}  // namespace plugin_10052
