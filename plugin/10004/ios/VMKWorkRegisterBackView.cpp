/*
 * Lays out a start-of-work form and fills in its address from the host's current location, once
 * when built and again on each tap of the refresh button.
 */
#include "ios/VMKWorkRegisterBackView.h"

#include "common/DateFormat.h"
#include "common/ios/FormRows.h"
#include "common/ios/PlaceText.h"
#include "host/ios/AppDelegate.h"
#include "host/ios/Button.h"
#include "host/ios/CompanyModel.h"

using namespace vm::ios;

namespace plugin_10004 {

void VMKWorkRegisterBackView::initWithFrame(Rect frame) {
    setFrame(frame);
    vm::common::addLabel(*this, Rect{20, 20, 200, 30}, "上班")->setFont(boldSystemFontOfSize(20));
    // Date and time are formatted once, while building, and do not advance afterwards.
    vm::common::addLabel(*this, Rect{20, 60, 120, 24}, vm::common::formatNow("%Y-%m-%d"));
    vm::common::addLabel(*this, Rect{150, 60, 120, 24}, vm::common::formatNow("%H:%M:%S"));
    address_ = vm::common::addLabel(*this, Rect{20, 90, 280, 44}, "");
    address_->setNumberOfLines(0);
    vm::common::addLabel(*this, Rect{20, 144, 60, 24}, "备注：");
    remark_ = TextField::create(Rect{80, 144, 220, 30});
    remark_->setBorder(1, colors::lightGray());
    addSubview(remark_);
    auto refresh = Button::create(Rect{20, 190, 120, 40});
    refresh->setTitle("刷新位置");
    refresh->addTarget([this] { refreshLocation(); });
    addSubview(refresh);
    auto confirm = Button::create(Rect{160, 190, 120, 40});
    confirm->setTitle("确认打卡");
    addSubview(confirm);
    // Must follow the creation of address_, which refreshLocation writes to.
    refreshLocation();
}

void VMKWorkRegisterBackView::refreshLocation() {
    // The text is set before the geocoding is requested, so what that request brings shows only at
    // the next refresh.
    address_->setText(vm::common::placeText(CompanyModel::sharedModel().getCurrentLocation()));
    AppDelegate::shared().getReverseGeocoder();
}

}  // namespace plugin_10004
