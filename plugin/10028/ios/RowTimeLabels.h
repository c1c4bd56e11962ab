#pragma once

#include "host/ios/Label.h"
#include "host/sim/Json.h"

namespace plugin_10028 {

// The meeting's date and time at the right of a row's second line, side by side.
void addTimeLabels(vm::ios::View& row, vm::ios::LabelPtr& date, vm::ios::LabelPtr& time);
// Fills them from the row's "time" ("%m月%d日" and "%H:%M"; empty without one).
void showMeetingTime(const vm::Json& row, vm::ios::Label& date, vm::ios::Label& time);

}  // namespace plugin_10028
