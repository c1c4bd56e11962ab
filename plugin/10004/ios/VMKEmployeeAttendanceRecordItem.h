#pragma once

#include "host/ios/ImageView.h"
#include "host/ios/Label.h"
#include "host/sim/Json.h"

namespace plugin_10004 {

// The row of the tab "员工考勤": the signer's portrait, name and address, the sign type (green
// for a rated sign-in) and the date and time.
class VMKEmployeeAttendanceRecordItem : public vm::ios::View {
public:
    void initWithFrame(vm::ios::Rect frame) { setFrame(frame); }
    void applyData(const vm::Json& record);

private:
    vm::ios::ImageViewPtr portrait_;
    vm::ios::LabelPtr name_, address_, signType_, date_, time_;
};

}  // namespace plugin_10004
