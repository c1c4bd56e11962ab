/*
 * Applies a user's choice to the stored date and prints the picker's mode and value in local time.
 */
#include "host/ios/DatePicker.h"

#include "host/sim/Clock.h"

namespace vm::ios {

void DatePicker::choose(int year, int month, int day, int hour, int minute) {
    date_ = sim::replaceShownPart(date_, mode_, year, month, day, hour, minute);
    // Runs after date_ is updated, so a handler reads the new value; setDate() does not call it.
    if (valueChanged) valueChanged();
}

void DatePicker::describe(std::vector<std::string>& props) const {
    View::describe(props);
    props.push_back(std::string("mode=") + (mode_ == Date ? "date" : mode_ == Time ? "time" : "datetime"));
    props.push_back("value=" + sim::formatLocal(date_, "%Y-%m-%d %H:%M:%S"));
}

}  // namespace vm::ios
