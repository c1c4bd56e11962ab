/*
 * Hands the picked seconds to the owning screen's storeMoment under "backTime", or drops them
 * without an owner.
 */
#include "ios/VMKBusinessDraftFinishDatePicker.h"

#include "ios/CompanyAskForBusinessDetail.h"

namespace plugin_10032 {

void VMKBusinessDraftFinishDatePicker::store(long long seconds) {
    if (auto* owner = viewControllerAs<CompanyAskForBusinessDetail>()) owner->storeMoment("backTime", seconds);
}

}  // namespace plugin_10032
