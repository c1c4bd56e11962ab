#include "ios/VMKBusinessFinishDatePicker.h"

#include "ios/BusinessTripForm.h"

namespace plugin_10033 {

void VMKBusinessFinishDatePicker::store(long long seconds) {
    if (auto* form = dynamic_cast<BusinessTripForm*>(viewController())) form->storeMoment("backTime", seconds);
}

}  // namespace plugin_10033
