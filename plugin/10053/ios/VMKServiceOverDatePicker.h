#pragma once

#include "common/ios/PickerSheets.h"

namespace plugin_10053 {

// The deadline's picker below iOS 8: Done stores the moment as the form's "endTime" and
// redraws the deadline.
class VMKServiceOverDatePicker : public vm::common::DatePickerSheet {
protected:
    void store(long long seconds) override;
};

}  // namespace plugin_10053
