#pragma once

#include "common/ios/ConfirmAlertView.h"

namespace plugin_10033 {

// "提示" / "你确定保存草稿吗？": "确定" calls the form's onDoConfirmSaveDraftsClick.
class VMBusinessSaveDraftsAlertView : public vm::common::ConfirmAlertView {
public:
    VMBusinessSaveDraftsAlertView() : ConfirmAlertView("你确定保存草稿吗？") {}

protected:
    void confirm() override;
};

}  // namespace plugin_10033
