#pragma once

#include "host/android/PluginScreen.h"
#include "host/android/TextView.h"

namespace plugin_10040 {

// A project's basic information on Android, read only, with the title bar's "编辑" for the
// person in charge and the proposer of an open project.
class InitPlugin : public vm::android::PluginScreen {
public:
    vm::android::ColumnViewPtr doColumnView(vm::android::Activity* act, vm::android::JSONObject& json) override;
    void showResult(vm::android::JSONObject& r);
    void createFilter(vm::android::FunctionEmptyView& view);

private:
    void onEditClick();
    vm::android::FunctionEmptyView* view_ = nullptr;
    vm::android::Activity* act_ = nullptr;
    // The item id of the last record.
    long long itemId_ = 0;
    vm::android::TextViewPtr name_, start_, end_, address_, budget_, mainUser_, remarks_, proposer_, submitTime_;
};

}  // namespace plugin_10040
