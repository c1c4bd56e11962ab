#pragma once

#include <memory>
#include <string>

#include "common/android/Dialogs.h"
#include "common/approval/AndroidApproverRows.h"
#include "host/android/Module.h"
#include "host/android/TextView.h"

namespace plugin_10025 {

// The new leave request form on Android: type, days, start, end, handover and reason, the
// approver slots with their member rows, the copy-to people, "提交申请" and "保存草稿".
class InitPlugin : public vm::android::Module {
public:
    vm::android::ColumnViewPtr doColumnView(vm::android::Activity* act, vm::android::JSONObject& json) override;
    void createFilter(vm::android::FunctionEmptyView& view);
    // The date-time dialog of the start and end rows, on the target noted before.
    void getDateAndTime();

    // The target of the next date-time dialog: 1 start, 2 end, 0 none.
    int beginORend = 0;
    // Which pick the next member-picker result belongs to: 2 approver, 1 copy-to.
    int oneOrTwo = 2;
    // The approver slots (arr, index) and their member rows.
    vm::common::approval::AndroidApproverRows approvers;

private:
    int preCommand(int cmdId, const vm::android::CommandParam& param1, const vm::android::Intent* param2);
    void approverPicked(const vm::common::PickerResult& result);
    void copyToPicked(const vm::common::PickerResult& result);
    void onSendClick();
    void onSaveDraftsClick();
    void send(const std::string& chain, bool draft);

    vm::android::FunctionEmptyView* view_ = nullptr;
    std::string userId_;
    vm::android::TextViewPtr type_, start_, end_, addApprover_, copyTo_, target_;
    vm::android::EditTextPtr days_, handover_, reason_;
    std::unique_ptr<vm::common::DateTimeDialog> dateTime_;
};

}  // namespace plugin_10025
