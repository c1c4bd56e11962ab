#pragma once

#include <functional>

#include "host/ios/View.h"

namespace vm::ios {

// The platform date picker. Mode 1 picks a date, mode 0 a time of day. Choosing keeps the
// part it does not show: a new date keeps the time of day, a new time keeps the date.
class DatePicker : public View {
public:
    enum Mode { Time = 0, Date = 1, DateAndTime = 2 };
    DatePicker() : View("DatePicker", Rect{}) {}
    explicit DatePicker(Rect frame) : View("DatePicker", frame) {}

    void setDatePickerMode(int mode) { mode_ = mode; }
    int datePickerMode() const { return mode_; }
    // Whole seconds since 1970-01-01 UTC.
    void setDate(long long seconds) { date_ = seconds; }
    long long date() const { return date_; }

    // What a user's choice does: the chosen local date and time, applied to the parts shown.
    void choose(int year, int month, int day, int hour, int minute);
    std::function<void()> valueChanged;

    void describe(std::vector<std::string>& props) const override;
    void clearHandlers() override {
        View::clearHandlers();
        valueChanged = nullptr;
    }

private:
    int mode_ = Date;
    long long date_ = 0;
};

using DatePickerPtr = std::shared_ptr<DatePicker>;

}  // namespace vm::ios
