#pragma once

#include "host/android/PluginScreen.h"

namespace plugin_10002 {

// The day schedule on Android: a function list view of one day's items with a header that
// steps a day back or forward.
class InitPlugin : public vm::android::PluginScreen {
public:
    // Kept by the module from one opening to the next: the days between today and the day shown.
    struct ModuleValues {
        int dayOffset = 0;
    };

    explicit InitPlugin(ModuleValues& module) : module_(module) {}
    vm::android::ColumnViewPtr doColumnView(vm::android::Activity* act, vm::android::JSONObject& json) override;
    void createFilter(vm::android::FunctionListView* view);

    // The last shown moment computed (the default start of a new item).
    long long shownMoment = 0;

private:
    void bindItemView(vm::android::JSONObject& js, vm::android::RowHolder& holder);
    void stepDay(int days, vm::android::FunctionListView* view, vm::android::TextView* label);
    vm::android::ViewPtr buildHeader(vm::android::Activity* act, vm::android::FunctionListView* view);

    ModuleValues& module_;
    vm::android::Activity* act_ = nullptr;
    vm::android::DrawablePtr priorityImages_[3];
};

}  // namespace plugin_10002
