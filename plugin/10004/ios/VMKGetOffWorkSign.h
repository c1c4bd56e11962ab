#pragma once

#include "ios/SignView.h"

namespace plugin_10004 {

// The sign view of the end of work (sign type 2).
class VMKGetOffWorkSign : public SignView {
public:
    VMKGetOffWorkSign() : SignView(Kind{2, false, false}) {}
    // The location watch: start and stop.
    void Appear();
    void Disappear();

protected:
    void startLocationWatch() override { Appear(); }
    void stopLocationWatch() override { Disappear(); }
};

}  // namespace plugin_10004
