#pragma once

#include "common/ios/ConfirmAlertView.h"

namespace plugin_10053 {

// The submission of the new trace.
class VMServiceSendAlertView : public vm::common::ConfirmAlertView {
public:
    VMServiceSendAlertView();

protected:
    void confirm() override;
};

}  // namespace plugin_10053
