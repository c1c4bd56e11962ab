#pragma once

#include "common/ios/ConfirmAlertView.h"

namespace plugin_10038 {

// The delete question of the draft page, for a draft and a recalled application alike.
class VMProjectDeleteDraftsAlertView : public vm::common::ConfirmAlertView {
public:
    VMProjectDeleteDraftsAlertView();

protected:
    void confirm() override;
};

}  // namespace plugin_10038
