#pragma once

#include "common/ios/PickerSheets.h"

namespace plugin_10025 {

// The leave type wheel below iOS 8: the eight iOS labels in code order; Done stores the row
// as "type" and refreshes the form.
class VMKVacationPicker : public vm::common::ListPickerSheet {
public:
    VMKVacationPicker();

protected:
    void store(int code) override;
};

}  // namespace plugin_10025
