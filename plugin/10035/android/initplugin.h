#pragma once

#include <string>

#include "common/android/FormSend.h"
#include "common/projects/AndroidProjectForm.h"
#include "host/android/PluginScreen.h"

namespace plugin_10035 {

// The new project form on Android: the project rows, the member strip, "发布" and "保存草稿".
class InitPlugin : public vm::android::PluginScreen {
public:
    vm::android::ColumnViewPtr doColumnView(vm::android::Activity* act, vm::android::JSONObject& json) override;
    void createFilter(vm::android::FunctionEmptyView& view);
    // The date-time dialog of the start or end row last tapped.
    void getDateAndTime() { form.getDateAndTime(); }

    vm::common::projects::AndroidProjectForm form;

private:
    void onSendClick();
    void onSaveDraftsClick();
    void send(bool draft);

    vm::android::FunctionEmptyView* view_ = nullptr;
    std::string pcatid_;
    vm::common::FormSend send_;
};

}  // namespace plugin_10035
