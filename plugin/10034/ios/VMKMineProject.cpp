#include "ios/VMKMineProject.h"

#include "common/DateFormat.h"
#include "host/ios/Record.h"
#include "ios/ProjectRowParts.h"

using namespace vm::ios;
namespace common = vm::common;

namespace plugin_10034 {

void VMKMineProject::applyData(const vm::Json& row) {
    double w = frame().width;
    if (!name_) {
        ProjectRowLine lines = buildRowLines(*this, "已完成", w - 55);
        name_ = lines.name;
        done_ = lines.done;
        range_ = lines.range;
        place_ = lines.place;
        percent_ = Label::create(Rect{w - 55, 8, 45, 22});
        percent_->setFont(systemFontOfSize(14));
        percent_->setTextColor(colorWithHexString("45BDE4"));
        insertChild(done_->indexInParent() + 1, percent_);
        note_ = Label::create(Rect{10, 62, w - 100, 20});
        noteTime_ = Label::create(Rect{w - 90, 62, 80, 20});
        noteTime_->setTextAlignment(TextAlignment::Right);
        for (auto& l : {note_, noteTime_}) {
            l->setFont(systemFontOfSize(13));
            l->setTextColor(colors::gray());
            addSubview(l);
        }
    }
    fillRowLines(ProjectRowLine{name_, done_, range_, place_}, row);
    percent_->setText(stringForKey(row, "schedule") + "%");
    note_->setText(stringForKey(row, "newContent"));
    vm::Json time = objectForKey(row, "newTime");
    std::string shown;
    if (!isObjectNull(time)) {
        long long t = integerValue(time);
        bool today = common::formatTime(t, "%Y%m%d") == common::formatNow("%Y%m%d");
        shown = common::formatTime(t, today ? "%H:%M" : "%m月%d日");
    }
    noteTime_->setText(shown);
}

}  // namespace plugin_10034
