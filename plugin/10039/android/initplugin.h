#pragma once

#include "common/android/FormSend.h"
#include "host/android/PluginScreen.h"
#include "plugin/10039/android/AndroidProjectForm.h"

namespace plugin_10039 {

// The new project application form on Android: name, persons in charge, start, end, address,
// budget, the approver slots with their member rows, the copy-to people, the description,
// "提交申请" and "保存草稿". Always blank; it closes once its request went through.
class InitPlugin : public vm::android::PluginScreen {
public:
    vm::android::ColumnViewPtr doColumnView(vm::android::Activity* act, vm::android::JSONObject& json) override;
    void createFilter(vm::android::FunctionEmptyView& view);
    // The date-time dialog of the start or end value tapped last.
    void getDateAndTime() { form.getDateAndTime(); }

    // The application being written: its values, choosers and picks.
    AndroidProjectForm form;

private:
    void onSendClick();
    void onSaveDraftsClick();
    void send(bool draft);

    vm::android::FunctionEmptyView* view_ = nullptr;
    vm::common::FormSend send_;
};

}  // namespace plugin_10039
