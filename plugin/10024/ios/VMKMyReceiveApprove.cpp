#include "ios/VMKMyReceiveApprove.h"

#include "common/Portrait.h"
#include "common/approval/ApprovalRecord.h"
#include "common/approval/IosSubmitTime.h"
#include "common/leave/LeaveTexts.h"
#include "host/ios/Record.h"
#include "host/ios/VMPlugin.h"

using namespace vm::ios;
namespace approval = vm::common::approval;
namespace leave = vm::common::leave;

namespace plugin_10024 {

void VMKMyReceiveApprove::buildLabels() {
    double w = frame().width;
    portrait_ = ImageView::create(Rect{15, 20, 49, 49});
    portrait_->setCornerRadius(24.5);
    name_ = Label::create(Rect{75, 15, w - 190, 25});
    name_->setFont(boldSystemFontOfSize(16));
    type_ = Label::create(Rect{75, 48, w - 190, 25});
    type_->setFont(systemFontOfSize(15));
    type_->setTextColor(colors::darkGray());
    addSubview(portrait_);
    for (auto& l : {name_, type_}) addSubview(l);
    approval::addSubmitTimeLabels(*this, date_, time_);
}

void VMKMyReceiveApprove::applyData(const vm::Json& row) {
    if (!portrait_) buildLabels();
    portrait_->setImage(VMPlugin::pluginImage("head.png"));
    portrait_->setImageWithURL(vm::common::userPortraitUrl(stringForKey(row, "proposerID")));
    name_->setText(stringForKey(row, "proposerName"));
    type_->setText(leave::leaveTypeLabel(objectForKey(row, "type"), vm::sim::Os::Ios));
    approval::showSubmitTime(row, *date_, *time_);
}

}  // namespace plugin_10024
