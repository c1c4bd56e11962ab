#pragma once

#include <string>
#include <vector>

#include "common/android/FormSend.h"
#include "common/android/MilestoneRow.h"
#include "common/projects/AndroidMemberChange.h"
#include "host/android/PluginScreen.h"

namespace plugin_10044 {

// One task plan on Android: its rows and members. The person in charge of an open project
// changes the status and the members here, each sent at once and shown as chosen, one change at
// a time: after a failed transfer or a refusal the stored value shows again. "编辑" opens the
// editor.
class InitPlugin : public vm::android::PluginScreen {
public:
    vm::android::ColumnViewPtr doColumnView(vm::android::Activity* act, vm::android::JSONObject& json) override;
    void createFilter(vm::android::FunctionEmptyView& view);
    void showResult(vm::android::JSONObject& r);

private:
    int preCommand(int cmdId, const vm::android::CommandParam& param1, const vm::android::Intent* param2);
    vm::android::LinearLayoutPtr row(vm::android::LinearLayout& into, const char* caption, bool lineBelow);
    // Offers the changes of the status ("编辑", the status chooser) or takes them away; the member
    // change decides its add control at the same load.
    void allowChanges(bool allowed);
    void onStatusChosen(int code);
    void onEditClick();

    vm::android::Activity* act_ = nullptr;
    vm::android::FunctionEmptyView* view_ = nullptr;
    // Of the last loaded record, for the requests.
    std::string itemid_, pcatid_;
    long long itemId_ = 0;
    // Whether the last load lets the viewer change the task.
    bool allowed_ = false;
    // The status the server holds, as the last record or the last change that went through gave
    // it: the status value's text and tag.
    std::string storedStatus_;
    vm::Json storedStatusTag_;
    // The status or member change under way.
    vm::common::FormSend change_;
    vm::android::TextViewPtr name_, start_, end_, status_, mainUser_, remarks_;
    vm::android::ImageViewPtr arrow_;
    vm::common::AndroidMilestoneRow milestone_;
    vm::common::projects::AndroidMemberChange members_;
};

}  // namespace plugin_10044
