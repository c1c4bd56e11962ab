/*
 * Shows the leave requests on Android in tabbed lists whose rows open a request's detail. The
 * shared tabs object builds the list view and supplies its command filter, while this class gives
 * it the two row handlers. bindItemView fills a row in the layout of the selected tab, and
 * onItemSelected opens the detail from what the row holder kept.
 */
#include "android/initplugin.h"

#include "common/DateFormat.h"
#include "common/FunctionIds.h"
#include "common/Portrait.h"
#include "common/ServerFunctions.h"
#include "common/android/Dialogs.h"
#include "common/approval/AndroidListRows.h"
#include "common/approval/ApprovalRecord.h"
#include "common/leave/LeaveTexts.h"
#include "host/android/VMPlugin.h"

using namespace vm::android;
namespace common = vm::common;
namespace approval = vm::common::approval;
namespace leave = vm::common::leave;

namespace plugin_10024 {

namespace {
// The tabs, the title and the loading text; the cached rows of the received and archived tabs
// are dropped at every opening.
const approval::AndroidTabbedListTexts kTabs{leave::kAndroidTabs, "请假审批", " 加载数据...", {{1, 2}, false}};
}  // namespace

ColumnViewPtr InitPlugin::doColumnView(Activity* act, JSONObject&) {
    auto view = tabs.build(act, common::server::kLeave, kTabs,
                           [act] { act->startFunctionActivity(0, common::fn::kNewLeave, 0, 0); });
    tabs.setRowHandlers([this, act](JSONObject& js, RowHolder& holder) { bindItemView(act, js, holder); },
                        [this, act](RowHolder& holder) { onItemSelected(act, holder); });
    createFilter(*view);
    return view;
}

void InitPlugin::createFilter(FunctionListView& view) {
    view.setCommandFilter(tabs.commandFilter());
}

void InitPlugin::bindItemView(Activity* act, JSONObject& js, RowHolder& holder) {
    // A holder without views is a new row and gets them here; a recycled one keeps its views and
    // is only refilled.
    if (holder.getObjects().isEmpty())
        approval::AndroidListRows::build(act, holder, {VMPlugin::pluginImage("manHead.png"), VMPlugin::pluginImage("at.png")});
    // Kept on the holder because onItemSelected reads the category back from it.
    holder.setItemData(js);
    std::string typeLabel = leave::leaveTypeLabel(js.getString("type"), vm::sim::Os::Android);
    vm::Json code = js.getString("applystatus");
    std::string status = approval::statusLabel(code);
    std::string colour = approval::statusColour(code, vm::sim::Os::Android);
    std::string time = common::formatTime(js.getLong("submitTime"), "MM月dd日 HH:mm");
    // Rows of the sent tab show the reason and always a status, but neither portrait nor name, so
    // they end here.
    if (tabs.img_true == approval::kSent) {
        approval::AndroidListRows::showSent(holder, {typeLabel, status, colour, js.getString("reason"), time});
        return;
    }
    // The status place, after the name: the copy-to mark of a copy-to person in a received or
    // archived row, else (archived rows) the status.
    bool copyTo = js.getString("personType") == "2";
    std::string category = js.getString("category");
    approval::AndroidOtherRow row;
    row.portraitUrl = common::userPortraitUrl(js.getString("proposerID"));
    row.name = js.getString("proposerName");
    // The mark and the status exclude each other. Person type "2" in category "1" gives the mark;
    // another type in category "2" gives the status; another type in category "1" gives neither.
    row.copyToMark = copyTo && (category == "1" || category == "2");
    row.statusShown = !copyTo && category == "2";
    row.status = status;
    row.statusColour = colour;
    row.secondLine = typeLabel;
    row.time = time;
    approval::AndroidListRows::showOther(holder, row);
}

void InitPlugin::onItemSelected(Activity* act, RowHolder& holder) {
    long long id = holder.getItemId();
    long long category = holder.getItemData().getLong("category");
    // The stored detail is deleted before the detail screen starts, so that the screen does not
    // find an old copy of this request.
    VMPlugin::createDBUtil()->deleteFunctionItemDetail(common::server::kLeave, id);
    act->startFunctionActivity(0, common::fn::kLeaveDetail, category, id);
}

}  // namespace plugin_10024
