#pragma once

#include "host/ios/Label.h"
#include "host/sim/Json.h"

namespace vm::common::approval {

// The submit time at the right of an iOS three-tab list's row card: the date ("%m月%d日")
// above the time ("%H:%M"), grey and right-aligned. A sibling row view adds the two labels
// when it builds itself and fills them from its row at every bind:
//     addSubmitTimeLabels(*this, date_, time_);    ...    showSubmitTime(row, *date_, *time_);
void addSubmitTimeLabels(ios::View& card, ios::LabelPtr& date, ios::LabelPtr& time);
// From the row's "submitTime" (whole seconds); both empty without one.
void showSubmitTime(const Json& row, ios::Label& date, ios::Label& time);

}  // namespace vm::common::approval
