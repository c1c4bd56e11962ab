#pragma once

#include "common/ios/ConfirmAlertView.h"

namespace plugin_10052 {

// The proposer's rejection of the trace's result.
class VMServiceDisagreeAlertView : public vm::common::ConfirmAlertView {
public:
    VMServiceDisagreeAlertView();

protected:
    void confirm() override;
};

}  // namespace plugin_10052
