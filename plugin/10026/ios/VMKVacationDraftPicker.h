#pragma once

#include "common/ios/PickerSheets.h"

namespace plugin_10026 {

// The leave type wheel of the draft page below iOS 8: the eight iOS labels in code order.
class VMKVacationDraftPicker : public vm::common::ListPickerSheet {
public:
    VMKVacationDraftPicker();

protected:
    void store(int code) override;
};

}  // namespace plugin_10026
