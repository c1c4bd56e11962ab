#pragma once

#include "host/ios/Geometry.h"

namespace vm::ios {

// The host application object's location service. Each call returns at once; when the fix
// ends the host updates the current location record and posts "user_location_changed".
class AppDelegate {
public:
    static AppDelegate& shared();
    void requestLocationAddress();
    void getReverseGeocoder();
    // A map picture of the last fix; null while there is none.
    ImagePtr getStaticMapImage();
};

}  // namespace vm::ios
