#pragma once

#include "host/android/PluginScreen.h"

namespace plugin_10034 {

// The project list on Android: the tabs "我的项目" and "归档" with their counts, the rows of the
// selected tab, the add button and a row tap opening the project's hub.
class InitPlugin : public vm::android::PluginScreen {
public:
    vm::android::ColumnViewPtr doColumnView(vm::android::Activity* act, vm::android::JSONObject& json) override;
    void createFilter(vm::android::FunctionListView& view);

    // The selected tab (0 or 1), which chooses the row layout.
    int boo = 0;

private:
    void choose(int tab);
    void bindItemView(vm::android::Activity* act, vm::android::JSONObject& js, vm::android::RowHolder& holder);
    void onItemSelected(vm::android::Activity* act, vm::android::RowHolder& holder);

    vm::android::FunctionListView* view_ = nullptr;
    // The category of the list's own opening, handed to the hub.
    long long category_ = 0;
    vm::android::TextView* captions_[2] = {nullptr, nullptr};
    vm::android::View* halves_[2] = {nullptr, nullptr};
};

}  // namespace plugin_10034
