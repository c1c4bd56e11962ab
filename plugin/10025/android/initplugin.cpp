/*
 * Builds the Android screen for a new leave request and sends it. doColumnView lays out the rows,
 * collects the value widgets and hands them to the form, which then holds the values; the taps on
 * the rows go to the form's choosers and picks. The screen filter brings member-picker answers
 * back to the form. Both buttons ask for confirmation and end in send, which differs for a draft
 * only in one extra field and the completion command.
 */
#include "android/initplugin.h"

#include "common/DateFormat.h"
#include "common/FunctionIds.h"
#include "common/ItemRequests.h"
#include "common/ServerFunctions.h"
#include "common/android/FormRows.h"
#include "common/android/ScreenFilter.h"
#include "host/android/Activity.h"
#include "host/android/VMPlugin.h"

using namespace vm::android;
namespace common = vm::common;

namespace plugin_10025 {

namespace {
const char* kAddApproverFirst = "审批人       必填";
// The copy-to value, found by this number while it shows no names yet.
constexpr int kCopyToTag = 603;

LinearLayoutPtr rowOf(Activity* act, LinearLayout& into) { return common::addFormRow(act, into); }

TextViewPtr caption(LinearLayout& row, const std::string& text) { return common::addRowCaption(row, text); }

TextViewPtr value(LinearLayout& row, const std::string& text = "") {
    return common::addChooserValue(row, VMPlugin::pluginImage("rightImg2.png"), text);
}

EditTextPtr input(LinearLayout& row, const std::string& hint) { return common::addRowInput(row, hint); }
}  // namespace

ColumnViewPtr InitPlugin::doColumnView(Activity* act, JSONObject&) {
    auto view = VMPlugin::createFunctionEmpty();
    // A borrowed pointer for send to post with; the returned view keeps the ownership.
    view_ = view.get();
    view->setFunctionName(common::server::kLeave);
    view->getTitleBar()->title()->setText("请假条");
    // One clock reading serves the start, the end and the date-time dialog, so a fresh form shows
    // the same moment in both rows.
    long long now = common::now();

    auto scroll = VMPlugin::createScrollView();
    view->getContentView()->addView(scroll, VMPlugin::createLinearLP(MATCH_PARENT, MATCH_PARENT));
    auto rows = VMPlugin::createLinearLayout();
    rows->setOrientation(LinearLayout::VERTICAL);
    scroll->addView(rows, VMPlugin::createLinearLP(MATCH_PARENT, WRAP_CONTENT));

    AndroidLeaveForm::Widgets w;
    auto typeRow = rowOf(act, *rows);
    caption(*typeRow, "请假类型    ");
    // This text goes with the type code "0" that form.attach puts into the tag further down.
    w.type = value(*typeRow, "事假");
    common::onClick(*w.type, [this] { form.chooseType(); });

    auto daysRow = rowOf(act, *rows);
    // Lets the row itself take the focus, so the input inside it need not get it, and raise the
    // keyboard, when the screen opens.
    daysRow->setFocusable(true);
    daysRow->setFocusableInTouchMode(true);
    caption(*daysRow, "请假时长：");
    w.days = input(*daysRow, "必填");

    // The table holds addresses of the members of w, so the loop below fills w.start and w.end
    // directly.
    struct MomentRow {
        const char* caption;
        TextViewPtr* field;
        int target;
    } moments[] = {{"开始时间    ", &w.start, 1}, {"结束时间    ", &w.end, 2}};
    for (auto& m : moments) {
        auto row = rowOf(act, *rows);
        caption(*row, m.caption);
        *m.field = value(*row, common::formatTime(now, "yyyy-MM-dd HH:mm"));
        (*m.field)->setTag(vm::Json(now));
        // The handler needs its own copy of the number: moments is a local array and is gone by
        // the time the row is tapped.
        int target = m.target;
        common::onClick(**m.field, [this, target] {
            beginORend = target;
            getDateAndTime();
        });
    }

    auto handoverRow = rowOf(act, *rows);
    caption(*handoverRow, "工作交接：");
    w.handover = input(*handoverRow, "");
    auto reasonRow = rowOf(act, *rows);
    caption(*reasonRow, "请假事由：");
    w.reason = input(*reasonRow, "必填");

    w.memberRows = VMPlugin::createLinearLayout();
    w.memberRows->setOrientation(LinearLayout::VERTICAL);
    rows->addView(w.memberRows, VMPlugin::createLinearLP(MATCH_PARENT, WRAP_CONTENT));

    auto addRow = rowOf(act, *rows);
    w.addApprover = value(*addRow, kAddApproverFirst);
    common::onClick(*addRow, [this] { form.pickApprover(); });

    auto copyRow = rowOf(act, *rows);
    caption(*copyRow, "抄送人       ");
    w.copyTo = value(*copyRow);
    w.copyTo->tag = kCopyToTag;
    common::onClick(*w.copyTo, [this] { form.pickCopyTo(); });
    // attach takes a copy of w, so it has to come after the last widget is set. It also resets the
    // type and copy-to tags, and the moments tagged above stay.
    form.attach(act, w, {"审批人       ", "审批人"}, now);

    auto buttons = VMPlugin::createLinearLayout();
    buttons->setOrientation(LinearLayout::HORIZONTAL);
    rows->addView(buttons, VMPlugin::createLinearLP(MATCH_PARENT, common::getDpValue(act, 50)));
    auto send = VMPlugin::createButton();
    send->setText("提交申请");
    common::onClick(*send, [this] { onSendClick(); });
    buttons->addView(send, common::weighted());
    auto draft = VMPlugin::createButton();
    draft->setText("保存草稿");
    common::onClick(*draft, [this] { onSaveDraftsClick(); });
    buttons->addView(draft, common::weighted());

    createFilter(*view);
    return view;
}

void InitPlugin::createFilter(FunctionEmptyView& view) {
    // The filter is given the address of send_ and a handler that uses this object, so the object
    // has to live as long as the filter does.
    common::installScreenFilter(view, {.sends = {&send_},
                                       .onPicked = [this](const CommandParam& p1, const Intent* p2) { form.onPickerResult(p1, p2); },
                                       .fix = common::FormLocationFix::Asked});
}

void InitPlugin::getDateAndTime() {
    int target = beginORend;
    // The target is used up before the dialog opens, so a call without a new tap on a row finds 0
    // and opens nothing.
    beginORend = 0;
    if (target == 1) form.chooseMoment(form.widgets().start);
    else if (target == 2) form.chooseMoment(form.widgets().end);
}

void InitPlugin::onSendClick() {
    // A tap during a running request is dropped, which keeps one form from being posted twice.
    if (send_.underWay()) return;
    const char* failure = nullptr;
    const auto& w = form.widgets();
    // Only the first failure is told, in the order days, reason, approvers. With days and reason
    // both empty the toast speaks of the days.
    if (w.days->getText().empty()) failure = "请假时长不能为空！";
    else if (w.reason->getText().empty()) failure = "请假事由不能为空！";
    else if (form.approvers.allEmpty()) failure = "审批人不能为空！";
    if (failure) {
        common::toast(failure);
        return;
    }
    common::showConfirmDialog("确定提交吗？", [this] { send(false); });
}

// A draft may be incomplete, so the checks of onSendClick are left out here.
void InitPlugin::onSaveDraftsClick() {
    if (send_.underWay()) return;
    common::showConfirmDialog("确定保存吗？", [this] { send(true); });
}

void InitPlugin::send(bool draft) {
    // The moments are not optional here: beginTime and endTime are posted in any case, with "0"
    // for one that is not set.
    auto fields = form.fields(false);
    if (draft) fields.push_back({"status", "0"});
    send_.post(common::server::kLeave, common::action::kAdd, fields, view_, draft ? common::cmd::kDraftDone : common::cmd::kPublishDone,
               common::AtEnd::CloseOnSuccess);
}

}  // namespace plugin_10025
