/*
 * The wheel takes its rows and record key from kRemindWay and inherits the storing.
 */
#include "ios/VMKRemindWayPicker.h"

namespace plugin_10003 {

VMKRemindWayPicker::VMKRemindWayPicker() : ScheduleCodePicker(kRemindWay) {}

}  // namespace plugin_10003
