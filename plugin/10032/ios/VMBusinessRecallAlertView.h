#pragma once

#include "common/ios/ConfirmAlertView.h"

namespace plugin_10032 {

// The recall question of the proposer's waiting request.
class VMBusinessRecallAlertView : public vm::common::ConfirmAlertView {
public:
    VMBusinessRecallAlertView();

protected:
    void confirm() override;
};

}  // namespace plugin_10032
