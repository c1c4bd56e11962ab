#pragma once

#include <memory>
#include <string>

#include "common/android/FormSend.h"
#include "host/android/PluginScreen.h"
#include "plugin/10025/android/AndroidLeaveForm.h"

namespace plugin_10025 {

// The new leave request form on Android: type, days, start, end, handover and reason, the
// approver slots with their member rows, the copy-to people, "提交申请" and "保存草稿".
class InitPlugin : public vm::android::PluginScreen {
public:
    vm::android::ColumnViewPtr doColumnView(vm::android::Activity* act, vm::android::JSONObject& json) override;
    void createFilter(vm::android::FunctionEmptyView& view);
    // The date-time dialog of the start and end rows, on the target noted before.
    void getDateAndTime();

    // The target of the next date-time dialog: 1 start, 2 end, 0 none.
    int beginORend = 0;
    // The request being written: its values, the approver slots (form.approvers) and the
    // target of the next member pick (form.oneOrTwo).
    AndroidLeaveForm form;

private:
    void onSendClick();
    void onSaveDraftsClick();
    void send(bool draft);

    vm::android::FunctionEmptyView* view_ = nullptr;
    vm::common::FormSend send_;
};

}  // namespace plugin_10025
