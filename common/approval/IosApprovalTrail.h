#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "host/ios/View.h"
#include "host/sim/Json.h"

namespace vm::common::approval {

// The stamps of an iOS approval trail, from the showing plugin's folder, and the text of an
// approver who has not answered. The leave detail's: {"agree.png", "disagree.png" as
// pictures, "待审批"}.
struct IosTrailLook {
    ios::ImagePtr agree;
    ios::ImagePtr disagree;
    std::string pending;
};

// Adds the row of one approver of the chain to the iOS approval trail panel, `top` points
// down it: the round user portrait of the id, the chain's name and the approver's reply entry
// (null or no object: none yet): its time "%Y年%m月%d日 %H:%M", its opinion "replyBody" below
// (no line when it is empty; name and time are then centred in the row) and the stamp of
// "replystatus" "1" or "0" (none for another value). An approver without an entry shows
// the pending text. The row is as tall as its opinion plus a fixed margin, with a thin line
// under it. Returns the height of the row; a sibling detail adds the rows one under the
// other, from the top of its trail panel.
double addIosTrailRow(ios::View& panel, const std::string& id, const std::string& name, const Json& entry,
                      const IosTrailLook& look, double top);

// The same row for approver `position` (from 1) of the record's chain: the id and the name at
// that position of "approverID" and "approverName" (empty pieces dropped) and the entry at that
// position of "replylist". A position outside the chain adds nothing and returns 0.
double addIosTrailRow(ios::View& panel, const Json& record, int position, const IosTrailLook& look, double top);
// How many rows the record's trail has: one per id of "approverID".
std::size_t iosTrailRows(const Json& record);

}  // namespace vm::common::approval
