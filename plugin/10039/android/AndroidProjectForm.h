#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/ItemRequests.h"
#include "common/android/Dialogs.h"
#include "common/approval/AndroidApproverRows.h"
#include "common/approval/PickRules.h"
#include "host/android/Activity.h"
#include "host/android/ColumnViewMethodFilter.h"
#include "host/android/JSONObject.h"
#include "host/android/TextView.h"

namespace plugin_10039 {

// A project application being written on Android: the values of the new application form,
// and of the draft form of the application detail (10038), which compiles this class in.
// Each screen lays its rows out its own way and hands the value widgets over; the form keeps
// the start and end moments in their values' tags, the ids of the persons in charge and of
// the copy-to people in their values' tags (the persons in charge have none until the first
// pick), runs the date-time dialog and the member picks with their refusals, and gives the
// fields the requests post.
class AndroidProjectForm {
public:
    struct Widgets {
        vm::android::EditTextPtr name, address, description;
        vm::android::TextViewPtr budget;
        vm::android::TextViewPtr start, end;
        vm::android::TextViewPtr persons, copyTo;
        vm::android::LinearLayoutPtr memberRows;   // the approver member rows are appended here
        vm::android::TextViewPtr addApprover;      // the add row's text
    };
    // What the screens differ in.
    struct Look {
        std::string approverCaption;              // the member rows' caption
        std::string noApprover;                   // the add row once the last approver is deleted
        vm::android::DrawablePtr deleteImage;     // the member rows' delete button
        vm::common::DateTimeDialog::Seeding seeding = vm::common::DateTimeDialog::Seeding::LastChoice;
    };

    // A newly built screen: no approver, no person in charge, no copy-to person.
    void attach(vm::android::Activity* act, Widgets widgets, Look look, long long builtAt);

    // The date-time dialog of the start or end value (noted as the field last tapped).
    void chooseMoment(const vm::android::TextViewPtr& field);
    void getDateAndTime();
    // The member picker: several persons in charge or copy-to people, or one approver.
    void pickPersons();
    void pickCopyTo();
    void pickApprover();
    // The member-picker result command, the answer of the last pick opened, once (result code 1 only).
    void onPickerResult(const vm::android::CommandParam& param1, const vm::android::Intent* param2);

    // Fills the values from a stored application (the detail's draft form, at every load): a
    // start or end that is none leaves its value and tag empty, a loaded one shows its weekday;
    // the approvers of "approverName" and "approverID" paired once the empty pieces of both are
    // dropped; the loaded id lists without their empty entries.
    void fill(const vm::android::JSONObject& record);

    // The checks of a submission, in order: the name, the start and end (where the screen
    // checks them), the persons in charge (likewise), the approvers; the first that fails gives
    // its message.
    std::optional<std::string> firstProblem(bool checkMoments, bool checkPersons) const;

    // "eventName", "eventStart", "eventEnd", "address", "budget", "remarks", "mainUser",
    // "approverID" and "CC", in this order, or with "remarks" last; the budget as the screen
    // gives it; with momentsOptional a start or end that is not set is left out.
    struct FieldOrder {
        bool remarksLast = false;
        bool momentsOptional = false;
    };
    std::vector<vm::common::PostField> fields(const std::string& budget, FieldOrder order) const;
    std::vector<vm::common::PostField> fields(const std::string& budget) const { return fields(budget, FieldOrder{}); }
    const Widgets& widgets() const { return w_; }

    // The approver slots and their member rows.
    vm::common::approval::AndroidApproverRows approvers;
    // Which pick the next member-picker result belongs to.
    enum class Pick { Approver, Persons, CopyTo };
    Pick pick = Pick::Approver;

private:
    vm::common::approval::PickTests pickTests() const;
    void approverPicked(const std::string& id, const std::string& names);
    void listPicked(const vm::android::TextViewPtr& list, bool copyTo, const std::vector<std::string>& ids,
                    const std::string& names);

    vm::android::Activity* act_ = nullptr;
    Widgets w_;
    Look look_;
    std::string userId_;
    vm::android::TextViewPtr target_;
    std::unique_ptr<vm::common::DateTimeDialog> dateTime_;
    vm::common::MemberPick pick_;
};

}  // namespace plugin_10039
