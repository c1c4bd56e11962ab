#pragma once

#include <string>

#include "common/android/Dialogs.h"
#include "common/android/FormSend.h"
#include "common/approval/AndroidApproverRows.h"
#include "common/approval/PickRules.h"
#include "host/android/PluginScreen.h"
#include "host/android/TextView.h"

namespace plugin_10009 {

// The new general application on Android ("新建流程审批"): title, body, the add-photo
// picture, the priority switch, the approver slots with their rows, and "发布"; the form
// closes once the application went through.
class InitPlugin : public vm::android::PluginScreen {
public:
    vm::android::ColumnViewPtr doColumnView(vm::android::Activity* act, vm::android::JSONObject& json) override;
    void createFilter(vm::android::FunctionEmptyView& view);

    // The priority code: 0 normal, 1 urgent.
    int boo = 0;
    // The approver slots (arr, index) and their rows.
    vm::common::approval::AndroidApproverRows approvers;

private:
    // The member picker's answer (command 690): a confirmed pick becomes an approver.
    void onPickerResult(const vm::android::CommandParam& param1, const vm::android::Intent* param2);
    void approverPicked(const vm::common::PickerResult& result);
    void showPriority();
    void checkTitleLength();
    void onPublishClick();
    void send(const std::string& chain);

    vm::android::FunctionEmptyView* view_ = nullptr;
    std::string userId_;
    vm::android::EditTextPtr title_, body_;
    vm::android::ImageViewPtr priority_;
    vm::common::FormSend send_;
    vm::common::MemberPick approverPick_;
};

}  // namespace plugin_10009
