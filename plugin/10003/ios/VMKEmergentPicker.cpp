/*
 * Ties the shared wheel to kPriority, the source of its rows and record key.
 */
#include "ios/VMKEmergentPicker.h"

namespace plugin_10003 {

VMKEmergentPicker::VMKEmergentPicker() : ScheduleCodePicker(kPriority) {}

}  // namespace plugin_10003
