/*
 * Shows the new project form and sends it either as a published project or as a draft.
 * doColumnView builds the shared form, presets its dates and adds the two buttons; each button
 * asks for confirmation before send collects the fields. The filter routes picker results back
 * into the form and knows send_, the one request object both paths use, so a second tap during a
 * running request does nothing.
 */
#include "android/initplugin.h"

#include "common/DateFormat.h"
#include "common/FunctionIds.h"
#include "common/ItemRequests.h"
#include "common/ServerFunctions.h"
#include "common/android/Dialogs.h"
#include "common/android/FormRows.h"
#include "common/android/ScreenFilter.h"
#include "host/android/VMPlugin.h"

using namespace vm::android;
namespace common = vm::common;
namespace projects = vm::common::projects;

namespace plugin_10035 {

namespace {
// Two different codes let the end of a publish be told from the end of a stored draft.
constexpr int kPublished = common::cmd::kPublishDone;
constexpr int kDraftStored = common::cmd::kArchiveDone;

void onClick(View& view, std::function<void()> f) { view.setOnClickListener(delegateUtil::createOnClick({std::move(f)})); }
}  // namespace

ColumnViewPtr InitPlugin::doColumnView(Activity* act, JSONObject& json) {
    auto view = VMPlugin::createFunctionEmpty();
    // Not an owner: the view is returned to the caller, and send hands this pointer to the request
    // later.
    view_ = view.get();
    view->setFunctionName(common::server::kProject);
    // The form holds no list tab of its own: its requests carry the one it was opened with.
    pcatid_ = std::to_string(json.getLong("category"));

    auto scroll = VMPlugin::createScrollView();
    view->getContentView()->addView(scroll, VMPlugin::createLinearLP(MATCH_PARENT, MATCH_PARENT));
    auto container = common::linearLayout(LinearLayout::VERTICAL);
    // The container, not a text field, holds the focus when the form opens.
    container->setFocusable(true);
    container->setFocusableInTouchMode(true);
    scroll->addView(container, VMPlugin::createLinearLP(MATCH_PARENT, WRAP_CONTENT));
    form.build(act, *container,
               projects::AndroidProjectFormLook{true, false, VMPlugin::pluginImage("addHost.png"),
                                                VMPlugin::pluginImage("arrows.png"), VMPlugin::pluginImage("memberImage.png")});
    // Read once, so start and end open on the same moment. The form must be built first, because
    // showMoment writes into its start and end rows.
    long long now = common::now();
    projects::AndroidProjectForm::showMoment(*form.start, vm::Json(now));
    projects::AndroidProjectForm::showMoment(*form.end, vm::Json(now));

    auto buttons = common::linearLayout(LinearLayout::HORIZONTAL);
    container->addView(buttons, VMPlugin::createLinearLP(MATCH_PARENT, common::getDpValue(act, 50)));
    struct Action {
        const char* title;
        void (InitPlugin::*handler)();
    } actions[] = {{"发布", &InitPlugin::onSendClick}, {"保存草稿", &InitPlugin::onSaveDraftsClick}};
    for (auto& a : actions) {
        auto b = VMPlugin::createButton();
        b->setText(a.title);
        // Copied out of the table, since the click handler outlives the local actions array.
        auto handler = a.handler;
        onClick(*b, [this, handler] { (this->*handler)(); });
        buttons->addView(b, common::weighted(MATCH_PARENT));
    }

    view->getTitleBar()->title()->setText("新建项目");
    createFilter(*view);
    return view;
}

void InitPlugin::createFilter(FunctionEmptyView& view) {
    // Listing send_ here links the request's end to this screen; without onPicked a chosen value
    // would not reach the form.
    common::installScreenFilter(
        view, {.sends = {&send_}, .onPicked = [this](const CommandParam& p1, const Intent* p2) { form.onPickerResult(p1, p2); }});
}

void InitPlugin::onSendClick() {
    if (send_.underWay()) return;
    // A null refusal means the form may be published; otherwise its text is shown and no dialog
    // opens. Saving a draft skips this check, so an incomplete form can be stored.
    if (const char* refusal = form.refusal()) {
        common::toast(refusal);
        return;
    }
    common::showConfirmDialog("确定发布吗？", [this] { send(false); });
}

void InitPlugin::onSaveDraftsClick() {
    if (send_.underWay()) return;
    common::showConfirmDialog("确定保存吗？", [this] { send(true); });
}

void InitPlugin::send(bool draft) {
    auto task = common::newItemTask(common::server::kProject, common::action::kAdd);
    task->addPostParam("pcatid", pcatid_);
    task->addPostParam("type", 0);
    form.addProjectFields(*task);
    // Only a draft carries "status", with the value 0; a published project is sent without the
    // field.
    if (draft) task->addPostParam("status", 0);
    // The screen closes only on success, so after a failure the entered values are still there to
    // send again.
    send_.start(*task, view_, draft ? kDraftStored : kPublished, common::AtEnd::CloseOnSuccess, {.successToast = draft ? "保存成功！" : "发布成功！"});
}

}  // namespace plugin_10035
