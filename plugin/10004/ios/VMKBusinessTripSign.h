#pragma once

#include "ios/AppearingSignView.h"

namespace plugin_10004 {

// The sign view of a business trip (sign type 4).
class VMKBusinessTripSign : public AppearingSignView {
public:
    VMKBusinessTripSign() : AppearingSignView(Kind{4, true, false}) {}
};

}  // namespace plugin_10004
