#include "ios/VMKMyReceiveApprove.h"

#include "common/Portrait.h"
#include "common/approval/ApprovalRecord.h"
#include "host/ios/Record.h"
#include "host/ios/VMPlugin.h"

using namespace vm::ios;
namespace approval = vm::common::approval;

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
    date_ = Label::create(Rect{w - 110, 40, 95, 20});
    time_ = Label::create(Rect{w - 110, 60, 95, 20});
    for (auto& l : {date_, time_}) {
        l->setFont(systemFontOfSize(13));
        l->setTextColor(colors::gray());
        l->setTextAlignment(TextAlignment::Right);
    }
    addSubview(portrait_);
    for (auto& l : {name_, type_, date_, time_}) addSubview(l);
}

void VMKMyReceiveApprove::applyData(const vm::Json& row) {
    if (!portrait_) buildLabels();
    portrait_->setImage(VMPlugin::pluginImage("head.png"));
    portrait_->setImageWithURL(vm::common::userPortraitUrl(stringForKey(row, "proposerID")));
    name_->setText(stringForKey(row, "proposerName"));
    type_->setText(approval::leaveTypeLabel(objectForKey(row, "type"), vm::sim::Os::Ios));
    date_->setText(approval::timeOfKey(row, "submitTime", "%m月%d日"));
    time_->setText(approval::timeOfKey(row, "submitTime", "%H:%M"));
}

}  // namespace plugin_10024
