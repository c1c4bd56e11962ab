#pragma once

#include "host/ios/Label.h"
#include "host/ios/TextInput.h"

namespace plugin_10004 {

// An older start-of-work clock-in view that no screen creates: the caption "上班", the current
// date and time, the address of the host's current location record (city, district, address
// and subaddress joined), a remark field and the buttons "刷新位置" and "确认打卡".
class VMKWorkRegisterBackView : public vm::ios::View {
public:
    void initWithFrame(vm::ios::Rect frame);
    // Reads the current location record and asks for a reverse geocoding.
    void refreshLocation();

private:
    vm::ios::LabelPtr address_;
    vm::ios::TextFieldPtr remark_;
};

}  // namespace plugin_10004
