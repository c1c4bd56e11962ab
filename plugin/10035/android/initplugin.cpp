#include "android/initplugin.h"

#include "common/DateFormat.h"
#include "common/FunctionIds.h"
#include "common/ItemRequests.h"
#include "common/ServerFunctions.h"
#include "common/android/Dialogs.h"
#include "host/android/VMPlugin.h"

using namespace vm::android;
namespace common = vm::common;
namespace projects = vm::common::projects;

namespace plugin_10035 {

namespace {
constexpr int kPublished = 10025;
constexpr int kDraftStored = 10026;

void onClick(View& view, std::function<void()> f) { view.setOnClickListener(delegateUtil::createOnClick({std::move(f)})); }
}  // namespace

ColumnViewPtr InitPlugin::doColumnView(Activity* act, JSONObject& json) {
    auto view = VMPlugin::createFunctionEmpty();
    view_ = view.get();
    view->setFunctionName(common::server::kProject);
    // The form holds no list tab of its own: its requests carry the one it was opened with.
    pcatid_ = std::to_string(json.getLong("category"));

    auto scroll = VMPlugin::createScrollView();
    view->getContentView()->addView(scroll, VMPlugin::createLinearLP(MATCH_PARENT, MATCH_PARENT));
    auto container = VMPlugin::createLinearLayout();
    container->setOrientation(1);
    // The container, not a text field, holds the focus when the form opens.
    container->setFocusable(true);
    container->setFocusableInTouchMode(true);
    scroll->addView(container, VMPlugin::createLinearLP(MATCH_PARENT, WRAP_CONTENT));
    form.build(act, *container, projects::AndroidProjectFormLook{true, false, VMPlugin::pluginImage("addHost.png"), VMPlugin::pluginImage("arrows.png"), VMPlugin::pluginImage("memberImage.png")});
    long long now = common::now();
    projects::AndroidProjectForm::showMoment(*form.start, vm::Json(now));
    projects::AndroidProjectForm::showMoment(*form.end, vm::Json(now));

    auto buttons = VMPlugin::createLinearLayout();
    buttons->setOrientation(0);
    container->addView(buttons, VMPlugin::createLinearLP(MATCH_PARENT, common::getDpValue(act, 50)));
    struct Action {
        const char* title;
        void (InitPlugin::*handler)();
    } actions[] = {{"发布", &InitPlugin::onSendClick}, {"保存草稿", &InitPlugin::onSaveDraftsClick}};
    for (auto& a : actions) {
        auto b = VMPlugin::createButton();
        b->setText(a.title);
        auto handler = a.handler;
        onClick(*b, [this, handler] { (this->*handler)(); });
        auto lp = VMPlugin::createLinearLP(0, MATCH_PARENT);
        VMPlugin::setValue(lp, "weight", 1);
        buttons->addView(b, lp);
    }

    view->getTitleBar()->title()->setText("新建项目");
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
    } else if (cmdId == kPublished || cmdId == kDraftStored) {
        // Only a request that went through closes the form; after a failure the user can
        // send again (the host has told why it failed).
        bool success = !param1.isNil() && param1.toInt() == 1;
        if (!success) return 0;
        common::toast(cmdId == kPublished ? "发布成功！" : "保存成功！");
        if (view_ && view_->getContext()) view_->getContext()->finish();
    }
    return 0;
}

void InitPlugin::onSendClick() {
    const char* failure = nullptr;
    if (form.name->getText().empty()) failure = "项目名称不能为空！";
    else if (form.mainUser->getText().empty()) failure = "负责人不能为空！";
    if (failure) {
        common::toast(failure);
        return;
    }
    common::showConfirmDialog("确定发布吗？", [this] { send(false); });
}

void InitPlugin::onSaveDraftsClick() {
    common::showConfirmDialog("确定保存吗？", [this] { send(true); });
}

void InitPlugin::send(bool draft) {
    auto task = VMPlugin::createAPITask();
    auto db = VMPlugin::createDBUtil();
    task->addPostParam("func", common::server::kProject);
    task->setCompanyId(db->getCompanyId());
    task->setAction(common::action::kAdd);
    task->addPostParam("ticket", db->checkTicket());
    task->addPostParam("pcatid", pcatid_);
    task->addPostParam("type", 0);
    task->addPostParam("eventName", form.name->getText());
    task->addPostParam("eventStart", projects::AndroidProjectForm::posted(form.start->getTag()));
    task->addPostParam("eventEnd", projects::AndroidProjectForm::posted(form.end->getTag()));
    task->addPostParam("address", form.address->getText());
    task->addPostParam("budget", form.budget->getText());
    task->addPostParam("mainUser", projects::AndroidProjectForm::posted(form.mainUser->getTag()));
    task->addPostParam("member", projects::AndroidProjectForm::posted(form.memberIds));
    task->addPostParam("remarks", form.remarks->getText());
    if (draft) task->addPostParam("status", 0);
    task->setCommand(draft ? kDraftStored : kPublished, 1, 1);
    task->setColumnView(view_);
    task->executeTask();
}

}  // namespace plugin_10035
