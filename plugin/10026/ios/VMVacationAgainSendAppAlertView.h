#pragma once

#include "common/ios/ConfirmAlertView.h"

namespace plugin_10026 {

// The question before a new request is sent from the draft fields.
class VMVacationAgainSendAppAlertView : public vm::common::ConfirmAlertView {
public:
    VMVacationAgainSendAppAlertView();

protected:
    void confirm() override;
};

}  // namespace plugin_10026
