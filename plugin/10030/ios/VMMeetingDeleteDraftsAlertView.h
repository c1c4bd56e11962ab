#pragma once

#include "common/ios/ConfirmAlertView.h"

namespace plugin_10030 {

// "提示" / "你确定要删除草稿吗？": "确定" calls the detail's doneDeleteVacationDraft.
class VMMeetingDeleteDraftsAlertView : public vm::common::ConfirmAlertView {
public:
    VMMeetingDeleteDraftsAlertView() : ConfirmAlertView("你确定要删除草稿吗？") {}

protected:
    void confirm() override;
};

}  // namespace plugin_10030
