#pragma once

#include "common/approval/ApprovalRecord.h"
#include "host/ios/FunctionListController.h"
#include "host/sim/Json.h"

namespace vm::common::approval {

// How an iOS three-tab list of the approval family opens the detail of a tapped row: the
// row is looked up by its item id (rowOfItem), and the detail plugin opens with the column
// record "functionExt" (the detail), "function" 0, "contentId" (the item id), "category" (the
// tapped row's own) and "pcatid" (the list's tab), titled by iosDetailTitle with the
// feature's titles and the signed-in user.
//
// A sibling list calls it from commonListItemSelected; the leave's:
//     openRowDetail(*this, itemId, fn::kLeaveDetail, {"请假条", "我的请假审批", "的请假条"});
void openRowDetail(ios::FunctionListController& list, long long itemId, int detailPlugin, const DetailTitles& titles);

// The row of the list with the item id: the host's cached row of the list's function and
// category, else the row shown with that "id"; null when there is none.
Json rowOfItem(const ios::FunctionListController& list, long long itemId);

}  // namespace vm::common::approval
