#pragma once

#include "ScheduleItem.h"
#include "common/ios/PickerSheets.h"

namespace plugin_10003 {

// What the editor's wheel pickers share: Done writes the chosen row as the field's code into
// the editor's record and redraws the editor.
class ScheduleCodePicker : public vm::common::ListPickerSheet {
public:
    explicit ScheduleCodePicker(const ChoiceField& field);

protected:
    void store(int code) override;

private:
    const ChoiceField& field_;
};

}  // namespace plugin_10003
