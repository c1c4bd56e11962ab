#pragma once

#include "common/approval/AndroidTabbedList.h"
#include "host/android/Module.h"

namespace plugin_10028 {

// The meeting minutes lists on Android: the three tabs with their counts, the rows of the
// selected tab, the add button and a row tap opening the detail.
class InitPlugin : public vm::android::Module {
public:
    vm::android::ColumnViewPtr doColumnView(vm::android::Activity* act, vm::android::JSONObject& json) override;
    void createFilter(vm::android::FunctionListView& view);

    // The tabs, the last known counts (total1 to total3) and the selected tab, which chooses
    // the row layout (the list's img_true: 0 sent, 1 or 2 the received layout).
    vm::common::approval::AndroidTabbedList tabs;

private:
    void bindItemView(vm::android::Activity* act, vm::android::JSONObject& js, vm::android::RowHolder& holder);
    void onItemSelected(vm::android::Activity* act, vm::android::RowHolder& holder);
};

}  // namespace plugin_10028
