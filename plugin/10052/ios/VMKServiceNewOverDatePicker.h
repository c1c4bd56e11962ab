#pragma once

#include "common/ios/PickerSheets.h"

namespace plugin_10052 {

// The new deadline's picker below iOS 8: Done writes the moment into the working copy's
// "endTime" and redraws the detail's deadline row, as the host's date sheet does.
class VMKServiceNewOverDatePicker : public vm::common::DatePickerSheet {
protected:
    void store(long long seconds) override;
};

}  // namespace plugin_10052
