/*
 * Draws a sent trip request: the first fill creates the labels, and later fills of the same view
 * only replace their content.
 */
#include "ios/VMKMySendBusinessApprove.h"

#include "common/approval/IosListRows.h"
#include "common/trip/TripTexts.h"
#include "host/ios/Record.h"

using namespace vm::ios;
namespace approval = vm::common::approval;

namespace plugin_10031 {

void VMKMySendBusinessApprove::applyData(const vm::Json& row) {
    double w = frame().width;
    if (!route_) {
        // In a row 320 wide the route spans 15 to 205 and the status 210 to 305, so a long route
        // can't run under the status.
        route_ = Label::create(Rect{15, 10, w - 130, 25});
        route_->setFont(boldSystemFontOfSize(17));
        status_ = Label::create(Rect{w - 110, 10, 95, 25});
        status_->setFont(systemFontOfSize(15));
        status_->setTextAlignment(TextAlignment::Right);
        reason_ = Label::create(Rect{15, 45, w - 130, 25});
        reason_->setFont(systemFontOfSize(14));
        reason_->setTextColor(colors::darkGray());
        for (auto& l : {route_, status_, reason_}) addSubview(l);
        approval::addSubmitTimeLabels(*this, date_, time_);
    }
    route_->setText(vm::common::trip::route(stringForKey(row, "starting"), stringForKey(row, "destination"),
                                            vm::sim::Os::Ios));
    checkStates(objectForKey(row, "businessstatus"));
    reason_->setText(stringForKey(row, "reason"));
    approval::showSubmitTime(row, *date_, *time_);
}

void VMKMySendBusinessApprove::checkStates(const vm::Json& status) {
    // The label exists only after the first applyData; a call before that changes nothing.
    if (status_) approval::showStatus(*status_, status);
}

}  // namespace plugin_10031
