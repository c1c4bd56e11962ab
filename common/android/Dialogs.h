#pragma once

#include <functional>
#include <string>
#include <vector>

#include "host/android/Activity.h"
#include "host/android/AlertDialog.h"
#include "host/android/ColumnView.h"
#include "host/android/ColumnViewMethodFilter.h"
#include "host/android/TextView.h"

namespace vm::common {

// Sizes: density-independent units to pixels, the integer part of value x density.
int getDpValue(const android::Activity* act, double value);

// A short (or long) toast.
void toast(const std::string& text, bool longDuration = false);

// Confirmation dialog: the question as the title (a message below it where one is given),
// "确定" runs the action, "取消" only closes it.
android::AlertDialogPtr showConfirmDialog(const std::string& title, std::function<void()> onConfirm,
                                          const std::string& message = "");

// Input dialog: one text field, pre-filled with `current` where asked; "确定" hands back the
// text, "取消" closes without change.
android::AlertDialogPtr showInputDialog(const std::string& title, const std::string& current, bool prefill,
                                        std::function<void(const std::string&)> onConfirm);

// Item dialog: a single-choice list with the current code marked, or a plain list (checked
// -1 and singleChoice false). Tapping a row hands back its index and closes the dialog;
// "取消" closes it without change.
android::AlertDialogPtr showItemDialog(const std::string& title, const std::vector<std::string>& rows, int checked,
                                       bool singleChoice, std::function<void(int)> onChoose);

// Date dialog "请选择日期": starts at the kept date "yyyy-MM-dd" (characters 1-4, 6-7, 9-10);
// "保存" hands back the date again with month and day padded to two digits.
android::AlertDialogPtr showDateDialog(const std::string& date, std::function<void(const std::string&)> onSave);
// Time dialog "请选择时间": a 24-hour time picker starting at "HH:mm"; "保存" hands back "HH:mm".
android::AlertDialogPtr showTimeDialog(const std::string& time, std::function<void(const std::string&)> onSave);

// The date-time dialog of the forms: "请选择日期/时间" with a date picker above a 24-hour
// time picker, "保存" and "取消". "保存" shows "yyyy-MM-dd HH:mm" in the target field and
// keeps, as the field's tag, the seconds of that local moment with second 0.
class DateTimeDialog {
public:
    enum class Seeding {
        Field,       // starts at the target field's stored seconds (its tag), else now
        LastChoice,  // starts at the moment last chosen in this screen, at first the build time
    };
    DateTimeDialog(Seeding seeding, long long builtAt) : seeding_(seeding), last_(builtAt) {}
    android::AlertDialogPtr open(const android::TextViewPtr& field, std::function<void(long long)> onSaved = nullptr);
    long long lastChoice() const { return last_; }

private:
    Seeding seeding_;
    long long last_;
};

// Member picker: mode 1 several, 2 one; the result comes as command 690. A picker of several
// starts with the members of `ticked` ticked (an id list; its empty pieces are dropped).
void openMemberPicker(android::Activity* act, bool multiple, const std::string& ticked = "");
// Command 690 as a form keeps it: confirmed only with result code 1; the ids from "userlist"
// with every "_" replaced by ",", the names as "usernamelist" gives them.
struct PickerResult {
    bool confirmed = false;
    std::string ids;
    std::string names;
};
PickerResult readMemberPickerResult(const android::CommandParam& param1, const android::Intent* param2);
// A completion command as a screen reads it: whether its task went through (param1 1).
bool taskSucceeded(const android::CommandParam& param1);
// The end of a screen's request that closes it: the toast after a success only (the host has
// toasted a failure), then the screen closes whatever the outcome, as the form reads no reply.
// Gives whether it succeeded.
bool closeAfterTask(android::ColumnView* view, const android::CommandParam& param1, const std::string& toast);

// Starts a location task whose result comes to the view's command filter as command 740.
void requestLocation(android::ColumnView* view);

// Whether a screen asks for a location fix on its view when its filter is installed; the leave's
// and the trip's forms and the trip's detail do, and do not use its result (command 740).
enum class FormLocationFix { Asked, None };
class FormSend;

// Installs the screen's command filter (in place of the one before). Every command goes first
// to each of the screen's sends (`sends`: the form's, the comment area's, ...), each of which
// takes the end of its own send; then the member picker's result command goes to onPicked, and
// where onMessageDone is given, it hears the completion command kMessageDone of a comment or
// reply, whichever send it ends or none (the comment area has heard the outcome); every other
// command is ignored (0 returned). With the fix asked, a location fix is asked for on the view.
void setPickerFilter(android::ColumnView& view,
                     std::function<void(const android::CommandParam&, const android::Intent*)> onPicked,
                     std::function<void()> onMessageDone = nullptr,
                     std::vector<FormSend*> sends = {}, FormLocationFix fix = FormLocationFix::None);

// The command filter of an Android request form: the member picker's result (command 690) goes
// to onPickerResult, the completion command of the form's send to `send` (where given); the
// fix, as setPickerFilter's (the project application's form asks for none).
void installFormFilter(android::ColumnView& view,
                       std::function<void(const android::CommandParam&, const android::Intent*)> onPickerResult,
                       FormLocationFix fix = FormLocationFix::Asked, FormSend* send = nullptr);

}  // namespace vm::common
