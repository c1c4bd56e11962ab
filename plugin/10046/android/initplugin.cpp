#include "android/initplugin.h"

#include "common/FunctionIds.h"
#include "common/ItemRequests.h"
#include "common/ServerFunctions.h"
#include "common/android/Dialogs.h"
#include "common/android/FormRows.h"
#include "common/android/RecordText.h"
#include "host/android/VMPlugin.h"

using namespace vm::android;
namespace common = vm::common;

namespace plugin_10046 {

ColumnViewPtr InitPlugin::doColumnView(Activity* act, JSONObject&) {
    auto view = VMPlugin::createFunctionEmpty();
    view_ = view.get();
    view->setFunctionName(common::server::kTaskPlan);
    form.build(act, *view, plugin_10043::AndroidTaskPlanFormLook{false, "任务状态:  "});

    view->setDelegate(delegateUtil::createFunctionDetailDelegate({[this](JSONObject& r) { showResult(r); }}));
    createFilter(*view);
    auto bar = view->getTitleBar();
    bar->title()->setText("编辑任务信息");
    bar->right()->setText("发布");
    bar->right()->setVisibility(VISIBLE);
    bar->right()->setOnClickListener(delegateUtil::createOnClick({[this] { onSendClick(); }}));
    return view;
}

void InitPlugin::createFilter(FunctionEmptyView& view) {
    view.setCommandFilter(std::make_shared<ColumnViewMethodFilter>(FilterHandlers{
        [this](int cmdId, const CommandParam& p1, const Intent* p2) { return preCommand(cmdId, p1, p2); },
        nullptr,
    }));
}

void InitPlugin::showResult(JSONObject& r) {
    itemid_ = common::textOrEmpty(r, "itemid");
    pcatid_ = common::textOrEmpty(r, "pcatid");
    form.name->setText(r.getString("projectName"));
    plugin_10043::AndroidTaskPlanForm::showMoment(*form.start, r, "projectStart");
    plugin_10043::AndroidTaskPlanForm::showMoment(*form.end, r, "projectEnd");
    form.showStatus(r.getLong("projectStatus"));
    form.showMilestone(r.getInt("isMilestone"));
    form.mainUser->setText(r.getString("mainUserName"));
    form.mainUser->setTag(vm::Json(common::textOrEmpty(r, "mainUser")));
    form.remarks->setText(r.getString("remarks"));
}

int InitPlugin::preCommand(int cmdId, const CommandParam& param1, const Intent* param2) {
    if (cmdId == common::cmd::kMemberPickerResult) {
        form.onPickerResult(param1, param2);
    } else if (cmdId == common::cmd::kPublishDone) {
        // The toast tells of a change that went through; the editor closes either way.
        common::closeAfterTask(view_, param1, "发布成功！");
    }
    return 0;
}

void InitPlugin::onSendClick() { form.publish([this] { send(); }); }

void InitPlugin::send() {
    auto task = common::newItemTask(common::server::kTaskPlan, common::action::kEdit);
    task->addPostParam("pcatid", pcatid_);
    task->addPostParam("itemid", itemid_);
    task->addPostParam("type", 1);
    form.addTaskFields(*task);
    task->setCommand(common::cmd::kPublishDone, 1, 1);
    task->setColumnView(view_);
    task->executeTask();
}

}  // namespace plugin_10046
