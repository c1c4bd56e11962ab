#pragma once

#include "common/ios/ConfirmAlertView.h"

namespace plugin_10052 {

// The proposer's recall of a trace that waits for its person in charge.
class VMServiceRecallAlertView : public vm::common::ConfirmAlertView {
public:
    VMServiceRecallAlertView();

protected:
    void confirm() override;
};

}  // namespace plugin_10052
