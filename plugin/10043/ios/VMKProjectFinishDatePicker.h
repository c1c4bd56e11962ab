#pragma once

#include "common/ios/PickerSheets.h"

namespace plugin_10043 {

// The date picker of a task plan's end below iOS 8: Done stores the moment as "projectEnd" in its
// owner's record and shows it (any vm::common::projects::ProjectRecordScreen: the new task plan
// form and the task plan editor, which compiles this class in).
class VMKProjectFinishDatePicker : public vm::common::DatePickerSheet {
protected:
    void store(long long seconds) override;
};

}  // namespace plugin_10043
