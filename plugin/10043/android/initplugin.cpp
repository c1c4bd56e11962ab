#include "android/initplugin.h"

#include "common/DateFormat.h"
#include "common/FunctionIds.h"
#include "common/ItemRequests.h"
#include "common/ServerFunctions.h"
#include "common/android/Dialogs.h"
#include "common/android/FormRows.h"
#include "host/android/VMPlugin.h"

using namespace vm::android;
namespace common = vm::common;

namespace plugin_10043 {

ColumnViewPtr InitPlugin::doColumnView(Activity* act, JSONObject& json) {
    pcatid_ = json.getInt("category");
    auto view = VMPlugin::createFunctionEmpty();
    view_ = view.get();
    view->setFunctionName(common::server::kTaskPlan);
    form.build(act, *view, AndroidTaskPlanFormLook{true, "任务状态：  "});

    // The starting values: now, "待进行", no milestone, the signed-in user in charge.
    long long now = common::now();
    AndroidTaskPlanForm::showMoment(*form.start, vm::Json(now));
    AndroidTaskPlanForm::showMoment(*form.end, vm::Json(now));
    form.showStatus(0);
    form.showMilestone(0);
    JSONObject login = VMPlugin::createDBUtil()->getLoginInfo();
    form.mainUser->setText(login.getString("nickname"));
    form.mainUser->setTag(vm::Json(login.getString("userid")));

    auto bar = view->getTitleBar();
    bar->title()->setText("新建任务");
    bar->right()->setText("发布");
    bar->right()->setVisibility(VISIBLE);
    bar->right()->setOnClickListener(delegateUtil::createOnClick({[this] { onSendClick(); }}));
    createFilter(*view);
    return view;
}

void InitPlugin::createFilter(FunctionEmptyView& view) {
    view.setCommandFilter(std::make_shared<ColumnViewMethodFilter>(FilterHandlers{
        [this](int cmdId, const CommandParam& p1, const Intent* p2) { return preCommand(cmdId, p1, p2); },
        nullptr,
    }));
}

int InitPlugin::preCommand(int cmdId, const CommandParam& param1, const Intent* param2) {
    if (cmdId == common::cmd::kMemberPickerResult) {
        form.onPickerResult(param1, param2);
    } else if (cmdId == common::cmd::kPublishDone) {
        // The toast tells of a task plan that went through; the form closes either way.
        common::closeAfterTask(view_, param1, "发布成功！");
    }
    return 0;
}

void InitPlugin::onSendClick() { form.publish([this] { send(); }); }

void InitPlugin::send() {
    auto task = common::newItemTask(common::server::kTaskPlan, common::action::kAdd);
    task->addPostParam("pcatid", pcatid_);
    form.addTaskFields(*task);
    task->setCommand(common::cmd::kPublishDone, 1, 1);
    task->setColumnView(view_);
    task->executeTask();
}

}  // namespace plugin_10043
