/*
 * Fills a shared project form from a loaded project and sends the changed values back as an edit.
 * doColumnView builds the form and its "保存" button, and showResult fills the rows and keeps the
 * two ids that the request needs. A save runs through onSaveClick, which checks the form and asks
 * for confirmation, and then send, which posts the ids with the form's own fields. The screen
 * filter connects the outcome of the send and the results of the pickers back to this object.
 */
#include "android/initplugin.h"

#include "common/FunctionIds.h"
#include "common/ItemRequests.h"
#include "common/ServerFunctions.h"
#include "common/android/Dialogs.h"
#include "common/android/FormRows.h"
#include "common/android/ScreenFilter.h"
#include "common/android/RecordText.h"
#include "host/android/VMPlugin.h"

using namespace vm::android;
namespace common = vm::common;
namespace projects = vm::common::projects;

namespace plugin_10041 {

namespace {
// The command id given to send_.start for the save.
constexpr int kSaved = common::cmd::kPublishDone;
}  // namespace

ColumnViewPtr InitPlugin::doColumnView(Activity* act, JSONObject&) {
    auto view = VMPlugin::createFunctionEmpty();
    view_ = view.get();
    view->setFunctionName(common::server::kProject);

    auto scroll = VMPlugin::createScrollView();
    view->getContentView()->addView(scroll, VMPlugin::createLinearLP(MATCH_PARENT, MATCH_PARENT));
    auto container = common::linearLayout(LinearLayout::VERTICAL);
    scroll->addView(container, VMPlugin::createLinearLP(MATCH_PARENT, WRAP_CONTENT));
    form.build(act, *container,
               projects::AndroidProjectFormLook{false, true, VMPlugin::pluginImage("addHost.png"),
                                                VMPlugin::pluginImage("arrows.png"), nullptr});
    // Lets the form ask whether the project has arrived; the answer turns true at the end of
    // showResult and stays so.
    form.ready = [this] { return loaded_; };

    auto bar = view->getTitleBar();
    bar->title()->setText("编辑项目基本信息");
    bar->right()->setText("保存");
    bar->right()->setVisibility(VISIBLE);
    bar->right()->setOnClickListener(delegateUtil::createOnClick({[this] { onSaveClick(); }}));

    view->setDelegate(delegateUtil::createFunctionDetailDelegate({[this](JSONObject& r) { showResult(r); }}));
    createFilter(*view);
    return view;
}

void InitPlugin::showResult(JSONObject& r) {
    itemId_ = common::textOrEmpty(r, "itemid");
    pcatid_ = common::textOrEmpty(r, "pcatid");
    form.name->setText(common::textOrEmpty(r, "eventName"));
    // A missing key is passed on as a null value, so showMoment decides how an absent date looks.
    projects::AndroidProjectForm::showMoment(*form.start, r.json().value("eventStart", vm::Json()));
    projects::AndroidProjectForm::showMoment(*form.end, r.json().value("eventEnd", vm::Json()));
    form.address->setText(common::textOrEmpty(r, "address"));
    form.budget->setText(common::textOrEmpty(r, "budget"));
    std::string person = r.getString("mainUserName");
    form.mainUser->setText(person == "null" ? std::string() : person);
    // The row shows the person's name, while the record's mainUser value rides along as the tag.
    // Both have to be set together, or the row would show one person and carry another.
    form.mainUser->setTag(vm::Json(common::textOrEmpty(r, "mainUser")));
    form.remarks->setText(common::textOrEmpty(r, "remarks"));
    // Set last, once the rows and both ids hold the project's values.
    loaded_ = true;
}

void InitPlugin::createFilter(FunctionEmptyView& view) {
    // The filter gets the address of send_, so this object has to live as long as the view it is
    // installed on.
    common::installScreenFilter(
        view, {.sends = {&send_}, .onPicked = [this](const CommandParam& p1, const Intent* p2) { form.onPickerResult(p1, p2); }});
}

void InitPlugin::onSaveClick() {
    // A tap during a running save is dropped, which keeps one edit from being posted twice.
    if (send_.underWay()) return;
    // A null refusal means the form may be sent; otherwise it is the text to show, and no dialog
    // opens.
    if (const char* refusal = form.refusal()) {
        common::toast(refusal);
        return;
    }
    common::showConfirmDialog("确定发布吗？", [this] { send(); });
}

void InitPlugin::send() {
    auto task = common::newItemTask(common::server::kProject, common::action::kEdit);
    // Both ids come from the last record and not from the form, as the user cannot change them.
    task->addPostParam("pcatid", pcatid_);
    task->addPostParam("itemid", itemId_);
    task->addPostParam("opinion", common::opinion::kEdit);
    task->addPostParam("type", 0);
    form.addProjectFields(*task);
    // The screen closes on success only, so after a failure the input is still there for another
    // try.
    send_.start(*task, view_, kSaved, common::AtEnd::CloseOnSuccess, {.successToast = "发布成功！"});
}

}  // namespace plugin_10041
