#pragma once

#include "host/ios/ImageView.h"
#include "host/ios/Label.h"
#include "host/sim/Json.h"

namespace vm::common::attendance {

// The row of one attendance record on iOS, as the tab "我的考勤" and one employee's records show
// it: the date "MM-dd" above the time "HH:mm" and the sign type, the timeline column (a grey
// line, the status image, a grey line), the address (two lines at most) and under it the
// comment icon, "评论" and the count between "(" and ")". The pieces are built once into a
// reusable view and found again by their tags.

// The labels and the comment icon; the address wraps at words over at most `addressLines`
// lines (0: as many as it needs).
void buildIosRecordRow(ios::View& parent, const ios::ImagePtr& messageIcon, int addressLines);
bool hasIosRecordRow(ios::View& parent);
// Fills the labels; the sign type text keeps its text for a type outside 1 to 4.
void fillIosRecordRow(ios::View& parent, const Json& record, const ios::Color& signTypeColour);

// The timeline column: both lines from the grey image, the status image empty.
void buildIosTimeline(ios::View& parent, const ios::ImagePtr& gray);
// The status image takes `normal` when "status" is 0 to 6; any other value leaves it as it was.
void setIosStatusImage(ios::View& parent, const Json& record, const ios::ImagePtr& normal);

// A subview (at any depth) with the tag; never the parent itself, whose tag may be an item id.
ios::View* subviewWithTag(ios::View& parent, int tag);

}  // namespace vm::common::attendance
