#pragma once

#include "ios/VMKMyReceiveBusinessApprove.h"

namespace plugin_10031 {

// The row of an archived business trip request: as a received row, without the copy-to mark,
// and with the status in its colour after the name when the request is in approval, approved
// or not approved and the viewer was an approver.
class VMKPigeonholeBusinessApprove : public VMKMyReceiveBusinessApprove {
public:
    explicit VMKPigeonholeBusinessApprove(vm::ios::Rect frame) : VMKMyReceiveBusinessApprove(frame) {}
    void applyData(const vm::Json& row) override;

protected:
    const char* placeholder() const override { return "manHead.png"; }

private:
    vm::ios::LabelPtr status_;
};

}  // namespace plugin_10031
