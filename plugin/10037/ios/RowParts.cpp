/*
 * Creates the submit date and time labels of a row card and fills them from its record; the labels
 * must be created before they are filled.
 */
#include "ios/RowParts.h"

#include "common/approval/ApprovalRecord.h"

using namespace vm::ios;

namespace plugin_10037 {

void addTimeLabels(View& card, LabelPtr& date, LabelPtr& time) {
    double w = card.frame().width;
    // On a card 320 wide the labels run from 210 to 305, leaving 15 at the right. The time starts
    // at 65, where the date ends.
    date = Label::create(Rect{w - 110, 45, 95, 20});
    time = Label::create(Rect{w - 110, 65, 95, 20});
    for (auto& l : {date, time}) {
        l->setFont(systemFontOfSize(13));
        l->setTextColor(colors::gray());
        l->setTextAlignment(TextAlignment::Right);
        card.addSubview(l);
    }
}

void showSubmitTime(const vm::Json& row, Label& date, Label& time) {
    date.setText(vm::common::approval::timeOfKey(row, "submitTime", "%m月%d日"));
    time.setText(vm::common::approval::timeOfKey(row, "submitTime", "%H:%M"));
}

}  // namespace plugin_10037
