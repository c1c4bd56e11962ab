#pragma once

#include <memory>
#include <string>

#include "common/android/Dialogs.h"
#include "common/android/FormSend.h"
#include "common/android/MilestoneRow.h"
#include "common/attendance/AndroidSignIn.h"
#include "common/progressevents/EventRecord.h"
#include "host/android/Activity.h"
#include "host/android/ColumnView.h"
#include "host/android/ColumnViewMethodFilter.h"
#include "host/android/JSONObject.h"
#include "host/android/Layouts.h"
#include "host/android/TextView.h"

namespace plugin_10048 {

// What differs between the Android progress event forms: the new event (10048) and the event
// editor (10050, which compiles this class in).
struct AndroidEventFormLook {
    // The new form: an "item_add" for the project, refused for an empty subject or person in
    // charge, the picker for one member; else an "item_edit" of the event, refused for an empty
    // time or person in charge, the picker for several.
    bool newForm = false;
    const char* title = "";
    const char* contentHint = "";
};

// The rows both forms share, each a grey caption and its value: subject (a text field), time
// (the moment "yyyy-MM-dd HH:mm" with its seconds in the value's tag; a tap opens the date-time
// dialog, which starts at the screen's build time and later at the last saved choice), place (a
// text field and the locate control), milestone (a tap turns the flag over), person in charge
// (the names, the ids in the tag; a tap opens the member picker) and the content (a field of
// at least three lines). The title bar's "发布" checks the form and sends the request with the
// completion command 10025: after a success the screen closes; after a failed transfer or a
// refusal it stays as it was. While the request is under way "发布" sends nothing.
class AndroidEventForm {
public:
    void build(vm::android::Activity* act, vm::android::FunctionEmptyView& view, const AndroidEventFormLook& look);
    // Installs the command filter (member picker 690, location result 740, the completion of
    // the form's request; every other command is ignored) and asks for a location fix, which
    // fills nothing until the locate control is tapped.
    void createFilter();

    void showMoment(long long seconds);
    void showMilestone(int flag);
    void showPerson(const std::string& names, const std::string& ids);

    // The refusal of a publish, checked in the form's order; null when none.
    const char* refusal() const;
    void publish();
    vm::common::progressevents::EventValues values() const;

    // The project of a new event, the event of an edit.
    std::string projectId, itemId;

    vm::android::EditTextPtr subject, place, remarks;
    vm::android::TextViewPtr time, person;

private:
    int preCommand(int cmdId, const vm::android::CommandParam& param1, const vm::android::Intent* param2);
    vm::android::LinearLayoutPtr block(vm::android::LinearLayout& page);

    vm::android::Activity* act_ = nullptr;
    vm::android::FunctionEmptyView* view_ = nullptr;
    AndroidEventFormLook look_;
    vm::common::AndroidMilestoneRow milestone_;
    int isMilestone_ = 0;
    vm::common::attendance::TapLocate locate_;
    std::unique_ptr<vm::common::DateTimeDialog> dateTime_;
    vm::common::FormSend send_;
    vm::common::MemberPick pick_;
};

}  // namespace plugin_10048
