#pragma once

#include "common/ios/ConfirmAlertView.h"

namespace plugin_10050 {

// The event editor's confirmation: "提示" / "你确定提交吗？"; "确定" has the editor send.
class VMEventSendAlertView : public vm::common::ConfirmAlertView {
public:
    VMEventSendAlertView() : ConfirmAlertView("你确定提交吗？") {}

protected:
    void confirm() override;
};

}  // namespace plugin_10050
