#pragma once

#include "common/ios/ConfirmAlertView.h"

namespace plugin_10026 {

// The delete question of the draft page, for a draft and a recalled request alike.
class VMVacationDeleteDraftsAlertView : public vm::common::ConfirmAlertView {
public:
    VMVacationDeleteDraftsAlertView();

protected:
    void confirm() override;
};

}  // namespace plugin_10026
