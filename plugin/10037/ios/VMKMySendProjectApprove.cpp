/*
 * Draws one row of the sent applications from its JSON record. applyData is the way in: it builds
 * the labels on the first call, then overwrites their texts on this and later calls, so one row
 * object can show different records in turn. The status goes through checkStates, which can also
 * be called alone to change just that label.
 */
#include "ios/VMKMySendProjectApprove.h"

#include "common/DateFormat.h"
#include "common/approval/ApprovalRecord.h"
#include "common/approval/IosListRows.h"
#include "host/ios/Record.h"

using namespace vm::ios;
namespace approval = vm::common::approval;

namespace plugin_10037 {

namespace {
// A planned date as the row shows it: "%Y/%m/%d" without the century ("07/03/05"); empty for
// a missing or null one.
std::string shortDate(const vm::Json& row, const char* key) {
    // A missing or null date comes back empty and skips the cut; "2007/03/05" loses its first two
    // characters.
    std::string full = approval::timeOfKey(row, key, "%Y/%m/%d");
    return full.empty() ? full : vm::common::cut(full, 3, 8);
}
}  // namespace

void VMKMySendProjectApprove::build() {
    double w = frame().width;
    name_ = Label::create(Rect{15, 10, w - 130, 25});
    name_->setFont(boldSystemFontOfSize(17));
    status_ = Label::create(Rect{w - 110, 10, 95, 25});
    status_->setFont(systemFontOfSize(15));
    status_->setTextAlignment(TextAlignment::Right);
    auto clock = ImageView::create(Rect{15, 48, 14, 14});
    // Without an image set the icon keeps its place but has no picture.
    clock->setImage(images_ ? images_->clock : nullptr);
    start_ = Label::create(Rect{32, 45, 80, 20});
    end_ = Label::create(Rect{112, 45, 70, 20});
    auto pin = ImageView::create(Rect{15, 68, 14, 14});
    pin->setImage(images_ ? images_->address : nullptr);
    address_ = Label::create(Rect{32, 65, w - 150, 20});
    for (auto& l : {start_, end_, address_}) {
        l->setFont(systemFontOfSize(13));
        l->setTextColor(colors::darkGray());
    }
    addSubview(name_);
    addSubview(status_);
    addSubview(clock);
    addSubview(start_);
    addSubview(end_);
    addSubview(pin);
    addSubview(address_);
    // Makes date_ and time_, which applyData dereferences without a test.
    approval::addSubmitTimeLabels(*this, date_, time_);
}

void VMKMySendProjectApprove::applyData(const vm::Json& row) {
    // name_ stands for the whole set of labels, since build creates them together.
    if (!name_) build();
    name_->setText(stringForKey(row, "eventName"));
    checkStates(objectForKey(row, "eventStatus"));
    std::string start = shortDate(row, "eventStart");
    // The dash belongs to the start, so a row without a start date shows its end date alone.
    start_->setText(start.empty() ? start : start + " - ");
    end_->setText(shortDate(row, "eventEnd"));
    address_->setText(stringForKey(row, "address"));
    approval::showSubmitTime(row, *date_, *time_);
}

void VMKMySendProjectApprove::checkStates(const vm::Json& code) {
    // This can be called before the first applyData, when there is no label yet.
    if (status_) approval::showStatus(*status_, code);
}

}  // namespace plugin_10037
