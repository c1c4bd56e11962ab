/*
 * Shows one received application as a list row. The first applyData builds the subviews and later
 * calls just refill them, so a reused row doesn't gather duplicates.
 */
#include "ios/VMKMyReceiveProjectApprove.h"

#include "common/approval/ApprovalRecord.h"
#include "common/approval/IosListRows.h"
#include "host/ios/Record.h"
#include "host/ios/VMPlugin.h"

using namespace vm::ios;
namespace approval = vm::common::approval;

namespace plugin_10037 {

void VMKMyReceiveProjectApprove::build() {
    double w = frame().width;
    portrait_ = approval::addPortrait(*this);
    // At a width of 320 the name ends at 185 and the mark starts at 190, so they don't overlap.
    name_ = Label::create(Rect{75, 15, w - 210, 25});
    name_->setFont(boldSystemFontOfSize(16));
    mark_ = ImageView::create(Rect{w - 130, 20, 15, 15});
    mark_->setImage(images_ ? images_->copyToMark : nullptr);
    mark_->setHidden(true);
    proposer_ = Label::create(Rect{75, 48, w - 190, 25});
    proposer_->setFont(systemFontOfSize(15));
    proposer_->setTextColor(colors::darkGray());
    addSubview(name_);
    addSubview(mark_);
    addSubview(proposer_);
    approval::addSubmitTimeLabels(*this, date_, time_);
}

void VMKMyReceiveProjectApprove::applyData(const vm::Json& row) {
    // portrait_ is null until build has run, so it doubles as the sign that the other views exist.
    if (!portrait_) build();
    approval::showPortrait(*portrait_, row, VMPlugin::pluginImage(placeholder_), "proposer");
    name_->setText(stringForKey(row, "eventName"));
    // Set for each record, as a reused row may still show the mark of the previous one.
    mark_->setHidden(!approval::isCopyToPerson(objectForKey(row, "personalType")));
    proposer_->setText(stringForKey(row, "proposerName"));
    approval::showSubmitTime(row, *date_, *time_);
}

}  // namespace plugin_10037
