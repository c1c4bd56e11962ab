#pragma once

#include "host/ios/Label.h"
#include "host/sim/Json.h"

namespace plugin_10034 {

// The row of an open project: the name and "已完成" with the progress, the date range and the
// place, and the latest note with its time.
class VMKMineProject : public vm::ios::View {
public:
    explicit VMKMineProject(vm::ios::Rect frame) : View(frame) {}
    void applyData(const vm::Json& row);

    static constexpr double kHeight = 90;

private:
    vm::ios::LabelPtr name_, done_, percent_, range_, place_, note_, noteTime_;
};

}  // namespace plugin_10034
