#pragma once

#include "ios/ScheduleCodePicker.h"

namespace plugin_10003 {

// The wheel of the priority below iOS 8.
class VMKEmergentPicker : public ScheduleCodePicker {
public:
    VMKEmergentPicker();
};

}  // namespace plugin_10003
