#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/ItemRequests.h"
#include "common/android/Dialogs.h"
#include "common/approval/AndroidApproverRows.h"
#include "host/android/Activity.h"
#include "host/android/ColumnViewMethodFilter.h"
#include "host/android/JSONObject.h"
#include "host/android/TextView.h"

namespace plugin_10025 {

// The leave request being written on Android: the values of the new request form, and of the
// draft form of the leave detail (10026), which compiles this class in. Each screen lays the
// rows out its own way and hands the value widgets over; the form keeps the type code in the
// type value's tag, the start and end moments in their values' tags (null: none) and the
// copy-to ids in the copy-to value's tag, runs the choosers and the member picks with their
// refusals, and gives the fields the requests post.
class AndroidLeaveForm {
public:
    struct Widgets {
        vm::android::TextViewPtr type, start, end;
        vm::android::EditTextPtr days, reason, handover;
        vm::android::LinearLayoutPtr memberRows;   // the approver member rows are appended here
        vm::android::TextViewPtr addApprover;      // the add row's text
        vm::android::TextViewPtr copyTo;           // the copy-to names
    };
    // The captions of the member rows, and of the add row while no approver is in.
    struct Texts {
        std::string approverCaption;
        std::string noApprover;
    };

    // A newly built screen: no approver, type code "0", no copy-to person.
    void attach(vm::android::Activity* act, Widgets widgets, const Texts& texts, long long builtAt);

    // The type dialog "请选择请假类型", the date-time dialog of the start or end value, and the
    // member picker for one approver or for several copy-to people (oneOrTwo 2 or 1).
    void chooseType();
    void chooseMoment(const vm::android::TextViewPtr& field);
    void pickApprover();
    void pickCopyTo();
    // The member-picker result command: the answer of the last pick opened, once.
    void onPickerResult(const vm::android::CommandParam& param1, const vm::android::Intent* param2);

    // Fills the values from a stored request (the draft form, at every load): the approvers
    // in "approverName" and "approverID" paired after the empty pieces of both are dropped.
    void fill(const vm::android::JSONObject& record);

    // "reason", "workConnect", "type", "approverID", "CC", "beginTime", "endTime" and "days"
    // in this order; with momentsOptional a start or end that is not set is left out.
    std::vector<vm::common::PostField> fields(bool momentsOptional) const;
    bool hasMoment(const vm::android::TextViewPtr& field) const { return field->getTag().is_number(); }
    const Widgets& widgets() const { return w_; }

    // The approver slots and their member rows.
    vm::common::approval::AndroidApproverRows approvers;
    // Which pick the next member-picker result belongs to: 2 approver, 1 copy-to.
    int oneOrTwo = 2;

private:
    void approverPicked(const std::string& id, const std::string& names);
    void copyToPicked(const std::vector<std::string>& ids, const std::string& names);

    vm::android::Activity* act_ = nullptr;
    Widgets w_;
    Texts texts_;
    std::string userId_;
    std::unique_ptr<vm::common::DateTimeDialog> dateTime_;
    vm::common::MemberPick pick_;
};

}  // namespace plugin_10025
