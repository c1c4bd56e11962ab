/*
 * Writes the picked start time into the owning page's "begintime" field before applyData4 runs;
 * without that page nothing is stored.
 */
#include "ios/VMKVacationDraftStartDatePicker.h"

#include "ios/CompanyAskForVacationDetail.h"

namespace plugin_10026 {

void VMKVacationDraftStartDatePicker::store(long long seconds) {
    auto* owner = viewControllerAs<CompanyAskForVacationDetail>();
    if (!owner) return;
    owner->detailData["begintime"] = seconds;
    owner->applyData4();
}

}  // namespace plugin_10026
