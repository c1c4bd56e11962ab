#pragma once

#include "common/ios/PickerSheets.h"

namespace plugin_10039 {

// The date picker of the start below iOS 8: Done stores the moment as "eventStart" and refreshes
// the dates; Done and Cancel both bring the form's buttons back.
class VMKNewProjectStartDatePicker : public vm::common::DatePickerSheet {
public:
    void doPickDoneClick() override;
    void doPickCancelClick() override;

protected:
    void store(long long seconds) override;
};

}  // namespace plugin_10039
