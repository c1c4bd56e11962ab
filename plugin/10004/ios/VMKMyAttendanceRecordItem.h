#pragma once

#include "host/ios/View.h"
#include "host/sim/Json.h"

namespace plugin_10004 {

// The row of the tab "我的考勤": one of the user's own sign-ins. The list builds the timeline
// column into it; applyData builds the labels on its first call and refills them on every call.
class VMKMyAttendanceRecordItem : public vm::ios::View {
public:
    void initWithFrame(vm::ios::Rect frame) { setFrame(frame); }
    void applyData(const vm::Json& record);
};

}  // namespace plugin_10004
