#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/android/Activity.h"
#include "host/android/ColumnView.h"
#include "host/ios/VMViewController.h"
#include "host/sim/Clock.h"
#include "host/testing/Session.h"
#include "host/ui/Widget.h"

namespace vm::harness {

constexpr const char* kAttendance = "companyattendancerecord";

// Seconds of a local moment of March 2015, in the sessions' time zone (also when no session
// has been made yet).
inline long long march(int day, int hour, int minute) {
    setTimeZone("CST-8");
    return sim::fromLocal(2015, 3, day, hour, minute, 0);
}

}  // namespace vm::harness
