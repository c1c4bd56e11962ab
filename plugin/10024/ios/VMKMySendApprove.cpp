/*
 * Fills one row of the list of sent requests from its JSON record. The first applyData builds the
 * labels and the later ones only replace their texts, so one row view can take record after
 * record.
 */
#include "ios/VMKMySendApprove.h"

#include "common/approval/IosListRows.h"
#include "common/leave/LeaveTexts.h"
#include "host/ios/Record.h"

using namespace vm::ios;
namespace approval = vm::common::approval;
namespace leave = vm::common::leave;

namespace plugin_10024 {

void VMKMySendApprove::applyData(const vm::Json& row) {
    double w = frame().width;
    // title_ stands for the whole set, since all five labels are made in this one block. Their
    // places follow the frame width at the first call.
    if (!title_) {
        title_ = Label::create(Rect{15, 10, w - 130, 25});
        title_->setFont(boldSystemFontOfSize(17));
        status_ = Label::create(Rect{w - 110, 10, 95, 25});
        status_->setFont(systemFontOfSize(15));
        status_->setTextAlignment(TextAlignment::Right);
        reason_ = Label::create(Rect{15, 40, w - 130, 40});
        reason_->setFont(systemFontOfSize(14));
        reason_->setTextColor(colors::darkGray());
        reason_->setNumberOfLines(2);
        for (auto& l : {title_, status_, reason_}) addSubview(l);
        approval::addSubmitTimeLabels(*this, date_, time_);
    }
    vm::Json code = objectForKey(row, "applystatus");
    title_->setText(leave::leaveTypeLabel(objectForKey(row, "type"), vm::sim::Os::Ios));
    approval::showStatus(*status_, code);
    reason_->setText(stringForKey(row, "reason"));
    approval::showSubmitTime(row, *date_, *time_);
}

}  // namespace plugin_10024
