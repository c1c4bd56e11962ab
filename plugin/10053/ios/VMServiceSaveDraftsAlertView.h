#pragma once

#include "common/ios/ConfirmAlertView.h"

namespace plugin_10053 {

// The storing of the new trace as a draft.
class VMServiceSaveDraftsAlertView : public vm::common::ConfirmAlertView {
public:
    VMServiceSaveDraftsAlertView();

protected:
    void confirm() override;
};

}  // namespace plugin_10053
