#include "ios/VMKBusinessStartDatePicker.h"

#include "ios/BusinessTripForm.h"

namespace plugin_10033 {

void VMKBusinessStartDatePicker::store(long long seconds) {
    if (auto* form = dynamic_cast<BusinessTripForm*>(viewController())) form->storeMoment("startTime", seconds);
}

}  // namespace plugin_10033
