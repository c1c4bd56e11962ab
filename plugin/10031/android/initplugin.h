#pragma once

#include "common/approval/AndroidTabbedList.h"
#include "host/android/PluginScreen.h"

namespace plugin_10031 {

// The business trip request lists on Android: the three tabs with their counts, the rows of
// the selected tab, the add button and a row tap opening the detail.
class InitPlugin : public vm::android::PluginScreen {
public:
    vm::android::ColumnViewPtr doColumnView(vm::android::Activity* act, vm::android::JSONObject& json) override;
    void createFilter(vm::android::FunctionListView& view);

    // The tabs, their counts and the selected tab (img_true).
    vm::common::approval::AndroidTabbedList tabs;

private:
    void bindItemView(vm::android::Activity* act, vm::android::JSONObject& js, vm::android::RowHolder& holder);
    void onItemSelected(vm::android::Activity* act, vm::android::RowHolder& holder);
};

}  // namespace plugin_10031
