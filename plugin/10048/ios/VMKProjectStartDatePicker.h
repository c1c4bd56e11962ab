#pragma once

#include "common/ios/PickerSheets.h"

namespace plugin_10048 {

// The date picker of a progress event's time below iOS 8: Done stores the moment as
// "evolveTime" in its owner's record and shows it (the new event form and the event editor,
// which compiles this class in).
class VMKProjectStartDatePicker : public vm::common::DatePickerSheet {
protected:
    void store(long long seconds) override;
};

}  // namespace plugin_10048
