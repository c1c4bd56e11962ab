/*
 * Draws a received trip request in a row view that can be filled repeatedly. The first fill
 * creates the subviews; every fill replaces their content and then moves the copy-to mark, whose
 * place depends on the name just set.
 */
#include "ios/VMKMyReceiveBusinessApprove.h"

#include <algorithm>

#include "common/approval/ApprovalRecord.h"
#include "common/approval/IosListRows.h"
#include "common/trip/TripTexts.h"
#include "host/ios/Record.h"
#include "host/ios/VMPlugin.h"
#include "host/ui/TextMetric.h"

using namespace vm::ios;
namespace approval = vm::common::approval;

namespace plugin_10031 {

void VMKMyReceiveBusinessApprove::applyData(const vm::Json& row) {
    double w = frame().width;
    if (!name_) {
        portrait_ = approval::addPortrait(*this);
        name_ = Label::create(Rect{75, 15, w - 190, 25});
        name_->setFont(boldSystemFontOfSize(16));
        route_ = Label::create(Rect{75, 48, w - 190, 25});
        route_->setFont(systemFontOfSize(15));
        route_->setTextColor(colors::darkGray());
        for (auto& l : {name_, route_}) addSubview(l);
        mark_ = ImageView::create(Rect{0, 20, 15, 15});
        mark_->setImage(VMPlugin::pluginImage("at.png"));
        addSubview(mark_);
        approval::addSubmitTimeLabels(*this, date_, time_);
    }
    approval::showPortrait(*portrait_, row, VMPlugin::pluginImage(placeholder()));
    name_->setText(stringForKey(row, "proposerName"));
    route_->setText(vm::common::trip::route(stringForKey(row, "starting"), stringForKey(row, "destination"),
                                            vm::sim::Os::Ios));
    approval::showSubmitTime(row, *date_, *time_);
    Rect m = mark_->frame();
    mark_->setFrame(Rect{afterName(), m.y, m.width, m.height});
    mark_->setHidden(!approval::isCopyToPerson(objectForKey(row, "personType")));
}

// The text width is capped at the label's, so a long name can't push the mark further right. In a
// row 320 wide the label is 130 wide: a name measuring 48 gives 75 + 48 + 5 = 128, one measuring
// 200 gives 75 + 130 + 5 = 210.
double VMKMyReceiveBusinessApprove::afterName() const {
    Rect n = name_->frame();
    return n.x + std::min(vm::ui::textWidth(name_->text(), name_->font()), n.width) + 5;
}

}  // namespace plugin_10031
