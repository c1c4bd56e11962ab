#pragma once

#include "common/ios/ConfirmAlertView.h"

namespace plugin_10035 {

// "提示" / "你确定提交吗？": "确定" calls its owner's onDoConfirmSendClick (any screen that is a
// vm::common::projects::ConfirmSendOwner; the later project forms show it too).
class VMProjectSendAlertView : public vm::common::ConfirmAlertView {
public:
    VMProjectSendAlertView() : ConfirmAlertView("你确定提交吗？") {}

protected:
    void confirm() override;
};

}  // namespace plugin_10035
