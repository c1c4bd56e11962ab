#pragma once

#include "host/ios/ImageView.h"
#include "host/ios/Label.h"
#include "host/sim/Json.h"

namespace plugin_10031 {

// The row of a received business trip request: the proposer's portrait and name, the copy-to
// mark after the name when the viewer is a copy-to person, the route, and the submit date and
// time.
class VMKMyReceiveBusinessApprove : public vm::ios::View {
public:
    explicit VMKMyReceiveBusinessApprove(vm::ios::Rect frame) : View(frame) {}
    virtual void applyData(const vm::Json& row);

protected:
    // The portrait's picture until the proposer's has loaded.
    virtual const char* placeholder() const { return "head.png"; }
    // The x right after the shown name, where the copy-to mark or the status stands.
    double afterName() const;
    vm::ios::ImageViewPtr mark_;

private:
    vm::ios::ImageViewPtr portrait_;
    vm::ios::LabelPtr name_, route_, date_, time_;
};

}  // namespace plugin_10031
