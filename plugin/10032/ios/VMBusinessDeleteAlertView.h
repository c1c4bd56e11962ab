#pragma once

#include "common/ios/ConfirmAlertView.h"

namespace plugin_10032 {

// The deletion question of the proposer's rejected request.
class VMBusinessDeleteAlertView : public vm::common::ConfirmAlertView {
public:
    VMBusinessDeleteAlertView();

protected:
    void confirm() override;
};

}  // namespace plugin_10032
