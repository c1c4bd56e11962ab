#include "ios/VMKVacationDraftStartDatePicker.h"

#include "ios/CompanyAskForVacationDetail.h"

namespace plugin_10026 {

void VMKVacationDraftStartDatePicker::store(long long seconds) {
    auto* owner = static_cast<CompanyAskForVacationDetail*>(viewController());
    if (!owner) return;
    owner->detailData["begintime"] = seconds;
    owner->applyData4();
}

}  // namespace plugin_10026
