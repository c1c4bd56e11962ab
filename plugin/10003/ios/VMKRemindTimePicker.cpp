/*
 * The rows and the record key both come from kRemindTime; storing is inherited.
 */
#include "ios/VMKRemindTimePicker.h"

namespace plugin_10003 {

VMKRemindTimePicker::VMKRemindTimePicker() : ScheduleCodePicker(kRemindTime) {}

}  // namespace plugin_10003
