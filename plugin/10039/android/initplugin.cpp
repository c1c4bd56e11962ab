/*
 * Builds the Android screen for a new project application and posts what is entered. doColumnView
 * creates the rows from top to bottom, collects their value widgets and then attaches the form,
 * which from there on handles the dialogs, picks and checks. The screen filter brings picker
 * results back to the form. Both buttons ask for confirmation and end in send, which posts either
 * a submission or a draft.
 */
#include "plugin/10039/android/initplugin.h"

#include "common/DateFormat.h"
#include "common/FunctionIds.h"
#include "common/ServerFunctions.h"
#include "common/android/Dialogs.h"
#include "common/android/FormRows.h"
#include "common/android/ScreenFilter.h"
#include "host/android/Activity.h"
#include "host/android/VMPlugin.h"

using namespace vm::android;
namespace common = vm::common;

namespace plugin_10039 {

namespace {
LinearLayoutPtr rowOf(Activity* act, LinearLayout& into) { return common::addFormRow(act, into); }

TextViewPtr caption(LinearLayout& row, const std::string& text) { return common::addRowCaption(row, text); }

// A value that opens a chooser, with the chevron at its right.
TextViewPtr chooser(LinearLayout& row, const std::string& text = "") {
    return common::addChooserValue(row, VMPlugin::pluginImage("rightImg.png"), text);
}

EditTextPtr input(LinearLayout& row, const std::string& hint) { return common::addRowInput(row, hint); }
}  // namespace

ColumnViewPtr InitPlugin::doColumnView(Activity* act, JSONObject&) {
    auto view = VMPlugin::createFunctionEmpty();
    // Only the plain pointer is kept, for the later send; the view itself goes to the caller.
    view_ = view.get();
    view->setFunctionName(common::server::kProjectApplication);
    view->getTitleBar()->title()->setText("新建项目审批");
    // Read once, so that the start, the end and the form's date-time dialog all begin from the
    // same moment.
    long long now = common::now();

    auto scroll = VMPlugin::createScrollView();
    view->getContentView()->addView(scroll, VMPlugin::createLinearLP(MATCH_PARENT, MATCH_PARENT));
    auto page = common::linearLayout(LinearLayout::VERTICAL);
    scroll->addView(page, VMPlugin::createLinearLP(MATCH_PARENT, WRAP_CONTENT));

    AndroidProjectForm::Widgets w;
    auto nameRow = rowOf(act, *page);
    caption(*nameRow, "项目名称：");
    w.name = input(*nameRow, "必填");

    auto personsRow = rowOf(act, *page);
    caption(*personsRow, "负责人       ");
    w.persons = chooser(*personsRow);
    w.persons->setHint("   必填");
    common::onClick(*w.persons, [this] { form.pickPersons(); });

    // The table points at the members of w, so the loop can fill both before w is handed to the
    // form.
    struct MomentRow {
        const char* caption;
        TextViewPtr* field;
    } moments[] = {{"开始时间    ", &w.start}, {"结束时间    ", &w.end}};
    for (auto& m : moments) {
        auto row = rowOf(act, *page);
        caption(*row, m.caption);
        TextViewPtr field = chooser(*row, common::formatTime(now, "yyyy-MM-dd HH:mm"));
        // The tag is what gets posted, while the text beside it is cut to the minute. Setting it
        // here means neither moment begins blank.
        field->setTag(vm::Json(now));
        // field is captured by value because the local variable ends with this pass of the loop.
        common::onClick(*field, [this, field] { form.chooseMoment(field); });
        *m.field = field;
    }

    auto addressRow = rowOf(act, *page);
    caption(*addressRow, "项目地址： ");
    w.address = input(*addressRow, "");
    auto budgetRow = rowOf(act, *page);
    caption(*budgetRow, "项目预算： ");
    auto budget = input(*budgetRow, "");
    budget->setInputType(inputType::NUMBER);
    // The input type is set through the local variable first, since Widgets holds the budget as a
    // plain text view, the type that suits both screens.
    w.budget = budget;

    // Added empty and ahead of the add row, so approver rows appended later appear above it.
    w.memberRows = common::linearLayout(LinearLayout::VERTICAL);
    page->addView(w.memberRows, VMPlugin::createLinearLP(MATCH_PARENT, WRAP_CONTENT));
    auto addRow = rowOf(act, *page);
    w.addApprover = chooser(*addRow, "审批人          必填");
    // The whole row takes the tap here, while the other choosers react on their value.
    common::onClick(*addRow, [this] { form.pickApprover(); });

    auto copyRow = rowOf(act, *page);
    caption(*copyRow, "抄送人       ");
    w.copyTo = chooser(*copyRow);
    common::onClick(*w.copyTo, [this] { form.pickCopyTo(); });

    auto descriptionRow = rowOf(act, *page);
    descriptionRow->getLayoutParams()->height = WRAP_CONTENT;  // three lines
    w.description = input(*descriptionRow, "项目说明：");
    w.description->setLines(3);

    auto buttons = common::linearLayout(LinearLayout::HORIZONTAL);
    page->addView(buttons, VMPlugin::createLinearLP(MATCH_PARENT, common::getDpValue(act, 50)));
    auto send = VMPlugin::createButton();
    send->setText("提交申请");
    common::onClick(*send, [this] { onSendClick(); });
    buttons->addView(send, common::weighted());
    auto draft = VMPlugin::createButton();
    draft->setText("保存草稿");
    common::onClick(*draft, [this] { onSaveDraftsClick(); });
    buttons->addView(draft, common::weighted());

    // attach takes w by value, so each widget has to be in place by now; one assigned to w
    // afterwards would not reach the form.
    form.attach(act, w, {"审批人       ", "审批人", VMPlugin::pluginImage("img_delete.png")}, now);
    createFilter(*view);
    return view;
}

void InitPlugin::createFilter(FunctionEmptyView& view) {
    // The filter is given the address of send_ and a pointer to this object, so both must stay in
    // place while it can call back.
    common::installScreenFilter(
        view, {.sends = {&send_}, .onPicked = [this](const CommandParam& p1, const Intent* p2) { form.onPickerResult(p1, p2); }});
}

void InitPlugin::onSendClick() {
    if (send_.underWay()) return;
    // The moments are not checked, as both rows start out filled; the name, persons in charge and
    // approvers are. The check runs before the question, so an incomplete form is never put up for
    // confirmation.
    if (auto failure = form.firstProblem(false, true)) {
        common::toast(*failure);
        return;
    }
    common::showConfirmDialog("确定提交吗？", [this] { send(false); });
}

void InitPlugin::onSaveDraftsClick() {
    // Only a running request stops a draft. firstProblem is not called, so a form without a name
    // or an approver can be saved.
    if (send_.underWay()) return;
    common::showConfirmDialog("确定保存吗？", [this] { send(true); });
}

void InitPlugin::send(bool draft) {
    auto fields = form.fields(form.widgets().budget->getText());
    // A draft is the same nine fields with "status" "0" added at the end; a submission posts no
    // status. Both use the add action and are told apart afterwards by the command given for the
    // result.
    if (draft) fields.push_back({"status", "0"});
    send_.post(common::server::kProjectApplication, common::action::kAdd, fields, view_,
               draft ? common::cmd::kDraftDone : common::cmd::kPublishDone, common::AtEnd::CloseOnSuccess);
}

}  // namespace plugin_10039
