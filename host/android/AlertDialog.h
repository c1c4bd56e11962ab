/*
 * Models a modal dialog that a builder fills, and two pickers whose values a screen sets and reads
 * back. A builder makes its dialog when it is constructed and hands out that same object from
 * create() and show(). Once the dialog is up, the answer comes in through the press and choose
 * methods, which the dialog's own buttons call too. A dialog must be owned by a shared_ptr,
 * because showing and closing it take one to itself.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/android/Layouts.h"
#include "host/android/TextView.h"

namespace vm::android {

// A modal dialog of the current activity: a title, a message or a content view or a list of
// items, and up to two buttons. Either button closes it; tapping an item of a list runs the
// item listener and closes it.
class AlertDialog : public View {
public:
    AlertDialog() : View("AlertDialog") {}

    // Does nothing while the dialog is up; after a dismiss it can be called again and rebuilds the
    // children.
    void show();
    void dismiss();
    bool isShowing() const { return showing_; }
    void setCanceledOnTouchOutside(bool on) { cancelOutside_ = on; }
    void setCancelable(bool on) { cancelable_ = on; }

    const std::string& title() const { return title_; }
    const std::string& message() const { return message_; }
    const std::vector<std::string>& items() const { return items_; }
    // The marked row of a single-choice list, or -1 for none; choosing from a plain list leaves it
    // unchanged.
    int checkedItem() const { return checked_; }
    bool isSingleChoice() const { return singleChoice_; }
    ViewPtr contentView() const { return content_; }

    // What the user does.
    void pressPositive();
    void pressNegative();
    void chooseItem(int index);
    // Decided by the text, not the listener: a button with a text and no listener still shows and
    // just closes the dialog.
    bool hasPositive() const { return !positiveText_.empty(); }
    bool hasNegative() const { return !negativeText_.empty(); }

    // The title is the dialog's own text rather than a child view, so build() adds nothing for it.
    bool showsText() const override { return !title_.empty(); }
    std::string shownText() const override { return title_; }
    void describe(std::vector<std::string>& props) const override;
    void clearHandlers() override;

private:
    friend class AlertDialogBuilder;
    void build();
    std::string title_, message_;
    ViewPtr content_;
    std::vector<std::string> items_;
    int checked_ = -1;
    bool singleChoice_ = false;
    // Gets the row number, counted from 0, after the dialog has closed.
    std::function<void(int)> itemListener_;
    std::string positiveText_, negativeText_;
    std::function<void()> positive_, negative_;
    bool showing_ = false;
    bool cancelOutside_ = true;
    bool cancelable_ = true;
};

using AlertDialogPtr = std::shared_ptr<AlertDialog>;

// Plain and single-choice items share the same fields, so the later of the two calls replaces the
// earlier one's list and listener.
class AlertDialogBuilder {
public:
    AlertDialogBuilder& setTitle(const std::string& title);
    AlertDialogBuilder& setMessage(const std::string& message);
    AlertDialogBuilder& setView(const ViewPtr& view);
    // A plain list of items.
    AlertDialogBuilder& setItems(const std::vector<std::string>& items, std::function<void(int)> listener);
    // A single-choice list with the row `checked` marked (-1: none).
    AlertDialogBuilder& setSingleChoiceItems(const std::vector<std::string>& items, int checked,
                                             std::function<void(int)> listener);
    AlertDialogBuilder& setPositiveButton(const std::string& text, std::function<void()> listener);
    AlertDialogBuilder& setNegativeButton(const std::string& text, std::function<void()> listener = nullptr);
    AlertDialogBuilder& setCancelable(bool on);
    // Hands out the dialog without showing it; a setter called afterwards still changes it.
    AlertDialogPtr create();
    AlertDialogPtr show();

private:
    AlertDialogPtr dialog_ = std::make_shared<AlertDialog>();
};

using AlertDialogBuilderPtr = std::shared_ptr<AlertDialogBuilder>;

// The platform date picker (months counted from 0, as the platform does).
class DatePicker : public View {
public:
    DatePicker() : View("DatePicker") {}
    void init(int year, int monthOfYear, int dayOfMonth) { updateDate(year, monthOfYear, dayOfMonth); }
    // Stores the numbers unchecked, so the caller must pass a month from 0 to 11 and a day that
    // exists in it.
    void updateDate(int year, int monthOfYear, int dayOfMonth) { y_ = year; m_ = monthOfYear; d_ = dayOfMonth; }
    int getYear() const { return y_; }
    int getMonth() const { return m_; }
    int getDayOfMonth() const { return d_; }
    void describe(std::vector<std::string>& props) const override;

private:
    int y_ = 1970, m_ = 0, d_ = 1;
};

// The 24-hour flag changes neither the stored hour nor how it is printed; it adds the mark 24h to
// the description.
class TimePicker : public View {
public:
    TimePicker() : View("TimePicker") {}
    void setIs24HourView(bool on) { is24_ = on; }
    bool is24HourView() const { return is24_; }
    void setCurrentHour(int h) { h_ = h; }
    void setCurrentMinute(int m) { min_ = m; }
    int getCurrentHour() const { return h_; }
    int getCurrentMinute() const { return min_; }
    void describe(std::vector<std::string>& props) const override;

private:
    bool is24_ = false;
    int h_ = 0, min_ = 0;
};

using DatePickerPtr = std::shared_ptr<DatePicker>;
using TimePickerPtr = std::shared_ptr<TimePicker>;

}  // namespace vm::android
