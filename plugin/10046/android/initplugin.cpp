/*
 * Ties the shared task plan form to one existing record. doColumnView builds the rows and
 * registers two callbacks: one adds the record's ids to the outgoing request, the other hands the
 * loaded record to showResult. The ids are filled only in showResult, so a request carries them
 * once the record has arrived.
 */
#include "android/initplugin.h"

#include "common/ServerFunctions.h"
#include "common/android/RecordText.h"
#include "host/android/VMPlugin.h"

using namespace vm::android;
namespace common = vm::common;

namespace plugin_10046 {

ColumnViewPtr InitPlugin::doColumnView(Activity* act, JSONObject&) {
    auto view = VMPlugin::createFunctionEmpty();
    view->setFunctionName(common::server::kTaskPlan);
    // The callback captures this and reads both ids when it runs; they are still empty while the
    // form is being built.
    form.build(act, *view, plugin_10043::AndroidTaskPlanFormLook{false, "任务状态:  ", "编辑任务信息"}, [this](APITask& task) {
        task.addPostParam("pcatid", pcatid_);
        task.addPostParam("itemid", itemid_);
        task.addPostParam("type", 1);
    });
    view->setDelegate(delegateUtil::createFunctionDetailDelegate({[this](JSONObject& r) { showResult(r); }}));
    createFilter(*view);
    return view;
}

void InitPlugin::createFilter(FunctionEmptyView& view) { form.installFilter(view); }

void InitPlugin::showResult(JSONObject& r) {
    itemid_ = common::textOrEmpty(r, "itemid");
    pcatid_ = common::textOrEmpty(r, "pcatid");
    form.name->setText(common::textOrEmpty(r, "projectName"));
    plugin_10043::AndroidTaskPlanForm::showMoment(*form.start, r, "projectStart");
    plugin_10043::AndroidTaskPlanForm::showMoment(*form.end, r, "projectEnd");
    form.showStatus(r.getLong("projectStatus"));
    form.showMilestone(r.getInt("isMilestone"));
    // The text "null" counts as no person here, so the row stays empty instead of showing that
    // word as a name.
    std::string person = r.getString("mainUserName");
    form.mainUser->setText(person == "null" ? std::string() : person);
    form.mainUser->setTag(vm::Json(common::textOrEmpty(r, "mainUser")));
    form.remarks->setText(common::textOrEmpty(r, "remarks"));
}

}  // namespace plugin_10046
