/*
 * Builds the rows of a trace form, checks them before sending, and runs the upload to its end.
 * build comes first, since it creates the widgets that firstProblem reads and attaches the people
 * part to its rows. upload hands the uploader's two end commands to send_, and formCommand later
 * passes incoming commands to send_, which is how a running upload gets finished.
 */
#include "common/servicetrace/AndroidTraceForm.h"

#include "common/FunctionIds.h"
#include "common/android/Dialogs.h"
#include "common/android/FormRows.h"
#include "host/android/VMPlugin.h"

using namespace vm::android;

namespace vm::common::servicetrace {

void AndroidTraceForm::build(Activity* act, const std::string& leftButton, const std::string& rightButton,
                             Handlers h, const Images& images) {
    view = linearLayout(LinearLayout::VERTICAL, MATCH_PARENT, WRAP_CONTENT);
    auto row = [&] { return addFormRow(act, *view); };
    auto nameRow = row();
    addRowCaption(*nameRow, "服务名称：");
    name = addRowInput(*nameRow, "必填");
    auto explainRow = row();
    addRowCaption(*explainRow, "服务说明：");
    explain = addRowInput(*explainRow, "必填");
    auto deadlineRow = row();
    addRowCaption(*deadlineRow, "截止时间    ");
    deadline = addChooserValue(*deadlineRow, images.chevron);
    onClick(*deadline, std::move(h.onDeadlineClick));

    AndroidTracePeople::Widgets w;
    w.memberRows = linearLayout(LinearLayout::VERTICAL, MATCH_PARENT, WRAP_CONTENT);
    // Added before the add row, so the member rows that people puts in here later appear above it.
    view->addView(w.memberRows);
    auto addRow = row();
    addChooserValue(*addRow, images.chevron, "负责人       必填");
    onClick(*addRow, std::move(h.onAddManagerClick));
    w.addRow = addRow;
    auto coRow = row();
    addRowCaption(*coRow, "协办人       ");
    w.coHandlers = addChooserValue(*coRow, images.chevron);
    onClick(*w.coHandlers, std::move(h.onCoHandlersClick));
    w.deleteImage = images.deleteMark;
    // Needs the member container, add row and co-handler field set in w. The texts follow the
    // field order of AndroidPeopleTexts, so reordering either side swaps the messages.
    people.attach(act, w,
                  {"负责人不能为本人！", "该用户已是协办人！", "协办人不能为本人！", "负责人已存在，不能添加为协办人！",
                   "负责人       ", "负责人       必填"});

    pictureRow = linearLayout(LinearLayout::VERTICAL, MATCH_PARENT, WRAP_CONTENT);
    pictureRow->setBackgroundColor(Color::fromHex("FFFFFF"));
    view->addView(pictureRow);
    view->addView(std::make_shared<View>(), VMPlugin::createLinearLP(MATCH_PARENT, getDpValue(act, 180)));
    auto buttons = linearLayout(LinearLayout::HORIZONTAL, MATCH_PARENT, getDpValue(act, 50));
    // The list holds pointers because its elements are const: each handler can then be moved out
    // of h instead of copied.
    for (auto [text, action] : {std::pair{&leftButton, &h.onLeftButton}, std::pair{&rightButton, &h.onRightButton}}) {
        auto b = VMPlugin::createButton();
        b->setText(*text);
        onClick(*b, std::move(*action));
        buttons->addView(b, weighted(MATCH_PARENT));
    }
    view->addView(buttons);
}

std::optional<std::string> AndroidTraceForm::firstProblem() const {
    // The first empty field wins, so a form lacking both name and description reports the name.
    // The deadline is not checked here.
    if (name->getText().empty()) return "服务名称不能为空！";
    if (explain->getText().empty()) return "服务说明不能为空！";
    if (!people.hasManager()) return "负责人不能为空！";
    return std::nullopt;
}

bool AndroidTraceForm::upload(ColumnView* view, const ImageTable& table, const AndroidTraceUpload& u, AtEnd atEnd,
                              FormSend::Ended ended) {
    Activity* act = view ? view->getContext() : nullptr;
    // Returns before an uploader is made, so a second tap during a running upload changes nothing.
    if (send_.underWay() || !act) return false;
    auto uploader = androidTraceUploader(act, table, u);
    // The start lambda refers to the local uploader, so it is only good for a call made while run
    // is executing.
    return send_.run(view, {uploader->endCommand(true), uploader->endCommand(false)}, [&] { uploader->startUpload(); }, atEnd,
                     {.progressTitle = "提示", .progressText = "提交申请"}, std::move(ended));
}

bool AndroidTraceForm::formCommand(Activity* act, ImageTable* table, int cmdId, const CommandParam& param1) {
    // Asked before the switch, so a command that send_ takes as its own does not reach the cases
    // below.
    if (send_.complete(cmdId, param1)) return true;
    switch (cmdId) {
        case cmd::kImageRequest:
            act->doSelectImage();
            return true;
        case cmd::kImageChosen:
            // A nil parameter or missing table adds no picture, yet the command still counts as
            // handled.
            if (table && !param1.isNil()) table->addImageFile(param1.text());
            return true;
        case cmd::kCloseRequest:
            act->finish();
            return true;
        default:
            return false;
    }
}

}  // namespace vm::common::servicetrace
