#include "ios/VMKMyAttendanceRecordItem.h"

#include "common/DateFormat.h"
#include "common/attendance/AttendanceCodes.h"
#include "common/attendance/IosRecordRow.h"
#include "host/ios/Record.h"
#include "host/ios/VMPlugin.h"

using namespace vm::ios;
namespace attendance = vm::common::attendance;

namespace plugin_10004 {

void VMKMyAttendanceRecordItem::applyData(const vm::Json& record) {
    if (!attendance::hasIosRecordRow(*this)) attendance::buildIosRecordRow(*this, VMPlugin::pluginImage("message.png"), 2);
    // A sign-in of today's month and day (the year is not compared) shows its type darker.
    long long time = integerForKey(record, "Time");
    bool today = vm::common::formatTime(time, "%m-%d") == vm::common::formatNow("%m-%d");
    Color colour = today ? colors::darkGray() : colorWithHexString(attendance::kLightGrey);
    attendance::fillIosRecordRow(*this, record, colour);
}

}  // namespace plugin_10004
