#pragma once

#include "common/ios/ConfirmAlertView.h"

namespace plugin_10026 {

// The submit question of the draft page.
class VMVacationSendAgainAlertView : public vm::common::ConfirmAlertView {
public:
    VMVacationSendAgainAlertView();

protected:
    void confirm() override;
};

}  // namespace plugin_10026
