#pragma once

#include "host/ios/Label.h"
#include "host/sim/Json.h"

namespace plugin_10024 {

// The submit date and time at the right of a row's card, one above the other.
void addTimeLabels(vm::ios::View& card, vm::ios::LabelPtr& date, vm::ios::LabelPtr& time);
// Fills them from the row's "submitTime" ("%m月%d日" and "%H:%M"; empty without one).
void showSubmitTime(const vm::Json& row, vm::ios::Label& date, vm::ios::Label& time);

}  // namespace plugin_10024
