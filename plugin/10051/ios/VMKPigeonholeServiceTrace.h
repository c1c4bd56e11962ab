#pragma once

#include "ios/VMKMyReceiveServiceTrace.h"

namespace plugin_10051 {

// The row of an archived trace: as a received row, in the archived tab's status colours and
// never with the copy-to mark.
class VMKPigeonholeServiceTrace : public VMKMyReceiveServiceTrace {
public:
    explicit VMKPigeonholeServiceTrace(vm::ios::Rect frame) : VMKMyReceiveServiceTrace(frame) {}

protected:
    int tab() const override { return 2; }
    bool showsCopyToMark() const override { return false; }
};

}  // namespace plugin_10051
