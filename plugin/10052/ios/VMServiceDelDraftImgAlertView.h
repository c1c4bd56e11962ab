#pragma once

#include "common/ios/ConfirmAlertView.h"

namespace plugin_10052 {

// The removal of one of the draft form's new pictures.
class VMServiceDelDraftImgAlertView : public vm::common::ConfirmAlertView {
public:
    VMServiceDelDraftImgAlertView();

protected:
    void confirm() override;
};

}  // namespace plugin_10052
