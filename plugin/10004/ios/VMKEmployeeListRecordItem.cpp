/*
 * Shows one employee's working day as a list row. The first applyData call creates the widgets and
 * every call refills them; timeOfDay turns the start and end values into text, and tint colours
 * them by their status codes.
 */
#include "ios/VMKEmployeeListRecordItem.h"

#include "common/DateFormat.h"
#include "common/Portrait.h"
#include "common/attendance/AttendanceCodes.h"
#include "common/ios/FormRows.h"
#include "host/ios/Record.h"

using namespace vm::ios;
namespace attendance = vm::common::attendance;

namespace plugin_10004 {

namespace {
LabelPtr addGreyLabel(View& into, Rect frame, double size) {
    auto label = vm::common::addLabel(into, frame, "", size);
    label->setTextColor(colors::darkGray());
    return label;
}

// A value that holds no moment gives an empty text, so a missing start or end blanks its label
// instead of showing a made-up time.
std::string timeOfDay(const vm::Json& value) {
    auto moment = attendance::momentOf(value);
    return moment ? vm::common::formatTime(*moment, "%H:%M") : std::string();
}

// Takes the caption and its time together so that both get the same colour.
void tint(attendance::Tint t, Label& a, Label& b) {
    if (t == attendance::Tint::Unchanged) return;
    Color colour = colorWithHexString(attendance::tintHex(t));
    a.setTextColor(colour);
    b.setTextColor(colour);
}
}  // namespace

void VMKEmployeeListRecordItem::applyData(const vm::Json& record) {
    // The portrait marks the row as built; the fixed captions "上班" and "下班" are therefore set just
    // once.
    if (!portrait_) {
        portrait_ = ImageView::create(Rect{10, 7, 50, 50});
        portrait_->setCornerRadius(25);
        addSubview(portrait_);
        name_ = addGreyLabel(*this, Rect{70, 6, 150, 20}, 15);
        startCaption_ = addGreyLabel(*this, Rect{70, 34, 30, 20}, 13);
        startCaption_->setText("上班");
        start_ = addGreyLabel(*this, Rect{100, 34, 45, 20}, 13);
        closeCaption_ = addGreyLabel(*this, Rect{150, 34, 30, 20}, 13);
        closeCaption_->setText("下班");
        close_ = addGreyLabel(*this, Rect{180, 34, 45, 20}, 13);
        weekday_ = addGreyLabel(*this, Rect{240, 8, 70, 20}, 13);
        date_ = addGreyLabel(*this, Rect{240, 32, 70, 20}, 13);
    }
    portrait_->setImageWithURL(vm::common::userPortraitUrl(stringForKey(record, "userid")));
    name_->setText(stringForKey(record, "username"));
    start_->setText(timeOfDay(objectForKey(record, "start")));
    close_->setText(timeOfDay(objectForKey(record, "close")));
    // Weekday and date come from the same value, so they cannot disagree.
    long long day = integerForKey(record, "time");
    weekday_->setText(vm::common::weekdayName(vm::common::weekdayOf(day), vm::sim::Os::Ios));
    date_->setText(vm::common::formatTime(day, "%m月%d日"));
    // Start and end have separate colour rules, startTint and endTint, so each status must go to
    // its own function.
    tint(attendance::startTint(vm::sim::Os::Ios, attendance::statusCode(objectForKey(record, "startStatus"))),
         *startCaption_, *start_);
    tint(attendance::endTint(vm::sim::Os::Ios, attendance::statusCode(objectForKey(record, "closeStatus"))),
         *closeCaption_, *close_);
}

}  // namespace plugin_10004
