#pragma once

#include "host/android/PluginScreen.h"

namespace plugin_10047 {

// One project's progress events on Android: a row per event with its milestone mark, subject,
// date, person in charge, praise control and message count; a tap on the praise text praises
// or withdraws, a tap elsewhere opens the event, the add button opens the new event form until
// a load reports the project closed.
class InitPlugin : public vm::android::PluginScreen {
public:
    vm::android::ColumnViewPtr doColumnView(vm::android::Activity* act, vm::android::JSONObject& json) override;
    void createFilter(vm::android::FunctionListView* view);

private:
    void bindItemView(vm::android::JSONObject& js, vm::android::RowHolder& holder);
    void onItemSelected(vm::android::RowHolder& holder);
    void onPraiseClicked(vm::android::TextView& praise);

    vm::android::Activity* act_ = nullptr;
    vm::android::FunctionListView* view_ = nullptr;
    vm::android::DrawablePtr praiseImage_, unPraiseImage_, contentImage_;
};

}  // namespace plugin_10047
