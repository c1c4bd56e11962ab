#pragma once

#include "common/ios/ConfirmAlertView.h"

namespace plugin_10039 {

// "提示" / "你确定提交吗？": "确定" calls the form's onDoConfirmSendClick.
class VMNewProjectSendAlertView : public vm::common::ConfirmAlertView {
public:
    VMNewProjectSendAlertView() : ConfirmAlertView("你确定提交吗？") {}

protected:
    void confirm() override;
};

}  // namespace plugin_10039
