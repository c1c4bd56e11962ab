#pragma once

#include "common/ios/PickerSheets.h"

namespace plugin_10044 {

// The status wheel of the task plan detail below iOS 8: the five statuses; Done stores the row as
// the record's status, closes the sheet and has the detail send it.
class VMKTaskPlanPicker : public vm::common::ListPickerSheet {
public:
    VMKTaskPlanPicker();
    void doPickDoneClick() override;

protected:
    void store(int code) override;
};

}  // namespace plugin_10044
