#pragma once

#include "common/ios/ConfirmAlertView.h"

namespace plugin_10029 {

// "提示" / "你确定提交吗？": "确定" calls onDoConfirmSendClick of the minutes form that shows it
// (the new minutes form, or the draft form of the detail, which compiles this class in).
class VMMeetingSendAlertView : public vm::common::ConfirmAlertView {
public:
    VMMeetingSendAlertView() : ConfirmAlertView("你确定提交吗？") {}

protected:
    void confirm() override;
};

}  // namespace plugin_10029
