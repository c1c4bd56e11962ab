/*
 * Offers the four sign types as a grid of two by two buttons over a background image. Each button
 * keeps a maker for its own kind of sign view; a tap makes a new view and hands it to present,
 * which lays it over the controller's view.
 */
#include "ios/VMKWorkRegisterItem.h"

#include "common/attendance/AttendanceCodes.h"
#include "host/ios/Button.h"
#include "host/ios/ImageView.h"
#include "host/ios/VMPlugin.h"
#include "ios/VMKBusinessTripSign.h"
#include "ios/VMKGetOffWorkSign.h"
#include "ios/VMKOtherWorkSign.h"
#include "ios/VMKStartWorkSign.h"

using namespace vm::ios;
namespace attendance = vm::common::attendance;

namespace plugin_10004 {

void VMKWorkRegisterItem::initWithFrame(Rect frame) {
    setFrame(frame);
    auto background = ImageView::create(Rect{0, 0, frame.width, frame.height});
    background->setImage(VMPlugin::pluginImage("registerImg.png"));
    addSubview(background);
    using Make = std::shared_ptr<SignView> (*)();
    // The order must match kSignTypeLooks, since one index picks both the caption and the maker:
    // entry 0 is sign type 1.
    const Make makers[] = {
        [] { return std::shared_ptr<SignView>(std::make_shared<VMKStartWorkSign>()); },
        [] { return std::shared_ptr<SignView>(std::make_shared<VMKGetOffWorkSign>()); },
        [] { return std::shared_ptr<SignView>(std::make_shared<VMKOtherWorkSign>()); },
        [] { return std::shared_ptr<SignView>(std::make_shared<VMKBusinessTripSign>()); },
    };
    double cell = frame.width / 2;
    for (int i = 0; i < 4; ++i) {
        // The remainder picks the column and the quotient the row. With a width of 320 a cell is
        // 160, so button 3 sits at x 170, y 120 and is 140 wide.
        Rect place{cell * (i % 2) + 10, 100.0 * (i / 2) + 20, cell - 20, 60};
        auto button = Button::create(place);
        button->setTitle(attendance::kSignTypeLooks[i].text);
        button->setFont(boldSystemFontOfSize(24));
        button->setTitleColor(colorWithHexString("EEEEEE"));
        button->setImage(VMPlugin::pluginImage(attendance::kSignTypeLooks[i].icon));
        auto make = makers[i];
        button->addTarget([this, make] { present(make()); });
        auto glow = ImageView::create(Rect{0, 0, place.width, place.height});
        glow->setImage(VMPlugin::pluginImage("gaoliang.png"));
        glow->setHidden(true);
        button->addSubview(glow);
        addSubview(button);
    }
}

void VMKWorkRegisterItem::present(const std::shared_ptr<SignView>& view) {
    // Without a controller there is nothing to lay the view over, and the tap has no visible
    // effect.
    if (!viewController_) return;
    auto root = viewController_->view();
    root->addSubview(view);
    // This call builds the widgets and starts the location watch; until then the view is empty.
    view->initWithFrame(Rect{0, 0, viewController_->vmViewWidth(), viewController_->vmViewHeight() + 64});
}

}  // namespace plugin_10004
