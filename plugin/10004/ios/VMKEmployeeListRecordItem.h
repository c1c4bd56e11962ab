#pragma once

#include "host/ios/ImageView.h"
#include "host/ios/Label.h"
#include "host/sim/Json.h"

namespace plugin_10004 {

// The row of the tab "员工列表": one employee's day, with the portrait, the name, the start
// and end of work coloured by their status codes, and the weekday above the date.
class VMKEmployeeListRecordItem : public vm::ios::View {
public:
    void initWithFrame(vm::ios::Rect frame) { setFrame(frame); }
    void applyData(const vm::Json& record);

private:
    vm::ios::ImageViewPtr portrait_;
    vm::ios::LabelPtr name_, startCaption_, start_, closeCaption_, close_, weekday_, date_;
};

}  // namespace plugin_10004
