#pragma once

#include "ios/VMKMyReceiveProjectApprove.h"

namespace plugin_10037 {

// The row of an archived application: as a received row without the copy-to mark, with the
// status when the application is in approval, passed or refused.
class VMKPigeonholeProjectApprove : public VMKMyReceiveProjectApprove {
public:
    VMKPigeonholeProjectApprove(vm::ios::Rect frame, const RowImages* images)
        : VMKMyReceiveProjectApprove(frame, images, "manHead.png") {}
    void applyData(const vm::Json& row) override;

private:
    vm::ios::LabelPtr status_;
};

}  // namespace plugin_10037
