/*
 * Writes the picked end time into the owning page's "endtime" field before applyData4 runs;
 * without that page nothing is stored.
 */
#include "ios/VMKVacationDraftFinishDatePicker.h"

#include "ios/CompanyAskForVacationDetail.h"

namespace plugin_10026 {

void VMKVacationDraftFinishDatePicker::store(long long seconds) {
    auto* owner = viewControllerAs<CompanyAskForVacationDetail>();
    if (!owner) return;
    owner->detailData["endtime"] = seconds;
    owner->applyData4();
}

}  // namespace plugin_10026
