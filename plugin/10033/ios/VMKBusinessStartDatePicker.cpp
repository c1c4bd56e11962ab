/*
 * Hands the picked start moment to the form side of its screen, which redisplays it.
 */
#include "ios/VMKBusinessStartDatePicker.h"

#include "plugin/10033/ios/IosTripForm.h"

namespace plugin_10033 {

void VMKBusinessStartDatePicker::store(long long seconds) {
    if (auto* form = dynamic_cast<IosTripForm*>(viewController())) form->storeMoment("startTime", seconds);
}

}  // namespace plugin_10033
