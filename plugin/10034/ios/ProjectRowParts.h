#pragma once

#include <string>

#include "host/ios/Label.h"
#include "host/sim/Json.h"

namespace plugin_10034 {

// The labels both row layouts begin with: the name at the left of line 1, the caption at its
// right, then the date range and the place of line 2 (after the card's clock and pin icons).
struct ProjectRowLine {
    vm::ios::LabelPtr name, done, range, place;
};
ProjectRowLine buildRowLines(vm::ios::View& into, const char* doneCaption, double doneRight);
// Fills them: the name, and the range "%y/%m/%d-%y/%m/%d" of eventStart and eventEnd (a
// missing one counted as 0) and eventAddress.
void fillRowLines(const ProjectRowLine& lines, const vm::Json& row);

}  // namespace plugin_10034
