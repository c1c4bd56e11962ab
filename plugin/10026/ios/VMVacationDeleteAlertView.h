#pragma once

#include "common/ios/ConfirmAlertView.h"

namespace plugin_10026 {

// The delete question of the proposer's rejected request.
class VMVacationDeleteAlertView : public vm::common::ConfirmAlertView {
public:
    VMVacationDeleteAlertView();

protected:
    void confirm() override;
};

}  // namespace plugin_10026
