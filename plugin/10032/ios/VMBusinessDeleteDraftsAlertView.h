#pragma once

#include "common/ios/ConfirmAlertView.h"

namespace plugin_10032 {

// The deletion question of the draft form, for a draft and for a recalled request alike.
class VMBusinessDeleteDraftsAlertView : public vm::common::ConfirmAlertView {
public:
    VMBusinessDeleteDraftsAlertView();

protected:
    void confirm() override;
};

}  // namespace plugin_10032
