#pragma once

#include "common/ios/ConfirmAlertView.h"

namespace plugin_10052 {

// The removal of one of the draft's stored pictures.
class VMDelDraftImgAlertView : public vm::common::ConfirmAlertView {
public:
    VMDelDraftImgAlertView();

protected:
    void confirm() override;
};

}  // namespace plugin_10052
