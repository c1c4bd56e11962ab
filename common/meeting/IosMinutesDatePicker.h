#pragma once

#include "common/ios/PickerSheets.h"

namespace vm::common::meeting {

// The date picker of a minutes form below iOS 8: Done writes the moment as the record's
// "time" and has the form redraw its date row.
class IosMinutesDatePicker : public DatePickerSheet {
protected:
    void store(long long seconds) override;
};

}  // namespace vm::common::meeting
