#pragma once

#include "common/ios/ConfirmAlertView.h"

namespace plugin_10052 {

// The deletion of the draft.
class VMServiceDeleteDraftsAlertView : public vm::common::ConfirmAlertView {
public:
    VMServiceDeleteDraftsAlertView();

protected:
    void confirm() override;
};

}  // namespace plugin_10052
