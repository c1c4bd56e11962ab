#pragma once

#include "common/ios/ConfirmAlertView.h"

namespace plugin_10033 {

// "提示" / "你确定提交吗？": "确定" calls the form's onDoConfirmSendClick.
class VMBusinessSendAlertView : public vm::common::ConfirmAlertView {
public:
    VMBusinessSendAlertView() : ConfirmAlertView("你确定提交吗？") {}

protected:
    void confirm() override;
};

}  // namespace plugin_10033
