#pragma once

#include "common/ios/ConfirmAlertView.h"

namespace plugin_10053 {

// The removal of one of the form's pictures.
class VMServiceDelImgAlertView : public vm::common::ConfirmAlertView {
public:
    VMServiceDelImgAlertView();

protected:
    void confirm() override;
};

}  // namespace plugin_10053
