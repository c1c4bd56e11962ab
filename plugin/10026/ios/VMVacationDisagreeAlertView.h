#pragma once

#include "common/ios/ConfirmAlertView.h"

namespace plugin_10026 {

// A question before disagreeing; the approval panel sends without it, so it does nothing.
class VMVacationDisagreeAlertView : public vm::common::ConfirmAlertView {
public:
    VMVacationDisagreeAlertView();

protected:
    void confirm() override;
};

}  // namespace plugin_10026
