/*
 * Fills the card of an open project. The first applyData creates the labels and later calls only
 * replace their texts, so one view can show one project after another.
 */
#include "ios/VMKMineProject.h"

#include "common/DateFormat.h"
#include "common/ios/FormRows.h"
#include "host/ios/Record.h"
#include "ios/ProjectRowParts.h"

using namespace vm::ios;
namespace common = vm::common;

namespace plugin_10034 {

void VMKMineProject::applyData(const vm::Json& row) {
    double w = frame().width;
    // name_ doubles as the sign that the labels exist.
    if (!name_) {
        ProjectRowLine lines = buildRowLines(*this, "已完成", w - 55);
        name_ = lines.name;
        done_ = lines.done;
        range_ = lines.range;
        place_ = lines.place;
        percent_ = common::addLabel(*this, Rect{w - 55, 8, 45, 22}, "", 14);
        percent_->setTextColor(colorWithHexString("45BDE4"));
        // The percentage follows "已完成" in the row's order.
        percent_->removeFromParent();
        // addLabel had put the percentage after the place label. It is moved to directly behind
        // done_, and percent_ keeps it alive while it has no parent.
        insertChild(done_->indexInParent() + 1, percent_);
        note_ = common::addLabel(*this, Rect{10, 62, w - 100, 20}, "", 13);
        noteTime_ = common::addLabel(*this, Rect{w - 90, 62, 80, 20}, "", 13);
        noteTime_->setTextAlignment(TextAlignment::Right);
        for (auto& l : {note_, noteTime_}) l->setTextColor(colors::gray());
    }
    fillRowLines(ProjectRowLine{name_, done_, range_, place_}, row);
    percent_->setText(stringForKey(row, "schedule") + "%");
    note_->setText(stringForKey(row, "newContent"));
    vm::Json time = objectForKey(row, "newTime");
    std::string shown;
    if (!isObjectNull(time)) {
        long long t = integerValue(time);
        // Compares calendar days, not elapsed hours: a note from today shows as "14:05", one from
        // late yesterday as "03月09日".
        bool today = common::formatTime(t, "%Y%m%d") == common::formatNow("%Y%m%d");
        shown = common::formatTime(t, today ? "%H:%M" : "%m月%d日");
    }
    // Runs without a time too, so a reused row loses the previous project's time.
    noteTime_->setText(shown);
}

}  // namespace plugin_10034
