#pragma once

#include "ios/VMKMyReceiveApprove.h"

namespace plugin_10024 {

// The row of an archived request: as a received row, with the status in its colour when the
// request is in approval, approved or not approved and the viewer was an approver.
class VMKPigeonholeApprove : public VMKMyReceiveApprove {
public:
    explicit VMKPigeonholeApprove(vm::ios::Rect frame) : VMKMyReceiveApprove(frame) {}
    void applyData(const vm::Json& row) override;

private:
    vm::ios::LabelPtr status_;
};

}  // namespace plugin_10024
