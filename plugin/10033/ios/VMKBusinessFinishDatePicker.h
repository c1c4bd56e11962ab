#pragma once

#include "common/ios/PickerSheets.h"

namespace plugin_10033 {

// The date picker of the back moment below iOS 8: Done stores the moment as "backTime" and shows the
// form's moments again.
class VMKBusinessFinishDatePicker : public vm::common::DatePickerSheet {
protected:
    void store(long long seconds) override;
};

}  // namespace plugin_10033
