#pragma once

#include "common/ios/PickerSheets.h"

namespace plugin_10003 {

// The date and time picker of the item's start below iOS 8: Done writes the whole moment, in
// which only the shown part has changed, as the item's start.
class VMKDatePicker : public vm::common::DatePickerSheet {
protected:
    void store(long long seconds) override;
};

}  // namespace plugin_10003
