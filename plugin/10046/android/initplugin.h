#pragma once

#include <string>

#include "host/android/PluginScreen.h"
#include "plugin/10043/android/AndroidTaskPlanForm.h"

namespace plugin_10046 {

// The task plan editor on Android: the task plan rows pre-filled from its record, and "发布".
class InitPlugin : public vm::android::PluginScreen {
public:
    vm::android::ColumnViewPtr doColumnView(vm::android::Activity* act, vm::android::JSONObject& json) override;
    void createFilter(vm::android::FunctionEmptyView& view);
    void showResult(vm::android::JSONObject& r);

    plugin_10043::AndroidTaskPlanForm form;

private:
    // Of the loaded record, for the request.
    std::string itemid_, pcatid_;
};

}  // namespace plugin_10046
