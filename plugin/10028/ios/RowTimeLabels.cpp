/*
 * Lays out and fills the pair of small grey labels that the minutes rows share, so a row makes
 * them once and then only refreshes their texts.
 */
#include "ios/RowTimeLabels.h"

#include "common/approval/ApprovalRecord.h"

using namespace vm::ios;

namespace plugin_10028 {

void addTimeLabels(View& row, LabelPtr& date, LabelPtr& time) {
    double w = row.frame().width;
    // In a row 320 wide the date spans 215 to 270 and the time 270 to 310.
    date = Label::create(Rect{w - 105, 32, 55, 20});
    time = Label::create(Rect{w - 50, 32, 40, 20});
    for (auto& l : {date, time}) {
        l->setFont(systemFontOfSize(12));
        l->setTextColor(colors::gray());
        l->setTextAlignment(TextAlignment::Right);
        row.addSubview(l);
    }
}

void showMeetingTime(const vm::Json& row, Label& date, Label& time) {
    date.setText(vm::common::approval::timeOfKey(row, "time", "%m月%d日"));
    time.setText(vm::common::approval::timeOfKey(row, "time", "%H:%M"));
}

}  // namespace plugin_10028
