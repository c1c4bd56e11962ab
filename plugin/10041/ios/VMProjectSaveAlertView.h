#pragma once

#include "common/ios/ConfirmAlertView.h"

namespace plugin_10041 {

// "提示" / "你确定保存吗？": "确定" calls the editor's onDoConfirmSaveClick.
class VMProjectSaveAlertView : public vm::common::ConfirmAlertView {
public:
    VMProjectSaveAlertView() : ConfirmAlertView("你确定保存吗？") {}

protected:
    void confirm() override;
};

}  // namespace plugin_10041
