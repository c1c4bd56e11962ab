#pragma once

#include <string>

#include "host/android/Activity.h"
#include "host/android/Delegates.h"
#include "host/android/Layouts.h"

namespace vm::common::approval {

// The rows of the Android three-tab lists of the approval family. Each row holder carries two
// layouts, built on its first binding: the sent layout (a title with the status at its right,
// below it the reason on one line, cut with an ellipsis, with the submit time) and the layout
// of the other tabs (the proposer's portrait, the name followed by the copy-to mark or the
// status, below it a second line with the submit time). A binding shows one of them, filled
// from the texts the list works out of its row.
//
// A sibling list builds and fills them from its bindItemView:
//     if (holder.getObjects().isEmpty()) AndroidListRows::build(act, holder, look);
//     AndroidListRows::showSent(holder, {route, status, colour, reason, time});

// The plugin's pictures of a row and the widths (in density-independent units) of the reason
// and of the second line.
struct AndroidListRowLook {
    android::DrawablePtr portraitPlaceholder;   // the plugin's "manHead.png"
    android::DrawablePtr copyToMark;            // the plugin's "at.png"
    double reasonWidth = 200;
    double secondLineWidth = 150;
};

struct AndroidSentRow {
    std::string title;
    std::string status;
    std::string statusColour;   // six hex digits; empty keeps the colour
    std::string reason;
    std::string time;
};

struct AndroidOtherRow {
    std::string portraitUrl;
    std::string name;
    bool copyToMark = false;
    bool statusShown = false;
    std::string status;
    std::string statusColour;
    std::string secondLine;
    std::string time;
};

struct AndroidListRows {
    static void build(android::Activity* act, android::RowHolder& holder, const AndroidListRowLook& look);
    // Shows the sent layout, filled, and hides the other.
    static void showSent(android::RowHolder& holder, const AndroidSentRow& row);
    // Shows the other layout, filled (the mark and the status only where asked), and hides the
    // sent one.
    static void showOther(android::RowHolder& holder, const AndroidOtherRow& row);
};

}  // namespace vm::common::approval
