#pragma once

#include <string>

#include "common/android/Dialogs.h"
#include "common/approval/AndroidApproverRows.h"
#include "host/android/Activity.h"
#include "host/android/ColumnViewMethodFilter.h"
#include "host/android/JSONObject.h"
#include "host/android/TextView.h"

namespace vm::common::servicetrace {

// The refusals of an Android trace form's picks (toasts), and the captions of its person-in-
// charge rows. The forms' (new form and draft form alike):
//     {"负责人不能为本人！", "该用户已是协办人！", "协办人不能为本人！", "负责人已存在，不能添加为协办人！",
//      "负责人       ", "负责人       必填"}
struct AndroidPeopleTexts {
    std::string managerIsSelf;        // the person in charge picked is the user
    std::string managerIsCoHandler;   // ... is one of the co-handlers of the co-handler field
    std::string coHandlerIsSelf;      // a co-handler chosen is the user
    std::string coHandlerIsManager;   // ... is the person in charge
    std::string caption;              // a member row's caption
    std::string noManager;            // the add row's text
};

// The person in charge and the co-handlers of an Android trace form (the new form and the
// draft form of the detail). Each person in charge picked is a slot of `arr` (its id followed
// by ",") with its member row above the add row; a deleted row empties its slot. The add row
// hides while some slot is filled, so that the form holds one. The co-handlers are the co-
// handler field: the names as its text, the id list as its tag.
//
// A form attaches its widgets when it is built, opens the pickers from the add row and the
// co-handler field (which set oneOrTwo), and hands the member-picker result command to
// onPickerResult.
class AndroidTracePeople {
public:
    struct Widgets {
        android::LinearLayoutPtr memberRows;   // the member rows go here, above the add row
        android::ViewPtr addRow;
        android::TextViewPtr coHandlers;
        android::DrawablePtr deleteImage;      // the plugin's "delete.png" of the member rows
    };
    void attach(android::Activity* act, Widgets widgets, AndroidPeopleTexts texts);

    // The slots of the person in charge (arr, index) and their rows.
    approval::AndroidApproverRows arr;
    // Which pick the next member-picker result is: 2 the person in charge, 1 the co-handlers.
    int oneOrTwo = 2;

    void pickManager();
    void pickCoHandlers();
    // The member-picker result command (only result code 1 counts).
    void onPickerResult(const android::CommandParam& param1, const android::Intent* param2);

    // A stored draft's people, at every load: the member rows go; unless "mainUserName" reads
    // "null" or "mainUser" is empty or null, one row of it with "mainUser"; unless "CCName"
    // reads "null", the co-handlers of "CCName" (commas as blanks) and "CC".
    void fill(const android::JSONObject& record);

    bool hasManager() const { return !arr.allEmpty(); }
    // The id of the person in charge (the filled slot without its ","); empty for none.
    std::string mainUser() const;
    std::string coHandlerIds() const;

private:
    void managerPicked(const std::string& ids, const std::string& names);
    void coHandlersPicked(const std::string& ids, const std::string& names);
    void addManager(const std::string& idWithComma, const std::string& name);
    void showAddRow();

    android::Activity* act_ = nullptr;
    Widgets w_;
    AndroidPeopleTexts texts_;
    std::string userId_;
    MemberPick pick_;
};

}  // namespace vm::common::servicetrace
