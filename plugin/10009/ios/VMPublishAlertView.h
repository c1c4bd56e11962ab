#pragma once

#include "common/ios/ConfirmAlertView.h"

namespace plugin_10009 {

// "提示" / "你确定要发布吗？": "确定" calls the form's onDoConfirmPublishClick.
class VMPublishAlertView : public vm::common::ConfirmAlertView {
public:
    VMPublishAlertView() : ConfirmAlertView("你确定要发布吗？") {}

protected:
    void confirm() override;
};

}  // namespace plugin_10009
