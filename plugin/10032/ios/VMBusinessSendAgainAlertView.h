#pragma once

#include "common/ios/ConfirmAlertView.h"

namespace plugin_10032 {

// The submission question of the draft form.
class VMBusinessSendAgainAlertView : public vm::common::ConfirmAlertView {
public:
    VMBusinessSendAgainAlertView();

protected:
    void confirm() override;
};

}  // namespace plugin_10032
