#pragma once

#include "ios/SignView.h"

namespace plugin_10004 {

// The sign views whose location watch starts with Appear and stops with Disappear (sign
// types 2 to 4).
class AppearingSignView : public SignView {
public:
    using SignView::SignView;
    void Appear();
    void Disappear();

protected:
    void startLocationWatch() override { Appear(); }
    void stopLocationWatch() override { Disappear(); }
};

}  // namespace plugin_10004
