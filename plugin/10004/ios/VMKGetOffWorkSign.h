#pragma once

#include "ios/AppearingSignView.h"

namespace plugin_10004 {

// The sign view of the end of work (sign type 2).
class VMKGetOffWorkSign : public AppearingSignView {
public:
    VMKGetOffWorkSign() : AppearingSignView(Kind{2, false, false}) {}
};

}  // namespace plugin_10004
