#pragma once

#include "host/ios/Label.h"
#include "host/sim/Json.h"

namespace plugin_10024 {

// The row of a sent request: the leave type as the title, the status in its colour, the
// reason, and the submit date and time.
class VMKMySendApprove : public vm::ios::View {
public:
    explicit VMKMySendApprove(vm::ios::Rect frame) : View(frame) {}
    void applyData(const vm::Json& row);

private:
    vm::ios::LabelPtr title_, status_, reason_, date_, time_;
};

}  // namespace plugin_10024
