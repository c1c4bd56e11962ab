#pragma once

#include "host/ios/ImageView.h"
#include "host/ios/Label.h"
#include "host/sim/Json.h"

namespace plugin_10024 {

// The row of a received request: the proposer's portrait and name, the leave type, and the
// submit date and time (the list adds the copy-to mark).
class VMKMyReceiveApprove : public vm::ios::View {
public:
    explicit VMKMyReceiveApprove(vm::ios::Rect frame) : View(frame) {}
    virtual void applyData(const vm::Json& row);

protected:
    void buildLabels();
    vm::ios::ImageViewPtr portrait_;
    vm::ios::LabelPtr name_, type_, date_, time_;
};

}  // namespace plugin_10024
