#pragma once

#include <string>

#include "host/ios/ImageView.h"
#include "host/ios/Label.h"
#include "host/sim/Json.h"

namespace vm::common::approval {

// The parts that the row views of the iOS three-tab lists of the approval family share. A
// row view is a white card; a sent row shows a title line with the status at its right and
// the reason below it, a received or archived row the proposer's round portrait, the name and
// a second line; every row has the submit date and time at its right, one above the other.
//
// A sibling's row view builds its parts on its first applyData and fills them on each:
//     addTimeLabels(*this, date_, time_);     ...     showSubmitTime(row, *date_, *time_);

// The submit date and time at the right of a row's card.
void addTimeLabels(ios::View& card, ios::LabelPtr& date, ios::LabelPtr& time);
// Fills them from the row's "submitTime" ("%m月%d日" and "%H:%M"; empty without one).
void showSubmitTime(const Json& row, ios::Label& date, ios::Label& time);

// The proposer's round portrait at the left of a received or archived row.
ios::ImageViewPtr addPortrait(ios::View& card);
// Shows the placeholder (the plugin's picture) until the portrait of the row's proposer
// ("proposerID") has loaded.
void showPortrait(ios::ImageView& portrait, const Json& row, const ios::ImagePtr& placeholder);

// Whether an archived row shows its status: in approval, approved or not approved ("2" to
// "4"), and only to an approver (viewer role "1", or "0").
bool archivedRowShowsStatus(const Json& status, const Json& role);

// The status text of a code in its iOS colour; empty for a code outside 0 to 5.
void showStatus(ios::Label& label, const Json& code);

}  // namespace vm::common::approval
