#pragma once

#include "host/ios/ImageView.h"
#include "host/ios/Label.h"
#include "host/sim/Json.h"

namespace plugin_10037 {

// The plugin images the list fetches once and its rows share.
struct RowImages {
    vm::ios::ImagePtr copyToMark;   // "at.png"
    vm::ios::ImagePtr clock;        // "timeClock.png"
    vm::ios::ImagePtr address;      // "address.png"
};

// The submit date and time at the right of a row, one above the other, filled from the row's
// "submitTime" ("%m月%d日" and "%H:%M"; empty without one).
void addTimeLabels(vm::ios::View& card, vm::ios::LabelPtr& date, vm::ios::LabelPtr& time);
void showSubmitTime(const vm::Json& row, vm::ios::Label& date, vm::ios::Label& time);

}  // namespace plugin_10037
