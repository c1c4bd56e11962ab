#pragma once

#include <functional>
#include <string>
#include <vector>

#include "host/android/Activity.h"
#include "host/android/AlertDialog.h"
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
    // `stillOffered`, where given, is asked at "保存": while it says no, "保存" only closes the
    // dialog (a step that a reload took away since the dialog opened).
    android::AlertDialogPtr open(const android::TextViewPtr& field, std::function<void(long long)> onSaved = nullptr,
                                 std::function<bool()> stillOffered = nullptr);
    long long lastChoice() const { return last_; }

private:
    Seeding seeding_;
    long long last_;
};

// Command 690 as a form keeps it: confirmed only with result code 1; the ids from "userlist"
// with every "_" replaced by ",", the names as "usernamelist" gives them.
struct PickerResult {
    bool confirmed = false;
    std::string ids;
    std::string names;
};

// The member picker (host function 105: one member, or several, those of `ticked` ticked, an id
// list whose empty pieces are dropped) as one owner of a screen opens it (a form's people, an approver's
// additions, a handler pick): the result command 690 that follows an opening is its answer,
// taken once; a result that no opening of the owner asked for (a second one, or one before
// any) reads as not confirmed, so that it changes nothing.
//     pick_.open(act_, true, storedIds);                    // at the tap
//     PickerResult r = pick_.take(param1, param2);          // command 690
class MemberPick {
public:
    void open(android::Activity* act, bool multiple, const std::string& ticked = "");
    PickerResult take(const android::CommandParam& param1, const android::Intent* param2);

private:
    bool awaited_ = false;
};

}  // namespace vm::common
