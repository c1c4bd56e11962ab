#pragma once

#include "common/approval/AndroidTabbedList.h"
#include "host/android/PluginScreen.h"

namespace plugin_10051 {

// The service trace lists on Android: the three tabs with their counts, the rows of the
// selected tab, the add button and a row tap opening the trace's detail.
class InitPlugin : public vm::android::PluginScreen {
public:
    vm::android::ColumnViewPtr doColumnView(vm::android::Activity* act, vm::android::JSONObject& json) override;
    void createFilter(vm::android::FunctionListView& cv);

    // The tabs, their counts and the selected tab (headType, also the category a row opens
    // its detail with).
    vm::common::approval::AndroidTabbedList tabs;

private:
    void bindItemView(vm::android::Activity* act, vm::android::JSONObject& js, vm::android::RowHolder& vh);
    void onItemSelected(vm::android::Activity* act, vm::android::RowHolder& vh);
};

}  // namespace plugin_10051
