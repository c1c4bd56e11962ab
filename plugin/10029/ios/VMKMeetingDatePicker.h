#pragma once

#include "common/meeting/IosMinutesDatePicker.h"

namespace plugin_10029 {

// The date or time picker of the form below iOS 8: Done stores the moment as "time" and
// redraws the form's date row.
class VMKMeetingDatePicker : public vm::common::meeting::IosMinutesDatePicker {};

}  // namespace plugin_10029
