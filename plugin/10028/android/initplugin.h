#pragma once

#include "common/approval/AndroidTabbedList.h"
#include "host/android/PluginScreen.h"

namespace plugin_10028 {

// The meeting minutes lists on Android: the three tabs with their counts, the rows of the
// selected tab, the add button and a row tap opening the detail.
class InitPlugin : public vm::android::PluginScreen {
public:
    InitPlugin() = default;
    InitPlugin(const InitPlugin&) = delete;
    InitPlugin& operator=(const InitPlugin&) = delete;

    vm::android::ColumnViewPtr doColumnView(vm::android::Activity* act, vm::android::JSONObject& json) override;
    void createFilter(vm::android::FunctionListView& view);

    // The tabs with their counts.
    vm::common::approval::AndroidTabbedList tabs;
    // The screen's values, kept by the tab piece: the selected tab, which chooses the row layout
    // (0 the sent layout, 1 or 2 the received one), and the last known counts of tabs 0 to 2.
    int& boo = tabs.img_true;
    long long& total1 = tabs.total1;
    long long& total2 = tabs.total2;
    long long& total3 = tabs.total3;

private:
    void bindItemView(vm::android::Activity* act, vm::android::JSONObject& js, vm::android::RowHolder& holder);
    void onItemSelected(vm::android::Activity* act, vm::android::RowHolder& holder);
};

}  // namespace plugin_10028
