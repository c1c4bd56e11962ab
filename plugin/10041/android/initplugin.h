#pragma once

#include <string>

#include "common/android/FormSend.h"
#include "common/projects/AndroidProjectForm.h"
#include "host/android/PluginScreen.h"

namespace plugin_10041 {

// The basic information editor on Android: the project rows filled from the loaded project,
// saved with the title bar's "保存".
class InitPlugin : public vm::android::PluginScreen {
public:
    vm::android::ColumnViewPtr doColumnView(vm::android::Activity* act, vm::android::JSONObject& json) override;
    void showResult(vm::android::JSONObject& r);
    void createFilter(vm::android::FunctionEmptyView& view);
    void getDateAndTime() { form.getDateAndTime(); }

    vm::common::projects::AndroidProjectForm form;

private:
    void onSaveClick();
    void send();

    vm::android::FunctionEmptyView* view_ = nullptr;
    // The project's item id and list tab of the last record, as text.
    std::string itemId_, pcatid_;
    bool loaded_ = false;
    vm::common::FormSend send_;
};

}  // namespace plugin_10041
