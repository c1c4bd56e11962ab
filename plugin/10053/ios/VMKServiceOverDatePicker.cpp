/*
 * Stores the picked seconds as "endTime" before applyData2 redraws the deadline from the record.
 */
#include "ios/VMKServiceOverDatePicker.h"

#include "ios/newCompanyServiceTraceView.h"

namespace plugin_10053 {

void VMKServiceOverDatePicker::store(long long seconds) {
    auto* owner = viewControllerAs<newCompanyServiceTraceView>();
    if (!owner) return;
    owner->detailData["endTime"] = seconds;
    owner->applyData2();
}

}  // namespace plugin_10053
