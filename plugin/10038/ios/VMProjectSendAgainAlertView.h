#pragma once

#include "common/ios/ConfirmAlertView.h"

namespace plugin_10038 {

// The submit question of the draft page.
class VMProjectSendAgainAlertView : public vm::common::ConfirmAlertView {
public:
    VMProjectSendAgainAlertView();

protected:
    void confirm() override;
};

}  // namespace plugin_10038
