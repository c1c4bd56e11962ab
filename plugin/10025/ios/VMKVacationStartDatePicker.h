#pragma once

#include "common/ios/PickerSheets.h"

namespace plugin_10025 {

// The date picker of the start below iOS 8: Done stores the moment as "begintime" and refreshes the form.
class VMKVacationStartDatePicker : public vm::common::DatePickerSheet {
protected:
    void store(long long seconds) override;
};

}  // namespace plugin_10025
