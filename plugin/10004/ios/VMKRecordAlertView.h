#pragma once

#include "host/ios/AlertView.h"

namespace plugin_10004 {

// A notice of a successful start-of-work sign-in that no screen shows.
class VMKRecordAlertView : public vm::ios::AlertView {
public:
    VMKRecordAlertView() : AlertView("提示", "上班打卡成功", {"确定"}) {}
};

}  // namespace plugin_10004
