#pragma once

#include <string>
#include <vector>

#include "host/ios/View.h"
#include "host/sim/Json.h"

namespace vm::common::approval {

// The stamps of an iOS approval trail, from the showing plugin's folder.
struct IosTrailImages {
    ios::ImagePtr agree;
    ios::ImagePtr disagree;
};

// Rebuilds the iOS approval trail in the panel: one row per approver of the chain (ids and
// names in chain order), starting `top` points down the panel, each with the round user
// portrait, the chain's name and the reply entry at the same position of `replylist`: its
// time "%Y年%m月%d日 %H:%M", its opinion "replyBody" below (no line when it is empty; name
// and time are then centred in the row) and the stamp of "replystatus" "1" or "0" (none for
// another value). An approver without an entry shows "待审批". Each row is as tall as its
// opinion plus a fixed margin, with a thin line under it. Returns the height of the trail.
double buildIosApprovalTrail(ios::View& panel, const std::vector<std::string>& ids, const std::vector<std::string>& names,
                             const Json& replylist, const IosTrailImages& images, double top);

}  // namespace vm::common::approval
