#pragma once

#include "common/ios/ConfirmAlertView.h"

namespace plugin_10052 {

// The submission of the draft.
class VMServiceDraftSendAlertView : public vm::common::ConfirmAlertView {
public:
    VMServiceDraftSendAlertView();

protected:
    void confirm() override;
};

}  // namespace plugin_10052
