#pragma once

#include "ios/ScheduleCodePicker.h"

namespace plugin_10003 {

// The wheel of the repeat rule below iOS 8.
class VMKRepeatPicker : public ScheduleCodePicker {
public:
    VMKRepeatPicker();
};

}  // namespace plugin_10003
