#pragma once

#include "common/ios/ConfirmAlertView.h"

namespace plugin_10036 {

// "提示" / "你确定删除吗？": "确定" calls the hub's onDoDeleteClick.
class VMProjectDeleteAlertView : public vm::common::ConfirmAlertView {
public:
    VMProjectDeleteAlertView() : ConfirmAlertView("你确定删除吗？") {}

protected:
    void confirm() override;
};

}  // namespace plugin_10036
