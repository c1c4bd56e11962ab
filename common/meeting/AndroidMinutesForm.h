#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/android/Dialogs.h"
#include "common/meeting/MinutesRecord.h"
#include "host/android/Activity.h"
#include "host/android/ColumnView.h"
#include "host/android/JSONObject.h"
#include "host/android/Layouts.h"
#include "host/android/TextView.h"

namespace vm::common::meeting {

// How one Android minutes form differs from the other: the new form (10029) shows hints; the
// detail's draft form (10030) shows none, sets its captions off with blanks and also tests
// the time row before publishing.
struct AndroidMinutesFormLook {
    bool hints = true;
    std::string captionEnd;
    bool checkTime = false;
};

// The plugin's pictures the form shows: "arrows.png" at the right of the picked values and
// the time, "addHost.png" beside the host and participants.
struct AndroidMinutesFormImages {
    android::DrawablePtr arrow;
    android::DrawablePtr addPerson;
};

// A button of the form's foot: its text, its text colour (none: the platform's) and its tap.
struct FormButton {
    std::string text;
    std::optional<ui::Color> colour;
    std::function<void()> onClick;
};

// The Android minutes form that the new minutes form and the detail's draft form share: the
// ten rows (recipients, topic, time, place, host, recorder, participants, absentees, summary,
// decision), the pending pick with its rules (recipients: self check, then replace; host,
// recorder, absentees: replace; participants: append to the text before the pick), the
// date-time dialog that starts at the last chosen minute, the publish checks and the fields
// of the form's requests.
//
// A screen builds it in doColumnView, adds its two buttons, routes command 690 to
// onPickerResult and its getDateAndTime to openDateTime.
class AndroidMinutesForm {
public:
    // Builds the rows into a scroll container; `builtAt` is the moment the screen was built,
    // the form's time and the date-time dialog's first start.
    android::ScrollViewPtr build(android::Activity* act, const AndroidMinutesFormLook& look,
                                 const AndroidMinutesFormImages& images, long long builtAt,
                                 std::function<void()> onTimeRow);
    void addButtons(const FormButton& left, const FormButton& right);

    // A stored draft's values (a names key that reads "null" counts as empty).
    void fill(const android::JSONObject& record);

    // Command 690: a confirmed pick (param1 1) fills the row of the pending pick.
    void onPickerResult(const android::CommandParam& param1, const android::Intent* param2);
    // The date-time dialog on the time row.
    void openDateTime();

    // The first failed publish check's toast, in order; none when every check passes.
    std::optional<std::string> firstFailedCheck() const;
    MinutesFields fields() const;

private:
    enum class Pick { None, Recipients, Host, Recorder, Participants, Absentees };
    struct PickedRow {
        android::TextViewPtr names;
        std::optional<std::string> ids;   // none until picked (new form) or read from a draft
    };
    android::LinearLayoutPtr addRow(const std::string& caption);
    android::TextViewPtr addPickedValue(android::LinearLayout& row, Pick pick);
    android::EditTextPtr addInput(android::LinearLayout& row, const char* hint);
    void addPersonImage(android::LinearLayout& row, Pick pick);
    void startPick(Pick pick);
    PickedRow* pickedRow(Pick pick);

    android::Activity* act_ = nullptr;
    AndroidMinutesFormLook look_;
    AndroidMinutesFormImages images_;
    std::string ownUserId_;
    android::LinearLayoutPtr rows_;
    PickedRow recipients_, recorder_, absentees_;
    android::TextViewPtr time_;
    android::EditTextPtr topic_, address_, host_, participants_, summary_, decision_;
    Pick pending_ = Pick::None;
    MemberPick pick_;
    std::string participantsBefore_;
    std::unique_ptr<DateTimeDialog> dateTime_;
};

}  // namespace vm::common::meeting
