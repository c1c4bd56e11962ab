#pragma once

#include "common/ios/PickerSheets.h"

namespace plugin_10025 {

// The date picker of the end below iOS 8: Done stores the moment as "endtime" and refreshes the form.
class VMKVacationFinishDatePicker : public vm::common::DatePickerSheet {
protected:
    void store(long long seconds) override;
};

}  // namespace plugin_10025
