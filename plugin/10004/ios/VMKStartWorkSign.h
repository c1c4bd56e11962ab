#pragma once

#include "ios/SignView.h"

namespace plugin_10004 {

// The sign view of the start of work (sign type 1).
class VMKStartWorkSign : public SignView {
public:
    VMKStartWorkSign() : SignView(Kind{1, true, true}) {}
    // The location watch: start and stop.
    void viewWillAppear();
    void viewWillDisappear();

protected:
    void startLocationWatch() override { viewWillAppear(); }
    void stopLocationWatch() override { viewWillDisappear(); }
};

}  // namespace plugin_10004
