/*
 * Hands the picked seconds to the owning screen's storeMoment under "startTime", or drops them
 * without an owner.
 */
#include "ios/VMKBusinessDraftStartDatePicker.h"

#include "ios/CompanyAskForBusinessDetail.h"

namespace plugin_10032 {

void VMKBusinessDraftStartDatePicker::store(long long seconds) {
    if (auto* owner = viewControllerAs<CompanyAskForBusinessDetail>()) owner->storeMoment("startTime", seconds);
}

}  // namespace plugin_10032
