/*
 * Shows one employee's sign-in as a list row. The first applyData call creates the portrait and
 * labels, and every call then fills them from the record it is given, so one row object can serve
 * several records in turn.
 */
#include "ios/VMKEmployeeAttendanceRecordItem.h"

#include "common/DateFormat.h"
#include "common/Portrait.h"
#include "common/attendance/AttendanceCodes.h"
#include "common/ios/FormRows.h"
#include "host/ios/Record.h"

using namespace vm::ios;
namespace attendance = vm::common::attendance;

namespace plugin_10004 {

namespace {
LabelPtr addLabel(View& into, Rect frame, double size, TextAlignment alignment = TextAlignment::Left) {
    auto label = vm::common::addLabel(into, frame, "", size);
    label->setTextAlignment(alignment);
    return label;
}
}  // namespace

void VMKEmployeeAttendanceRecordItem::applyData(const vm::Json& record) {
    // portrait_ doubles as the mark that the widgets exist. Without this check each refill would
    // stack another set of labels on the old ones.
    if (!portrait_) {
        portrait_ = ImageView::create(Rect{10, 7, 50, 50});
        portrait_->setCornerRadius(25);
        addSubview(portrait_);
        name_ = addLabel(*this, Rect{70, 8, 150, 20}, 15);
        address_ = addLabel(*this, Rect{70, 30, 150, 30}, 13);
        address_->setNumberOfLines(2);
        address_->setTextColor(colors::darkGray());
        signType_ = addLabel(*this, Rect{230, 6, 80, 18}, 13, TextAlignment::Right);
        date_ = addLabel(*this, Rect{230, 24, 80, 18}, 12, TextAlignment::Right);
        time_ = addLabel(*this, Rect{230, 42, 80, 18}, 12, TextAlignment::Right);
    }
    // The key is "userId" here but "userid" in VMKEmployeeListRecordItem, so the two rows cannot
    // swap records.
    portrait_->setImageWithURL(vm::common::userPortraitUrl(stringForKey(record, "userId")));
    name_->setText(stringForKey(record, "username"));
    address_->setText(stringForKey(record, "address"));
    if (auto text = attendance::signTypeText(objectForKey(record, "workType"))) signType_->setText(*text);
    if (attendance::isRatedStatus(attendance::statusCode(objectForKey(record, "status"))))
        signType_->setTextColor(colorWithHexString(attendance::kGreen));
    long long time = integerForKey(record, "Time");
    // Year and seconds are left out: a sign-in at 18:05:40 shows as 18:05.
    date_->setText(vm::common::formatTime(time, "%m月%d日"));
    time_->setText(vm::common::formatTime(time, "%H:%M"));
}

}  // namespace plugin_10004
