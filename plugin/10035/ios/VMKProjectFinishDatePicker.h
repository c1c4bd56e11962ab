#pragma once

#include "common/ios/PickerSheets.h"

namespace plugin_10035 {

// The date picker of the project's end below iOS 8: Done stores the moment as "eventEnd" in its
// owner's record and shows it (any vm::common::projects::ProjectRecordScreen: the new project
// form and the basic information editor).
class VMKProjectFinishDatePicker : public vm::common::DatePickerSheet {
protected:
    void store(long long seconds) override;
};

}  // namespace plugin_10035
