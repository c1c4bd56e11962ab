/*
 * Passes the picked seconds to the detail screen's didNewOverDateSelected; without that screen the
 * pick is dropped.
 */
#include "ios/VMKServiceNewOverDatePicker.h"

#include "ios/CompanyServiceTraceDetailView.h"

namespace plugin_10052 {

void VMKServiceNewOverDatePicker::store(long long seconds) {
    auto* owner = viewControllerAs<CompanyServiceTraceDetailView>();
    if (!owner) return;
    owner->didNewOverDateSelected(seconds);
}

}  // namespace plugin_10052
