#pragma once

#include "common/ios/ConfirmAlertView.h"

namespace plugin_10038 {

// The delete question of the proposer's refused application.
class VMProjectDeleteAlertView : public vm::common::ConfirmAlertView {
public:
    VMProjectDeleteAlertView();

protected:
    void confirm() override;
};

}  // namespace plugin_10038
