#pragma once

#include "host/ios/Label.h"
#include "host/sim/Json.h"

namespace plugin_10034 {

// The row of an archived project: the name and "完成", the date range and the place.
class VMKPigeonhole : public vm::ios::View {
public:
    explicit VMKPigeonhole(vm::ios::Rect frame) : View(frame) {}
    void applyData(const vm::Json& row);

    static constexpr double kHeight = 70;

private:
    vm::ios::LabelPtr name_, done_, range_, place_;
};

}  // namespace plugin_10034
