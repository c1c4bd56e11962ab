#pragma once

#include "ios/SignView.h"

namespace plugin_10004 {

// The sign view of other work (sign type 3).
class VMKOtherWorkSign : public SignView {
public:
    VMKOtherWorkSign() : SignView(Kind{3, false, false}) {}
    // The location watch: start and stop.
    void Appear();
    void Disappear();

protected:
    void startLocationWatch() override { Appear(); }
    void stopLocationWatch() override { Disappear(); }
};

}  // namespace plugin_10004
