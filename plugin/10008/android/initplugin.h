#pragma once

#include "host/android/PluginScreen.h"

namespace plugin_10008 {

// The general application list on Android ("流程审批列表"): the rows of the list tab it was
// opened with, the add icon (gone for good once a row naming a proposer is bound) and a row
// tap opening the application's detail. It handles no command.
class InitPlugin : public vm::android::PluginScreen {
public:
    vm::android::ColumnViewPtr doColumnView(vm::android::Activity* act, vm::android::JSONObject& json) override;

    static void bindItemView(vm::android::Activity* act, vm::android::FunctionListView& view,
                             vm::android::JSONObject& js, vm::android::RowHolder& holder);
    static void onItemSelected(vm::android::Activity* act, vm::android::RowHolder& holder);
};

}  // namespace plugin_10008
