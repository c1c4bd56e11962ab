/*
 * With kRepeat as its field, the inherited wheel shows and stores that field's codes.
 */
#include "ios/VMKRepeatPicker.h"

namespace plugin_10003 {

VMKRepeatPicker::VMKRepeatPicker() : ScheduleCodePicker(kRepeat) {}

}  // namespace plugin_10003
