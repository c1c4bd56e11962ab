/*
 * Lays out and fills the labels that both project rows share. buildRowLines is meant to run once
 * per row view and fillRowLines on each binding, with the same labels passed back in.
 */
#include "ios/ProjectRowParts.h"

#include "common/DateFormat.h"
#include "common/ios/FormRows.h"
#include "host/ios/Record.h"

using namespace vm::ios;
namespace common = vm::common;

namespace plugin_10034 {

namespace {
LabelPtr line(View& into, Rect frame, double size, bool bold = false) {
    return common::addLabel(into, frame, "", bold ? boldSystemFontOfSize(size) : systemFontOfSize(size));
}

std::string day(const vm::Json& row, const char* key) { return common::formatTime(integerForKey(row, key), "%y/%m/%d"); }
}  // namespace

// doneRight is the right edge of the 50-wide caption. At a width of 320 the name ends at 200; an
// open row passes 265, putting the caption at 215 to 265, and an archived row passes 310, giving
// 260 to 310.
ProjectRowLine buildRowLines(View& into, const char* doneCaption, double doneRight) {
    double w = into.frame().width;
    ProjectRowLine l;
    l.name = line(into, Rect{10, 8, w - 130, 22}, 16, true);
    l.done = line(into, Rect{doneRight - 50, 8, 50, 22}, 14);
    l.done->setText(doneCaption);
    l.done->setTextAlignment(TextAlignment::Right);
    l.range = line(into, Rect{30, 36, 130, 20}, 13);
    l.range->setTextColor(colors::gray());
    l.place = line(into, Rect{182, 36, w - 192, 20}, 13);
    l.place->setTextColor(colors::gray());
    return l;
}

void fillRowLines(const ProjectRowLine& lines, const vm::Json& row) {
    lines.name->setText(stringForKey(row, "eventName"));
    lines.range->setText(day(row, "eventStart") + "-" + day(row, "eventEnd"));
    lines.place->setText(stringForKey(row, "eventAddress"));
}

}  // namespace plugin_10034
