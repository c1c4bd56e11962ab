#pragma once

#include "host/ios/View.h"

namespace plugin_10004 {

// The sign button "打卡" that floats over the attendance list: the image "backColor.png"
// behind the icon "sign.png" and the label. The list gives it its tap handler.
class VMKWorkSignItem : public vm::ios::View {
public:
    void initWithFrame(vm::ios::Rect frame);
};

}  // namespace plugin_10004
