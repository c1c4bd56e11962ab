/*
 * Fills one list row from a trace record. applyData is the entry: its first call builds the labels
 * and images, and each call then rewrites their texts, colours and visibility. The status goes
 * through checkStates, which asks rowStatus with the number from the virtual tab(), so a derived
 * row changes the colours and the copy-to mark while the layout stays here.
 */
#include "ios/VMKMyReceiveServiceTrace.h"

#include "common/Portrait.h"
#include "common/approval/ApprovalRecord.h"
#include "common/approval/IosListRows.h"
#include "common/ios/FormRows.h"
#include "common/servicetrace/TraceTexts.h"
#include "host/ios/CompanyModel.h"
#include "host/ios/Record.h"
#include "host/ios/VMPlugin.h"

using namespace vm::ios;
namespace common = vm::common;
namespace trace = vm::common::servicetrace;

namespace plugin_10051 {

namespace {
// A caption naming the signed-in user is dark, any other light.
Color captionColour(const vm::Json& userId, const std::string& self) {
    static const Color dark = colorWithHexString("333333");
    static const Color light = colorWithHexString("999999");
    // A null id gives the light colour without being turned into text.
    return !isObjectNull(userId) && stringValue(userId) == self ? dark : light;
}
}  // namespace

void VMKMyReceiveServiceTrace::buildLabels() {
    const double w = frame().width;
    self_ = stringForKey(CompanyModel::sharedModel().getLoginInfo(), "userid");
    portrait_ = ImageView::create(Rect{15, 15, 49, 49});
    // Half of the 49 point side, which makes the portrait a circle.
    portrait_->setCornerRadius(24.5);
    addSubview(portrait_);
    // The first line is laid out from the right edge: at a width of 320 the title ends at 185, the
    // mark takes 190 to 205 and the status 210 to 305.
    title_ = common::addLabel(*this, Rect{75, 8, w - 210, 22}, "", boldSystemFontOfSize(16));
    mark_ = ImageView::create(Rect{w - 130, 12, 15, 15});
    mark_->setImage(VMPlugin::pluginImage("at.png"));
    addSubview(mark_);
    status_ = common::addLabel(*this, Rect{w - 110, 8, 95, 22}, "", 15);
    status_->setTextAlignment(TextAlignment::Right);
    name_ = common::addLabel(*this, Rect{75, 32, w - 190, 20}, "", 14);
    process_ = common::addLabel(*this, Rect{75, 55, w - 190, 20}, "", 14);
    process_->setTextColor(colorWithHexString("666666"));
    manager_ = common::addLabel(*this, Rect{75, 80, 115, 20}, "", 13);
    handler_ = common::addLabel(*this, Rect{195, 80, w - 205, 20}, "", 13);
    common::approval::addSubmitTimeLabels(*this, date_, time_);
}

void VMKMyReceiveServiceTrace::applyData(const vm::Json& dict) {
    // portrait_ doubles as the sign that the row is built, so the subviews are added once.
    if (!portrait_) buildLabels();
    // The stock picture replaces the portrait of the record shown before, ahead of the new one's
    // address being set.
    portrait_->setImage(VMPlugin::pluginImage("head.png"));
    portrait_->setImageWithURL(common::userPortraitUrl(stringForKey(dict, "proposer")));
    title_->setText(stringForKey(dict, "title"));
    checkStates(objectForKey(dict, "serviceTrackerstatus"));
    mark_->setHidden(!showsCopyToMark() || common::approval::codeText(objectForKey(dict, "personalType")) != "2");
    name_->setText(stringForKey(dict, "proposerName"));
    process_->setText(stringForKey(dict, "serviceprocess"));
    manager_->setText("负责人：" + stringForKey(dict, "mainUserName"));
    manager_->setTextColor(captionColour(objectForKey(dict, "mainUser"), self_));
    vm::Json handler = objectForKey(dict, "disposename");
    handler_->setText(isObjectNull(handler) ? std::string() : "经办人：" + stringValue(handler));
    handler_->setTextColor(captionColour(objectForKey(dict, "dispose"), self_));
    common::approval::showSubmitTime(dict, *date_, *time_);
}

void VMKMyReceiveServiceTrace::checkStates(const vm::Json& code) {
    trace::StatusText status = trace::rowStatus(tab(), code, vm::sim::Os::Ios);
    status_->setText(status.label);
    if (!status.colour.empty()) status_->setTextColor(colorWithHexString(status.colour));
}

}  // namespace plugin_10051
