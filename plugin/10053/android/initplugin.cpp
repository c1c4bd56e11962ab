/*
 * Builds the new trace form and sends it as a submission or a draft. doColumnView sets up the
 * deadline, people and pictures, whose later changes arrive through the command filter or the
 * deadline dialog. Both buttons ask for confirmation and end in upload, which gathers the values
 * from the form. A successful upload opens a status dialog, and its button finishes the activity.
 */
#include "android/initplugin.h"

#include "common/DateFormat.h"
#include "common/FunctionIds.h"
#include "common/ServerFunctions.h"
#include "common/android/FormRows.h"
#include "common/servicetrace/AndroidTraceUpload.h"
#include "host/android/VMPlugin.h"

using namespace vm::android;
namespace common = vm::common;
namespace trace = vm::common::servicetrace;

namespace plugin_10053 {

ColumnViewPtr InitPlugin::doColumnView(Activity* act, JSONObject&) {
    act_ = act;
    auto view = VMPlugin::createFunctionEmpty();
    view_ = view.get();
    view->setFunctionName(common::server::kServiceTrace);
    // One reading of the clock serves the dialog, the shown text and the tag, so the three agree
    // at the start.
    long long now = common::now();
    dateTime_ = std::make_unique<common::DateTimeDialog>(common::DateTimeDialog::Seeding::Field, now);

    auto scroll = VMPlugin::createScrollView();
    view->getContentView()->addView(scroll, VMPlugin::createLinearLP(MATCH_PARENT, MATCH_PARENT));
    form_.build(act, "提交申请", "保存草稿",
                {[this] { getDateAndTime(); }, [this] { form_.people.pickManager(); },
                 [this] { form_.people.pickCoHandlers(); }, [this] { onSendClick(); }, [this] { onSaveDraftsClick(); }},
                {VMPlugin::pluginImage("rightImg.png"), VMPlugin::pluginImage("delete.png")});
    scroll->addView(form_.view);
    form_.deadline->setText(common::formatTime(now, "yyyy-MM-dd HH:mm"));
    // The tag carries the exact moment that upload reads back; the text is only its display, cut
    // to the minute.
    form_.deadline->setTag(vm::Json(now));
    theImgTable = trace::makeImageTable(act);
    form_.pictureRow->addView(theImgTable, VMPlugin::createLinearLP(MATCH_PARENT, WRAP_CONTENT));

    view->getTitleBar()->title()->setText("新建服务跟踪");
    createFilter(view_);
    return view;
}

void InitPlugin::createFilter(ColumnView* cv) {
    cv->setCommandFilter(std::make_shared<ColumnViewMethodFilter>(FilterHandlers{
        [this](int cmdId, const CommandParam& p1, const Intent* p2) { return preCommand(cmdId, p1, p2); },
        nullptr,
    }));
}

// The form sees each command first, and the people get a member picker result only if the form did
// not take it. The return value is 0 either way.
int InitPlugin::preCommand(int cmdId, const CommandParam& param1, const Intent* param2) {
    if (form_.formCommand(act_, theImgTable.get(), cmdId, param1)) return 0;
    if (cmdId == common::cmd::kMemberPickerResult) form_.people.onPickerResult(param1, param2);
    return 0;
}

void InitPlugin::getDateAndTime() { dateTime_->open(form_.deadline); }

// A tap during a running upload is ignored. The first problem found is shown as a toast and stops
// the submission before the question.
void InitPlugin::onSendClick() {
    if (form_.uploading()) return;
    if (auto problem = form_.firstProblem()) {
        common::toast(*problem);
        return;
    }
    common::showConfirmDialog("确定提交吗？", [this] { upload(false); });
}

// Unlike a submission, a draft is not checked with firstProblem, so an unfinished form can be
// saved.
void InitPlugin::onSaveDraftsClick() {
    if (form_.uploading()) return;
    common::showConfirmDialog("确定保存吗？", [this] { upload(true); });
}

void InitPlugin::upload(bool draft) {
    trace::AndroidTraceUpload u;
    u.name = form_.name->getText();
    u.explain = form_.explain->getText();
    u.mainUser = form_.people.mainUser();
    u.cc = form_.people.coHandlerIds();
    u.endTime = jsonInteger(form_.deadline->getTag());
    u.draft = draft;
    // Only an upload that went through has a status to tell (its end, 10053 or 10023); one that
    // did not leaves the form as it was.
    form_.upload(view_, *theImgTable, u, common::AtEnd::StayOpen, [this, draft](bool succeeded) {
        if (succeeded) showStatusDialog(draft ? "草稿已保存，请继续其他操作。" : "审批已提交，请继续其他操作。");
    });
}

void InitPlugin::showStatusDialog(const std::string& text) {
    auto box = common::linearLayout(LinearLayout::VERTICAL, MATCH_PARENT, WRAP_CONTENT);
    auto message = VMPlugin::createTextView();
    message->setText(text);
    message->setGravity(gravity::CENTER);
    box->addView(message, VMPlugin::createLinearLP(MATCH_PARENT, common::getDpValue(act_, 60)));
    auto line = std::make_shared<View>();
    line->setBackgroundColor(Color::fromHex("CCCCCC"));
    box->addView(line, VMPlugin::createLinearLP(MATCH_PARENT, 1));
    auto ok = VMPlugin::createTextView();
    ok->setText("确定");
    ok->setGravity(gravity::CENTER);
    box->addView(ok, VMPlugin::createLinearLP(MATCH_PARENT, common::getDpValue(act_, 45)));
    auto b = VMPlugin::createAlertDialogBuilder();
    b->setView(box);
    auto dialog = b->create();
    AlertDialog* raw = dialog.get();
    // The listener needs the created dialog, so it is attached after create and before show. It
    // holds a raw pointer because an owning one would tie the dialog and its own button into a
    // cycle.
    ok->setOnClickListener(delegateUtil::createOnClick({[this, raw] {
        raw->dismiss();
        if (view_ && view_->getContext()) view_->getContext()->finish();
    }}));
    dialog->show();
}

}  // namespace plugin_10053
