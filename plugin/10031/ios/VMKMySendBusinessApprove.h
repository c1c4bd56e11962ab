#pragma once

#include "host/ios/Label.h"
#include "host/sim/Json.h"

namespace plugin_10031 {

// The row of a sent business trip request: the route with the status in its colour at its
// right, and below it the reason on one line with the submit date and time.
class VMKMySendBusinessApprove : public vm::ios::View {
public:
    explicit VMKMySendBusinessApprove(vm::ios::Rect frame) : View(frame) {}
    void applyData(const vm::Json& row);
    // The status label shows the approval status's text in its colour.
    void checkStates(const vm::Json& status);

private:
    vm::ios::LabelPtr route_, status_, reason_, date_, time_;
};

}  // namespace plugin_10031
