/*
 * Shows a stored moment in three labels and opens the chooser that changes it. storedMoment()
 * decides for both what counts as a moment, so a value that leaves the labels empty also makes the
 * chooser start at the present.
 */
#include "common/ios/MomentRow.h"

#include "common/DateFormat.h"
#include "common/Text.h"
#include "common/ios/FormRows.h"
#include "common/ios/Sheets.h"
#include "host/ios/Record.h"

namespace vm::common {

std::optional<long long> storedMoment(const Json& value) {
    if (value.is_number() || (value.is_string() && isInteger(value.get<std::string>()))) return ios::integerValue(value);
    return std::nullopt;
}

// A stored 0 is a moment like any other and does not empty the labels.
void MomentLabels::show(const Json& stored) const {
    auto s = storedMoment(stored);
    if (!s) {
        date->setText("");
        weekday->setText("");
        time->setText("");
        return;
    }
    date->setText(formatTime(*s, "%Y-%m-%d"));
    weekday->setText(weekdayName(weekdayOf(*s), sim::Os::Ios));
    time->setText(formatTime(*s, "%H:%M"));
}

void MomentLabels::onTaps(std::function<void()> onDate, std::function<void()> onTime) const {
    date->addTapGesture(std::move(onDate));
    time->addTapGesture(std::move(onTime));
}

// The labels are 90, 50 and 46 wide with gaps of 2, so the group takes 190 points: from x 100 they
// start at 100, 192 and 244.
MomentLabels addMomentLabels(ios::View& row, double x, double y, double size) {
    return MomentLabels{addLabel(row, ios::Rect{x, y, 90, 20}, "", size), addLabel(row, ios::Rect{x + 92, y, 50, 20}, "", size),
                        addLabel(row, ios::Rect{x + 144, y, 46, 20}, "", size)};
}

// Only one of the two callbacks is used: onChosen with the host's sheet, makePicker otherwise. A
// subclass made by makePicker must save the choice in its own store().
void chooseMoment(ios::VMViewController* owner, int mode, const Json& stored, bool hostSheet,
                  const std::function<void(long long)>& onChosen,
                  const std::function<std::shared_ptr<DatePickerSheet>()>& makePicker) {
    long long at = storedMoment(stored).value_or(now());
    if (hostSheet) presentDateSheet(owner, mode, at, onChosen);
    else DatePickerSheet::present(makePicker(), owner, mode, at);
}

}  // namespace vm::common
