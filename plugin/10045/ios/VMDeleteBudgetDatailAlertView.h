#pragma once

#include "common/ios/ConfirmAlertView.h"

namespace plugin_10045 {

// "提示" / "你确定删除吗？": "确定" calls the itemiser's deleteBudgetDetailData; "取消" leaves
// the item open.
class VMDeleteBudgetDatailAlertView : public vm::common::ConfirmAlertView {
public:
    VMDeleteBudgetDatailAlertView() : ConfirmAlertView("你确定删除吗？") {}

protected:
    void confirm() override;
};

}  // namespace plugin_10045
