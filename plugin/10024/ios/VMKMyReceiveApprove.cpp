/*
 * Draws a received leave request in its list card, with portrait, proposer, leave type and submit
 * time. applyData creates the views on its first call and only refills them afterwards.
 */
#include "ios/VMKMyReceiveApprove.h"

#include "common/approval/IosListRows.h"
#include "common/leave/LeaveTexts.h"
#include "host/ios/Record.h"
#include "host/ios/VMPlugin.h"

using namespace vm::ios;
namespace approval = vm::common::approval;
namespace leave = vm::common::leave;

namespace plugin_10024 {

void VMKMyReceiveApprove::buildLabels() {
    double w = frame().width;
    portrait_ = approval::addPortrait(*this);
    // With a card 300 wide the labels run from 75 to 185, which leaves 115 at the right for the
    // submit date and time.
    name_ = Label::create(Rect{75, 15, w - 190, 25});
    name_->setFont(boldSystemFontOfSize(16));
    type_ = Label::create(Rect{75, 48, w - 190, 25});
    type_->setFont(systemFontOfSize(15));
    type_->setTextColor(colors::darkGray());
    for (auto& l : {name_, type_}) addSubview(l);
    approval::addSubmitTimeLabels(*this, date_, time_);
}

void VMKMyReceiveApprove::applyData(const vm::Json& row) {
    // portrait_ is set at the start of buildLabels and so tells whether the views exist.
    if (!portrait_) buildLabels();
    approval::showPortrait(*portrait_, row, VMPlugin::pluginImage("head.png"));
    name_->setText(stringForKey(row, "proposerName"));
    type_->setText(leave::leaveTypeLabel(objectForKey(row, "type"), vm::sim::Os::Ios));
    approval::showSubmitTime(row, *date_, *time_);
}

}  // namespace plugin_10024
