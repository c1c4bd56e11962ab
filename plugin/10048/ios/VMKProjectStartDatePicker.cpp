/*
 * Hands the picked moment to the event form that owns the picker; without such an owner nothing
 * happens.
 */
#include "plugin/10048/ios/VMKProjectStartDatePicker.h"

#include "plugin/10048/ios/IosEventForm.h"

namespace plugin_10048 {

void VMKProjectStartDatePicker::store(long long seconds) {
    if (auto* owner = viewControllerAs<IosEventForm>()) owner->didStartDateSelected(seconds);
}

}  // namespace plugin_10048
