#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "common/ios/PickerSheets.h"
#include "host/ios/Label.h"
#include "host/ios/View.h"
#include "host/sim/Json.h"

namespace vm::common {

// The moment of an iOS form or detail row: three labels side by side, the date "%Y-%m-%d", the
// weekday ("星期一" to "星期六", "星期天") and the time "%H:%M". On a form the date opens the
// chooser of the date and the time the chooser of the time of day (the task plan forms; the
// progress event forms' time row).
struct MomentLabels {
    ios::LabelPtr date, weekday, time;

    // Shows a stored moment; all three empty where it is none (see storedMoment).
    void show(const Json& stored) const;
    // The taps of the date and of the time.
    void onTaps(std::function<void()> onDate, std::function<void()> onTime) const;
};

// Adds the three labels to a row from x on, 20 points high at y, in the font size given.
MomentLabels addMomentLabels(ios::View& row, double x, double y, double size = 15);

// A stored moment: a number, or a text of one (whole seconds since 1970); none for anything
// else (missing, null, an empty or other text).
std::optional<long long> storedMoment(const Json& value);

// Opens the chooser of a form's stored moment (the present where none is stored), mode 1 the
// date or 0 the time of day: from iOS 8 the host's date sheet, whose choice goes to onChosen;
// below it the plugin's own picker sheet made by makePicker, which stores the choice itself.
void chooseMoment(ios::VMViewController* owner, int mode, const Json& stored, bool hostSheet,
                  const std::function<void(long long)>& onChosen,
                  const std::function<std::shared_ptr<DatePickerSheet>()>& makePicker);

}  // namespace vm::common
