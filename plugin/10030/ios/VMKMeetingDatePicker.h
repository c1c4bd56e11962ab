#pragma once

#include "common/meeting/IosMinutesDatePicker.h"

namespace plugin_10030 {

// The date or time picker of the draft form below iOS 8: Done stores the moment as "time"
// and redraws the draft form's date row.
class VMKMeetingDatePicker : public vm::common::meeting::IosMinutesDatePicker {};

}  // namespace plugin_10030
