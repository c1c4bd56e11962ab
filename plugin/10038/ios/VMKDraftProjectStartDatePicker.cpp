/*
 * Passes the start moment chosen in the sheet to the detail screen, which hands it to its form.
 */
#include "plugin/10038/ios/VMKDraftProjectStartDatePicker.h"

#include "plugin/10038/ios/CompanyProjectApplicationDetail.h"

namespace plugin_10038 {

void VMKDraftProjectStartDatePicker::store(long long seconds) {
    if (auto* owner = viewControllerAs<CompanyProjectApplicationDetail>()) owner->didStartDateSelected(seconds);
}

}  // namespace plugin_10038
