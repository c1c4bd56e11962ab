/*
 * Passes the end moment chosen in the sheet to the detail screen, which hands it to its form.
 */
#include "plugin/10038/ios/VMKDraftProjectFinishDatePicker.h"

#include "plugin/10038/ios/CompanyProjectApplicationDetail.h"

namespace plugin_10038 {

void VMKDraftProjectFinishDatePicker::store(long long seconds) {
    if (auto* owner = viewControllerAs<CompanyProjectApplicationDetail>()) owner->didFinishDateSelected(seconds);
}

}  // namespace plugin_10038
