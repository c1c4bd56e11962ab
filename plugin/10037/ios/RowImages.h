#pragma once

#include "host/ios/Geometry.h"

namespace plugin_10037 {

// The plugin images the list fetches once and its rows share.
struct RowImages {
    vm::ios::ImagePtr copyToMark;   // "at.png"
    vm::ios::ImagePtr clock;        // "timeClock.png"
    vm::ios::ImagePtr address;      // "address.png"
};

}  // namespace plugin_10037
