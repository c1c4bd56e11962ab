#pragma once

#include "host/android/PluginScreen.h"

namespace plugin_10042 {

// The task plans of one project on Android: the rows, the add button (hidden for good once a
// load says the project is archived) and a row tap opening the task plan's detail.
class InitPlugin : public vm::android::PluginScreen {
public:
    vm::android::ColumnViewPtr doColumnView(vm::android::Activity* act, vm::android::JSONObject& json) override;
    void createFilter(vm::android::FunctionListView& view);

private:
    void bindItemView(vm::android::Activity* act, vm::android::JSONObject& js, vm::android::RowHolder& holder);
    void onItemSelected(vm::android::Activity* act, vm::android::RowHolder& holder);

    vm::android::FunctionListView* view_ = nullptr;
    // The opening category: the project, handed to the new task plan form.
    long long category_ = 0;
};

}  // namespace plugin_10042
