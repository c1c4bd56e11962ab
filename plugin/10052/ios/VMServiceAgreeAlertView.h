#pragma once

#include "common/ios/ConfirmAlertView.h"

namespace plugin_10052 {

// The proposer's acceptance of the trace's result.
class VMServiceAgreeAlertView : public vm::common::ConfirmAlertView {
public:
    VMServiceAgreeAlertView();

protected:
    void confirm() override;
};

}  // namespace plugin_10052
