#pragma once

#include "common/ios/ConfirmAlertView.h"

namespace plugin_10026 {

// A question before agreeing; the approval panel sends without it, so it does nothing.
class VMVacationAgreeAlertView : public vm::common::ConfirmAlertView {
public:
    VMVacationAgreeAlertView();

protected:
    void confirm() override;
};

}  // namespace plugin_10026
