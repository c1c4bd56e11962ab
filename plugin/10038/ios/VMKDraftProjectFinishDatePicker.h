#pragma once

#include "common/ios/PickerSheets.h"

namespace plugin_10038 {

// The date picker of the draft page's end below iOS 8, for its date and for its time of day.
class VMKDraftProjectFinishDatePicker : public vm::common::DatePickerSheet {
protected:
    void store(long long seconds) override;
};

}  // namespace plugin_10038
