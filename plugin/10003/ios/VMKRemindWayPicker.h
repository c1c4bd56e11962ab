#pragma once

#include "ios/ScheduleCodePicker.h"

namespace plugin_10003 {

// The wheel of the reminder way below iOS 8.
class VMKRemindWayPicker : public ScheduleCodePicker {
public:
    VMKRemindWayPicker();
};

}  // namespace plugin_10003
