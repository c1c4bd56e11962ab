#pragma once

#include "common/ios/ConfirmAlertView.h"

namespace plugin_10026 {

// The question before the draft fields are stored as a new draft.
class VMVacationReSaveDraftsAlertView : public vm::common::ConfirmAlertView {
public:
    VMVacationReSaveDraftsAlertView();

protected:
    void confirm() override;
};

}  // namespace plugin_10026
