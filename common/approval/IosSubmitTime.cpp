/*
 * Places a date label above a time label at the right of a row card and fills both from the row's
 * submit time.
 */
#include "common/approval/IosSubmitTime.h"

#include "common/approval/ApprovalRecord.h"

namespace vm::common::approval {

void addSubmitTimeLabels(ios::View& card, ios::LabelPtr& date, ios::LabelPtr& time) {
    double w = card.frame().width;
    // On a card 320 wide both labels span 210 to 305, leaving 15 points at the right edge.
    date = ios::Label::create(ios::Rect{w - 110, 40, 95, 20});
    time = ios::Label::create(ios::Rect{w - 110, 60, 95, 20});
    for (auto& l : {date, time}) {
        l->setFont(ios::systemFontOfSize(13));
        l->setTextColor(ios::colors::gray());
        l->setTextAlignment(ios::TextAlignment::Right);
        card.addSubview(l);
    }
}

void showSubmitTime(const Json& row, ios::Label& date, ios::Label& time) {
    date.setText(timeOfKey(row, "submitTime", "%m月%d日"));
    time.setText(timeOfKey(row, "submitTime", "%H:%M"));
}

}  // namespace vm::common::approval
