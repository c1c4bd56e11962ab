/*
 * Opens the new task plan form on Android by having the shared form build its widgets first, then
 * putting the starting values into them and installing the filter.
 */
#include "android/initplugin.h"

#include "common/DateFormat.h"
#include "common/ServerFunctions.h"
#include "host/android/VMPlugin.h"

using namespace vm::android;
namespace common = vm::common;

namespace plugin_10043 {

ColumnViewPtr InitPlugin::doColumnView(Activity* act, JSONObject& json) {
    pcatid_ = json.getInt("category");
    auto view = VMPlugin::createFunctionEmpty();
    view->setFunctionName(common::server::kTaskPlan);
    // The callback reads pcatid_ when the request is made, ahead of the task fields.
    form.build(act, *view, AndroidTaskPlanFormLook{true, "任务状态：  ", "新建任务"},
               [this](APITask& task) { task.addPostParam("pcatid", pcatid_); });

    // The starting values: now, "待进行", no milestone, the signed-in user in charge.
    long long now = common::now();
    // Start and end get the very same second, taken once above.
    AndroidTaskPlanForm::showMoment(*form.start, vm::Json(now));
    AndroidTaskPlanForm::showMoment(*form.end, vm::Json(now));
    form.showStatus(0);
    form.showMilestone(0);
    JSONObject login = VMPlugin::createDBUtil()->getLoginInfo();
    form.mainUser->setText(login.getString("nickname"));
    // The id must go in with the name, since the request takes the person from the tag.
    form.mainUser->setTag(vm::Json(login.getString("userid")));
    createFilter(*view);
    return view;
}

void InitPlugin::createFilter(FunctionEmptyView& view) { form.installFilter(view); }

}  // namespace plugin_10043
