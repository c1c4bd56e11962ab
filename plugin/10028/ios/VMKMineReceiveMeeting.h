#pragma once

#include "host/ios/ImageView.h"
#include "host/ios/Label.h"
#include "host/sim/Json.h"

namespace plugin_10028 {

// The row of received minutes: the writer's portrait, the title, the writer's name and the
// meeting's date and time.
class VMKMineReceiveMeeting : public vm::ios::View {
public:
    explicit VMKMineReceiveMeeting(vm::ios::Rect frame) : View(frame) {}
    void applyData(const vm::Json& row);

private:
    vm::ios::ImageViewPtr portrait_;
    vm::ios::LabelPtr title_, name_, date_, time_;
};

}  // namespace plugin_10028
