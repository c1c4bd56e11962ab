/*
 * Fills the Android business trip list, where the selected tab decides both the row layout and
 * what a tap passes on. The screen is built first and two handlers are installed; the binder then
 * turns a record's raw status, time and places into text for one of two row shapes. Binder and tap
 * handler both read the tab from the shared tabs object, and the tap relies on the record the
 * binder stored in the holder.
 */
#include "android/initplugin.h"

#include "common/DateFormat.h"
#include "common/FunctionIds.h"
#include "common/Portrait.h"
#include "common/ServerFunctions.h"
#include "common/approval/AndroidListRows.h"
#include "common/approval/ApprovalRecord.h"
#include "common/trip/TripTexts.h"
#include "host/android/VMPlugin.h"

using namespace vm::android;
namespace common = vm::common;
namespace approval = vm::common::approval;

namespace plugin_10031 {

namespace {
// The tabs, the title and the loading text; the cached rows of the received and archived tabs
// are dropped at every opening.
const approval::AndroidTabbedListTexts kTabs{common::trip::kAndroidTabs, "出差审批", " 加载数据...", {{1, 2}, false}};
}  // namespace

ColumnViewPtr InitPlugin::doColumnView(Activity* act, JSONObject&) {
    auto view = tabs.build(act, common::server::kTrip, kTabs,
                           [act] { act->startFunctionActivity(0, common::fn::kNewTrip, 0, 0); });
    // The handlers keep this and act as plain pointers, so both must outlive the rows.
    tabs.setRowHandlers([this, act](JSONObject& js, RowHolder& holder) { bindItemView(act, js, holder); },
                        [this, act](RowHolder& holder) { onItemSelected(act, holder); });
    createFilter(*view);
    return view;
}

void InitPlugin::createFilter(FunctionListView& view) { view.setCommandFilter(tabs.commandFilter()); }

void InitPlugin::bindItemView(Activity* act, JSONObject& js, RowHolder& holder) {
    // A holder without objects gets its views built here; a reused one keeps them and only
    // receives new values.
    if (holder.getObjects().isEmpty())
        approval::AndroidListRows::build(act, holder, {VMPlugin::pluginImage("manHead.png"), VMPlugin::pluginImage("at.png")});
    holder.setItemData(js);
    vm::Json code = js.getString("businessstatus");
    std::string route = common::trip::route(js.getString("starting"), js.getString("destination"), vm::sim::Os::Android);
    std::string time = common::formatTime(js.getLong("submitTime"), "MM月dd日 HH:mm");
    std::string status = approval::statusLabel(code);
    std::string colour = approval::statusColour(code, vm::sim::Os::Android);
    if (tabs.img_true == approval::kSent) {
        approval::AndroidListRows::showSent(holder, {route, status, colour, js.getString("reason"), time});
        return;
    }
    bool archived = tabs.img_true == approval::kArchived;
    approval::AndroidOtherRow row;
    row.portraitUrl = common::userPortraitUrl(js.getString("proposerID"));
    row.name = js.getString("proposerName");
    // For one record with personType "2", the received tab shows the copy-to mark, while the
    // archived tab drops it and shows the status instead.
    row.copyToMark = !archived && js.getString("personType") == "2";
    row.statusShown = archived;
    row.status = status;
    row.statusColour = colour;
    row.secondLine = route;
    row.time = time;
    approval::AndroidListRows::showOther(holder, row);
}

void InitPlugin::onItemSelected(Activity* act, RowHolder& holder) {
    long long id = holder.getItemData().getLong("id");
    // The request's stored detail is deleted before the detail opens, so that screen can't start
    // from the old copy.
    VMPlugin::createDBUtil()->deleteFunctionItemDetail(common::server::kTrip, id);
    act->startFunctionActivity(0, common::fn::kTripDetail, tabs.img_true, id);
}

}  // namespace plugin_10031
