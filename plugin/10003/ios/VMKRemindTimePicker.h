#pragma once

#include "ios/ScheduleCodePicker.h"

namespace plugin_10003 {

// The wheel of the reminder time below iOS 8.
class VMKRemindTimePicker : public ScheduleCodePicker {
public:
    VMKRemindTimePicker();
};

}  // namespace plugin_10003
