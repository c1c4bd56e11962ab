/*
 * Passes the picked seconds to the owning IosMinutesForm, or drops them without one.
 */
#include "common/meeting/IosMinutesDatePicker.h"

#include "common/meeting/IosMinutesForm.h"

namespace vm::common::meeting {

void IosMinutesDatePicker::store(long long seconds) {
    if (auto* form = viewControllerAs<IosMinutesForm>()) form->didDateSelected(seconds);
}

}  // namespace vm::common::meeting
