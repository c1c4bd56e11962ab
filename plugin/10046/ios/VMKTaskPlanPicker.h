#pragma once

#include "common/ios/PickerSheets.h"

namespace plugin_10046 {

// The status wheel of the task plan editor below iOS 8: the five statuses; Done stores the row
// as the record's status and shows it.
class VMKTaskPlanPicker : public vm::common::ListPickerSheet {
public:
    VMKTaskPlanPicker();

protected:
    void store(int code) override;
};

}  // namespace plugin_10046
