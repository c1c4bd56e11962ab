/*
 * Assembles dialogs from the plugin's builder and hands the user's choice to a callback when a
 * button or row is tapped. Pickers are filled from fixed character positions of a date or time
 * text and read back only at "保存". DateTimeDialog carries the last saved moment from one opening
 * to the next, and MemberPick pairs each opening of the member picker with the one result that may
 * answer it.
 */
#include "common/android/Dialogs.h"

#include <cstdio>
#include <cstdlib>

#include "common/DateFormat.h"
#include "common/IdList.h"
#include "host/android/Commands.h"
#include "host/android/VMPlugin.h"
#include "host/sim/Clock.h"

namespace vm::common {

namespace {
// Positions count from 1: number("2024-03-09", 6, 2) reads "03" and gives 3. atoi gives 0 where
// the piece does not start with a number.
int number(const std::string& s, int from, int count) { return std::atoi(cut(s, from, count).c_str()); }
std::string pad2(int v) { return zeroPadded(v, 2); }
std::string pad4(int v) { return zeroPadded(v, 4); }

// Mode 1 several, 2 one; a picker of several starts with the members of `ticked` ticked (an id
// list; its empty pieces are dropped).
void openMemberPicker(android::Activity* act, bool multiple, const std::string& ticked) {
    if (!act) return;
    // `ticked` counts only for a picker of several. An empty list, also one left empty once its
    // empty pieces are dropped, opens the picker without extras.
    std::string ids = multiple ? postedIdList(ticked, LastComma::Added) : std::string();
    if (ids.empty()) {
        act->startFunctionActivityForResult(android::kMemberPickerFunction, 0, 0, multiple ? 1 : 2);
        return;
    }
    android::Intent extras;
    extras.putExtra(android::kSelectedUserListExtra, ids);
    act->startFunctionActivityForResult(android::kMemberPickerFunction, 0, 0, 1, extras);
}

PickerResult readMemberPickerResult(const android::CommandParam& param1, const android::Intent* param2) {
    PickerResult r;
    // A nil or different result code, or a missing intent, leaves the result unconfirmed with
    // empty ids and names.
    if (param1.isNil() || param1.toInt() != 1 || !param2) return r;
    r.confirmed = true;
    r.ids = userlistToIdList(param2->getStringExtra("userlist"));
    r.names = param2->getStringExtra("usernamelist");
    return r;
}
}  // namespace

int getDpValue(const android::Activity* act, double value) {
    // Without an activity the density is 1, so units pass as pixels. The cast drops the fraction:
    // 45 at density 1.5 is 67.5 and gives 67.
    double density = act ? act->density() : 1.0;
    return static_cast<int>(value * density);
}

void toast(const std::string& text, bool longDuration) { android::Toast::show(text, longDuration); }

android::AlertDialogPtr showConfirmDialog(const std::string& title, std::function<void()> onConfirm,
                                          const std::string& message) {
    auto b = android::VMPlugin::createAlertDialogBuilder();
    b->setTitle(title);
    if (!message.empty()) b->setMessage(message);
    b->setPositiveButton("确定", std::move(onConfirm));
    b->setNegativeButton("取消");
    return b->show();
}

android::AlertDialogPtr showInputDialog(const std::string& title, const std::string& current, bool prefill,
                                        std::function<void(const std::string&)> onConfirm) {
    auto field = android::VMPlugin::createEditText();
    if (prefill) field->setText(current);
    // The handler below holds this bare pointer, so it relies on the dialog keeping the view given
    // to setView for as long as "确定" can be tapped. The same holds for the pickers of the date and
    // time dialogs.
    android::EditText* raw = field.get();
    auto b = android::VMPlugin::createAlertDialogBuilder();
    b->setTitle(title);
    b->setView(field);
    b->setPositiveButton("确定", [raw, onConfirm = std::move(onConfirm)] {
        if (onConfirm) onConfirm(raw->getText());
    });
    b->setNegativeButton("取消");
    auto dialog = b->show();
    field->requestFocus();
    return dialog;
}

android::AlertDialogPtr showItemDialog(const std::string& title, const std::vector<std::string>& rows, int checked,
                                       bool singleChoice, std::function<void(int)> onChoose) {
    auto b = android::VMPlugin::createAlertDialogBuilder();
    b->setTitle(title);
    if (singleChoice) b->setSingleChoiceItems(rows, checked, std::move(onChoose));
    else b->setItems(rows, std::move(onChoose));
    b->setNegativeButton("取消");
    return b->show();
}

android::AlertDialogPtr showDateDialog(const std::string& date, std::function<void(const std::string&)> onSave) {
    auto picker = android::VMPlugin::createDatePicker();
    // The picker counts months from 0, so "2024-03-09" starts it at 2024, 2, 9; the save handler
    // adds the 1 back.
    picker->init(number(date, 1, 4), number(date, 6, 2) - 1, number(date, 9, 2));
    android::DatePicker* raw = picker.get();
    auto b = android::VMPlugin::createAlertDialogBuilder();
    b->setTitle("请选择日期");
    b->setView(picker);
    b->setPositiveButton("保存", [raw, onSave = std::move(onSave)] {
        std::string text = pad4(raw->getYear()) + "-" + pad2(raw->getMonth() + 1) + "-" + pad2(raw->getDayOfMonth());
        if (onSave) onSave(text);
    });
    b->setNegativeButton("取消");
    return b->show();
}

android::AlertDialogPtr showTimeDialog(const std::string& time, std::function<void(const std::string&)> onSave) {
    auto picker = android::VMPlugin::createTimePicker();
    picker->setIs24HourView(true);
    picker->setCurrentHour(number(time, 1, 2));
    picker->setCurrentMinute(number(time, 4, 2));
    android::TimePicker* raw = picker.get();
    auto b = android::VMPlugin::createAlertDialogBuilder();
    b->setTitle("请选择时间");
    b->setView(picker);
    b->setPositiveButton("保存", [raw, onSave = std::move(onSave)] {
        if (onSave) onSave(pad2(raw->getCurrentHour()) + ":" + pad2(raw->getCurrentMinute()));
    });
    b->setNegativeButton("取消");
    return b->show();
}

android::AlertDialogPtr DateTimeDialog::open(const android::TextViewPtr& field, std::function<void(long long)> onSaved,
                                             std::function<bool()> stillOffered) {
    // With Seeding::LastChoice this value stands and the field's tag is not read.
    long long seed = last_;
    if (seeding_ == Seeding::Field) {
        // Without a field the tag is a null Json, which is neither number nor text, so the seed
        // becomes now().
        const Json& tag = field ? field->getTag() : Json();
        seed = tag.is_number_integer() ? tag.get<long long>() : tag.is_number() ? truncatedInteger(tag.get<double>()) : now();
        if (tag.is_string()) {
            const std::string& text = tag.get_ref<const std::string&>();
            char* end = nullptr;
            long long v = std::strtoll(text.c_str(), &end, 10);
            // The whole text must be used up by the conversion: "1700000000" is taken as seconds,
            // while "17:30" stops at the colon and falls back to now().
            seed = (end && *end == '\0' && !text.empty()) ? v : now();
        }
    }
    // The pattern fixes the positions read below: in "2024.03.09 17:05" the hour starts at
    // character 12 and the minute at 15. Changing it means changing those numbers too.
    std::string start = formatTime(seed, "yyyy.MM.dd HH:mm");
    auto box = android::VMPlugin::createLinearLayout();
    box->setOrientation(android::LinearLayout::VERTICAL);
    auto datePicker = android::VMPlugin::createDatePicker();
    datePicker->init(number(start, 1, 4), number(start, 6, 2) - 1, number(start, 9, 2));
    auto timePicker = android::VMPlugin::createTimePicker();
    timePicker->setIs24HourView(true);
    timePicker->setCurrentHour(number(start, 12, 2));
    timePicker->setCurrentMinute(number(start, 15, 2));
    box->addView(datePicker);
    box->addView(timePicker);
    android::DatePicker* dp = datePicker.get();
    android::TimePicker* tp = timePicker.get();
    // May be null, which the handler checks. The handler keeps this pointer and `this` without
    // owning them, so both the field and the DateTimeDialog must outlive the open dialog.
    android::TextView* target = field.get();
    auto b = android::VMPlugin::createAlertDialogBuilder();
    b->setTitle("请选择日期/时间");
    b->setView(box);
    b->setPositiveButton("保存", [this, dp, tp, target, onSaved = std::move(onSaved), stillOffered = std::move(stillOffered)] {
        // Asked before anything is stored, so a no leaves last_, the field and its tag as they
        // were and does not call onSaved.
        if (stillOffered && !stillOffered()) return;
        std::string date = pad4(dp->getYear()) + "-" + pad2(dp->getMonth() + 1) + "-" + pad2(dp->getDayOfMonth());
        std::string time = pad2(tp->getCurrentHour()) + ":" + pad2(tp->getCurrentMinute());
        long long seconds = localToSeconds(dp->getYear(), dp->getMonth() + 1, dp->getDayOfMonth(), tp->getCurrentHour(),
                                           tp->getCurrentMinute());
        // Stored under either seeding and before onSaved runs, so a callback that asks
        // lastChoice() gets the new moment.
        last_ = seconds;
        if (target) {
            target->setText(date + " " + time);
            // The next opening with Seeding::Field starts from this number; the shown text is not
            // parsed back.
            target->setTag(Json(seconds));
        }
        if (onSaved) onSaved(seconds);
    });
    b->setNegativeButton("取消");
    return b->show();
}



void MemberPick::open(android::Activity* act, bool multiple, const std::string& ticked) {
    // Returns before the flag is set: with no activity no picker opens, so no result may be
    // accepted later.
    if (!act) return;
    awaited_ = true;
    openMemberPicker(act, multiple, ticked);
}

PickerResult MemberPick::take(const android::CommandParam& param1, const android::Intent* param2) {
    if (!awaited_) return {};
    // Cleared before the result is read, so a cancelled pick uses up the opening too, and another
    // result needs a new open().
    awaited_ = false;
    return readMemberPickerResult(param1, param2);
}

}  // namespace vm::common
