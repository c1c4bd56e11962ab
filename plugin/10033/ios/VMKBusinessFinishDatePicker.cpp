/*
 * Hands the picked back moment to whichever screen derives from IosTripForm, found by a
 * cross-cast.
 */
#include "ios/VMKBusinessFinishDatePicker.h"

#include "plugin/10033/ios/IosTripForm.h"

namespace plugin_10033 {

void VMKBusinessFinishDatePicker::store(long long seconds) {
    if (auto* form = dynamic_cast<IosTripForm*>(viewController())) form->storeMoment("backTime", seconds);
}

}  // namespace plugin_10033
