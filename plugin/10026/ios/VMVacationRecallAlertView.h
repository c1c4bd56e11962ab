#pragma once

#include "common/ios/ConfirmAlertView.h"

namespace plugin_10026 {

// The recall question of the proposer's waiting request.
class VMVacationRecallAlertView : public vm::common::ConfirmAlertView {
public:
    VMVacationRecallAlertView();

protected:
    void confirm() override;
};

}  // namespace plugin_10026
