#pragma once

#include "common/ios/ConfirmAlertView.h"

namespace plugin_10038 {

// The recall question of the proposer's waiting application.
class VMProjectRecallAlertView : public vm::common::ConfirmAlertView {
public:
    VMProjectRecallAlertView();

protected:
    void confirm() override;
};

}  // namespace plugin_10038
