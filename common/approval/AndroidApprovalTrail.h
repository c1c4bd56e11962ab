#pragma once

#include <string>

#include "host/android/Activity.h"
#include "host/android/JSONObject.h"
#include "host/android/Layouts.h"

namespace vm::common::approval {

// The pictures of an Android approval trail, from the showing plugin's folder, and the text
// of an approver who has not answered. The leave detail's: {"manHeadImg.png", "agree.png",
// "disagree.png" as pictures, "待审批"}.
struct AndroidTrailLook {
    android::DrawablePtr portrait;   // shown until the user portrait has loaded
    android::DrawablePtr agree;
    android::DrawablePtr disagree;
    std::string pending;
};

// Empties the container and adds one trail row per approver of the record's chain, counted by
// the commas of "approverName": a separator line, the portrait of the id at the same position
// of "approverID", and either the reply entry of "replylist" at that position ("userName", the
// time "yyyy年MM月dd日 HH:mm", "replyBody" and the stamp of "replystatus" "1" or "0") or the
// chain's name with the pending text. An entry with any other status counts as no answer.
// A sibling detail calls it with its trail container on every load.
void buildAndroidApprovalTrail(android::LinearLayout& container, const android::JSONObject& record,
                               const AndroidTrailLook& look, const android::Activity* act);

}  // namespace vm::common::approval
