/*
 * Builds the Android list of one person's attendance records. The list is configured first, then
 * given a delegate with a row binder and a tap handler, and loaded last. The binder leaves each
 * record on its row holder, where the tap handler later finds the id of the detail to open.
 */
#include "android/initplugin.h"

#include "common/FunctionIds.h"
#include "common/ServerFunctions.h"
#include "common/attendance/AndroidRecordRow.h"
#include "common/attendance/AttendanceCodes.h"
#include "host/android/VMPlugin.h"

using namespace vm::android;
namespace common = vm::common;
namespace attendance = vm::common::attendance;

namespace plugin_10027 {

ColumnViewPtr InitPlugin::doColumnView(Activity* act, JSONObject&) {
    auto view = VMPlugin::createFunctionList();
    view->setFunctionName(common::server::kAttendance);
    view->setMoreParams("&type=someone");
    view->setCategoryId(0);
    view->getListView()->setListMode(0);
    FunctionListView* raw = view.get();
    view->getListView()->setDelegate(delegateUtil::createFunctionListDelegate({
        [act, raw](JSONObject& js, RowHolder& holder) {
            // Stored before the "Time" check below, so that a tap on a row left unfilled still
            // finds its own record.
            holder.setItemData(js);
            RowObjects& objects = holder.getObjects();
            // A reused holder already has its views; building again would add a second set.
            if (objects.isEmpty()) {
                attendance::RecordRowImages images{VMPlugin::pluginImage("gray.png"),
                                                   VMPlugin::pluginImage("normal_1.png"),
                                                   VMPlugin::pluginImage("message.png")};
                int first = 0;
                holder.getLayout()->addView(attendance::buildAndroidRecordRow(act, images, objects, first));
            }
            // A record without "Time" leaves the row as it was.
            if (!js.has("Time")) return;
            attendance::fillAndroidRecordRow(objects, 0, js, attendance::kDark);
            // The title comes from the rows, so it stays unset until a record with "Time" is
            // bound.
            raw->getTitleBar()->title()->setText(js.getString("username") + "的考勤");
        },
        [act](RowHolder& holder) {
            act->startFunctionActivity(0, common::fn::kAttendanceDetail, 0, holder.getItemData().getLong("id"));
        },
    }));
    view->reloadData(true);
    return view;
}

}  // namespace plugin_10027
