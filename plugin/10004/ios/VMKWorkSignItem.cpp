/*
 * Builds the sign button in one pass from three layers, with the back picture added first so that
 * the icon and caption lie over it. The icon is centred by the frame's width, while the vertical
 * places are fixed: the caption ends at 36 + 18 = 54.
 */
#include "ios/VMKWorkSignItem.h"

#include "host/ios/ImageView.h"
#include "host/ios/Label.h"
#include "host/ios/VMPlugin.h"

using namespace vm::ios;

namespace plugin_10004 {

void VMKWorkSignItem::initWithFrame(Rect frame) {
    setFrame(frame);
    auto back = ImageView::create(Rect{0, 0, frame.width, frame.height});
    back->setImage(VMPlugin::pluginImage("backColor.png"));
    addSubview(back);
    auto icon = ImageView::create(Rect{(frame.width - 24) / 2, 8, 24, 24});
    icon->setImage(VMPlugin::pluginImage("sign.png"));
    addSubview(icon);
    auto label = Label::create(Rect{0, 36, frame.width, 18});
    label->setText("打卡");
    label->setFont(systemFontOfSize(12));
    label->setTextColor(colorWithHexString("EEEEEE"));
    label->setTextAlignment(TextAlignment::Center);
    addSubview(label);
}

}  // namespace plugin_10004
