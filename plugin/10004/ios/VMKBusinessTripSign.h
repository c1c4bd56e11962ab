#pragma once

#include "ios/SignView.h"

namespace plugin_10004 {

// The sign view of a business trip (sign type 4).
class VMKBusinessTripSign : public SignView {
public:
    VMKBusinessTripSign() : SignView(Kind{4, true, false}) {}
    // The location watch: start and stop.
    void Appear();
    void Disappear();

protected:
    void startLocationWatch() override { Appear(); }
    void stopLocationWatch() override { Disappear(); }
};

}  // namespace plugin_10004
