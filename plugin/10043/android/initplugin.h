#pragma once

#include "host/android/PluginScreen.h"
#include "plugin/10043/android/AndroidTaskPlanForm.h"

namespace plugin_10043 {

// The new task plan form on Android: the task plan rows with the member strip, and "发布".
class InitPlugin : public vm::android::PluginScreen {
public:
    vm::android::ColumnViewPtr doColumnView(vm::android::Activity* act, vm::android::JSONObject& json) override;
    void createFilter(vm::android::FunctionEmptyView& view);

    AndroidTaskPlanForm form;

private:
    // The project the task plan is added to: the opening category.
    long long pcatid_ = 0;
};

}  // namespace plugin_10043
