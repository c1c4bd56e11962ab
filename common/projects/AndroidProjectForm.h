#pragma once

#include <functional>
#include <memory>
#include <string>

#include "common/android/Dialogs.h"
#include "common/projects/AndroidMemberStrip.h"
#include "host/android/APITask.h"
#include "host/android/Activity.h"
#include "host/android/ColumnViewMethodFilter.h"
#include "host/android/Layouts.h"
#include "host/android/TextView.h"

namespace vm::common::projects {

// What differs between the Android project forms (the new project and the basic information
// editor): the members row and the address chevron; and the plugin's pictures.
struct AndroidProjectFormLook {
    bool membersRow = false;
    bool addressChevron = false;
    android::DrawablePtr nameEnd;    // "addHost.png"
    android::DrawablePtr chevron;    // "arrows.png"
    android::DrawablePtr addMember;  // the add tile of the members row
};

// The rows the Android project forms share, each a grey caption ending in blanks and its value:
// name (a text field ending in "addHost.png"), start and end (the moment "yyyy-MM-dd HH:mm",
// kept as whole seconds in the label's tag; a tap opens the date-time dialog), address and
// budget (text fields, the budget on the phone keypad), person in charge (the name, the user id
// in the tag; a tap opens the single-choice picker), the member strip where the form has one,
// and the description (a text field of three lines).
class AndroidProjectForm {
public:
    void build(android::Activity* act, android::LinearLayout& into, const AndroidProjectFormLook& look);

    // A moment as the start or end row keeps and shows it; a null moment shows nothing.
    static void showMoment(android::TextView& row, const Json& seconds);
    // A kept value as it is posted: its text, the empty text for none.
    static std::string posted(const Json& kept);

    // The member-picker result: applied to the pick under way (1 members, 2 person in charge)
    // when confirmed.
    void onPickerResult(const android::CommandParam& param1, const android::Intent* param2);
    // The date-time dialog on the row last tapped.
    void getDateAndTime();
    // The refusal of a publish or save: an empty name, then no person in charge; null when
    // neither.
    const char* refusal() const;
    // The project's fields, in order: eventName, eventStart, eventEnd, address, budget,
    // mainUser, the members where the form has them, remarks.
    void addProjectFields(android::APITask& task) const;

    // Taps that work on the record (dates, person in charge) do nothing while this says no.
    std::function<bool()> ready;

    android::EditTextPtr name, address, budget, remarks;
    android::TextViewPtr start, end, mainUser;
    AndroidMemberStrip members;
    // The picked members as an id list; none (null) until a confirmed pick.
    Json memberIds;
    // The pick under way: 1 the members, 2 the person in charge.
    int pickUnderWay = 0;

private:
    android::LinearLayoutPtr row(android::LinearLayout& into, const std::string& caption);
    android::Activity* act_ = nullptr;
    bool membersRow_ = false;
    android::TextViewPtr target_;
    std::unique_ptr<DateTimeDialog> dateTime_;
    MemberPick pick_;
};

}  // namespace vm::common::projects
