#pragma once

#include "ios/AppearingSignView.h"

namespace plugin_10004 {

// The sign view of other work (sign type 3).
class VMKOtherWorkSign : public AppearingSignView {
public:
    VMKOtherWorkSign() : AppearingSignView(Kind{3, false, false}) {}
};

}  // namespace plugin_10004
