#pragma once

#include "common/ios/PickerSheets.h"

namespace plugin_10032 {

// The date picker of the draft form's return below iOS 8, for its date and its time of day: Done stores "backTime" and shows both date rows again.
class VMKBusinessDraftFinishDatePicker : public vm::common::DatePickerSheet {
protected:
    void store(long long seconds) override;
};

}  // namespace plugin_10032
