/*
 * Runs the iOS form for a new leave request, or for re-applying with a stored one. detailData is
 * the shared state: choosers, editors and member picks write into it, and applyData, applyData2
 * and applyData3 each redraw their part from it. Two things live elsewhere until sending: the
 * typed days in their text field and the approvers in their slots. Sending passes the checks and
 * an alert, then posts the record's values along with the shown ones.
 */
#include "ios/VMKNewVacationOfApproveView.h"

#include <cstdlib>

#include "common/DateFormat.h"
#include "common/IdList.h"
#include "common/ItemRequests.h"
#include "common/ServerFunctions.h"
#include "common/Text.h"
#include "common/approval/ApprovalRecord.h"
#include "common/ios/FormRows.h"
#include "common/ios/MemberPickers.h"
#include "common/ios/PickerSheets.h"
#include "common/ios/RequestCompletion.h"
#include "common/ios/Sheets.h"
#include "common/leave/LeaveTexts.h"
#include "host/ios/CompanyModel.h"
#include "host/ios/FormRequest.h"
#include "host/ios/Record.h"
#include "host/ios/VMPlugin.h"
#include "ios/VMKNewVacationHandoverEdit.h"
#include "ios/VMKNewVacationReasonEdit.h"
#include "ios/VMKVacationFinishDatePicker.h"
#include "ios/VMKVacationPicker.h"
#include "ios/VMKVacationStartDatePicker.h"
#include "ios/VMVacationSaveDraftsAlertView.h"
#include "ios/VMVacationSendAlertView.h"

using namespace vm::ios;
namespace common = vm::common;
namespace approval = vm::common::approval;
namespace leave = vm::common::leave;

namespace plugin_10025 {

namespace {
// Rows are 50 points high and 49 apart.
constexpr double kRowHeight = 50;
// Neighbouring rows share one point: the third runs from 98 to 148 and the fourth starts at 147.
constexpr double kStep = 49;
// The six field rows; the member rows begin where the add-approver row stands without them.
constexpr double kMemberTop = kStep * 6;
constexpr double kButtonHeight = 50;
// Tags of the handover and reason values (the member rows and delete marks use 3001... and 1...).
constexpr int kHandoverTag = 601;
constexpr int kReasonTag = 602;

const approval::ChainRuleTexts kChainRules{.self = "不可向自己发送请假申请！", .inChain = "该审批人已存在！"};
const approval::CopyToRuleTexts kCopyToRules{.self = "不可向自己抄送请假申请！"};

std::string loginUserId() { return stringForKey(CompanyModel::sharedModel().getLoginInfo(), "userid"); }

LabelPtr label(View& into, Rect frame, const std::string& text = "", double size = 15) {
    return common::addLabel(into, frame, text, size);
}

void chevron(View& into) { common::addChevron(into, VMPlugin::pluginImage("rightImg2.png")); }
}  // namespace

void VMKNewVacationOfApproveView::init() {
    FunctionDetailEmptyController::init();
    setFunctionName(common::server::kLeave);
}

void VMKNewVacationOfApproveView::viewDidLoad() {
    FunctionDetailEmptyController::viewDidLoad();
    // The rows have to exist before any data arrives, because the refreshes write straight into
    // their labels and return early without them.
    buildRows();
    bindChoosers(common::usesHostSheet());
    // Id 0 means a new request, whose record is made here; any other id loads the stored item,
    // which updateDataViews then takes over.
    if (itemId() == 0) {
        newRecord();
        applyData();
        applyData2();
        applyData3();
    } else {
        reloadData(true);
    }
}

void VMKNewVacationOfApproveView::newRecord() {
    long long now = common::now();
    // Start and end get the same clock reading. The 0 for days is shown as an empty field by
    // applyData3, so the user has to enter a number before sending.
    detailData = vm::Json{{"type", 0},  {"begintime", now},  {"endtime", now},   {"days", 0},
                          {"reason", ""}, {"workConnect", ""}, {"approverID", ""}, {"CC", ""}};
}

void VMKNewVacationOfApproveView::buildRows() {
    double w = vmViewWidth();
    scroll_ = ScrollView::create(Rect{0, topY(), w, vmViewHeight() - kButtonHeight});
    scroll_->setBackgroundColor(colorWithHexString("EEEEEE"));
    view()->addSubview(scroll_);

    auto typeRow = common::addRowPanel(*scroll_, Rect{0, 0, w, kRowHeight});
    label(*typeRow, Rect{10, 0, 90, kRowHeight}, "请假类型");
    typeValue_ = View::create(Rect{100, 0, w - 100, kRowHeight});
    type_ = label(*typeValue_, Rect{0, 0, w - 130, kRowHeight});
    chevron(*typeValue_);
    typeRow->addSubview(typeValue_);

    auto daysRow = common::addRowPanel(*scroll_, Rect{0, kStep, w, kRowHeight});
    label(*daysRow, Rect{10, 0, 90, kRowHeight}, "请假时长：");
    days_ = TextField::create(Rect{100, 5, w - 170, kRowHeight - 10});
    days_->setFont(systemFontOfSize(15));
    // The tap handler puts the toolbar on the keyboard before the field starts editing.
    days_->addTapGesture([this] { onDaysTextTapClicked(); });
    days_->didChange = [this] { daysChanged(); };
    daysRow->addSubview(days_);
    daysHint_ = common::addRequiredHint(*daysRow);

    // The table holds addresses of the label members, so one loop builds both rows and still fills
    // the members. The rows stand at 98 and 147, which leaves 196, four steps down, for the
    // handover.
    struct MomentRow {
        const char* caption;
        LabelPtr* date;
        LabelPtr* time;
        LabelPtr* weekday;
    } moments[] = {{"开始时间", &startDate_, &startTime_, &startWeekday_},
                   {"结束时间", &finishDate_, &finishTime_, &finishWeekday_}};
    double y = kStep * 2;
    for (auto& m : moments) {
        auto row = common::addRowPanel(*scroll_, Rect{0, y, w, kRowHeight});
        label(*row, Rect{10, 0, 90, kRowHeight}, m.caption);
        *m.date = label(*row, Rect{100, 0, 88, kRowHeight});
        *m.time = label(*row, Rect{190, 0, 45, kRowHeight});
        *m.weekday = label(*row, Rect{237, 0, 55, kRowHeight});
        chevron(*row);
        y += kStep;
    }

    auto handoverRow = common::addRowPanel(*scroll_, Rect{0, kStep * 4, w, kRowHeight});
    label(*handoverRow, Rect{10, 0, 90, kRowHeight}, "工作交接：");
    handover_ = label(*handoverRow, Rect{100, 0, w - 130, kRowHeight});
    handover_->setTag(kHandoverTag);
    handover_->addTapGesture([this] { onHandoverContentTapClicked(); });

    auto reasonRow = common::addRowPanel(*scroll_, Rect{0, kStep * 5, w, kRowHeight});
    label(*reasonRow, Rect{10, 0, 90, kRowHeight}, "请假事由：");
    reason_ = label(*reasonRow, Rect{100, 0, w - 170, kRowHeight});
    reason_->setTag(kReasonTag);
    reason_->addTapGesture([this] { onReasonContentTapClicked(); });
    reasonHint_ = common::addRequiredHint(*reasonRow);

    // With no approver yet this row stands at 294, six steps down. rebuildApproverListView later
    // moves it and the copy-to row below the member rows.
    addApproverRow_ = common::addRowPanel(*scroll_, Rect{0, kMemberTop, w, kRowHeight});
    addApproverCaption_ = label(*addApproverRow_, Rect{10, 0, 90, kRowHeight}, "审 批 人");
    addApproverHint_ = common::addRequiredHint(*addApproverRow_);
    chevron(*addApproverRow_);
    addApproverRow_->addTapGesture([this] { onAddApproverTapClicked(); });

    copyToRow_ = common::addRowPanel(*scroll_, Rect{0, kMemberTop + kStep, w, kRowHeight});
    label(*copyToRow_, Rect{10, 0, 90, kRowHeight}, "抄 送 人");
    copyToNames_ = label(*copyToRow_, Rect{100, 0, w - 130, kRowHeight});
    chevron(*copyToRow_);
    copyToRow_->addTapGesture([this] { onAddCopyManTapClicked(); });
    // Two rows follow the fields, so the content is 294 + 98 + 20 = 412 points high, with a little
    // space under the copy-to row.
    scroll_->setContentSize(Size{w, kMemberTop + kStep * 2 + 20});

    // Look and place must be set before the first rebuild, which lays the member rows out with
    // them.
    approvers.setLook(approval::ApproverRowLook{"审 批 人  ", VMPlugin::pluginImage("img_delete.png"), 0, w,
                                                kRowHeight, kStep});
    approvers.place(scroll_.get(), kMemberTop);
    approvers.onDeleteApproverTapClicked = [this](int position) { onDeleteApproverTapClicked(position); };

    common::addSendDraftBar(*this, kButtonHeight, "提交申请", [this] { onSendApproveClick(); }, [this] { onSaveDraftsClick(); });
}

// Both sets open the same choosers but answer differently: a host sheet calls the function it was
// given, while the form's own pickers only get this screen to report to. Date and time labels have
// separate taps, and the weekday has none, as it follows from the date.
void VMKNewVacationOfApproveView::bindChoosers(bool hostSheet) {
    if (hostSheet) {
        typeValue_->addTapGesture([this] { onAddTypeTapClickedIOS8(); });
        startDate_->addTapGesture([this] { onSelectStartDateTapClickedIOS8(); });
        startTime_->addTapGesture([this] { onSelectStartTimeTapClickedIOS8(); });
        finishDate_->addTapGesture([this] { onSelectFinishDateTapClickedIOS8(); });
        finishTime_->addTapGesture([this] { onSelectFinishTimeTapClickedIOS8(); });
    } else {
        typeValue_->addTapGesture([this] { onAddTypeTapClicked(); });
        startDate_->addTapGesture([this] { onSelectStartDateTapClicked(); });
        startTime_->addTapGesture([this] { onSelectStartTimeTapClicked(); });
        finishDate_->addTapGesture([this] { onSelectFinishDateTapClicked(); });
        finishTime_->addTapGesture([this] { onSelectFinishTimeTapClicked(); });
    }
}

void VMKNewVacationOfApproveView::updateDataViews() {
    detailData = getItemDetailData();
    // An empty object stands in for a missing record, so the refreshes below run and clear the
    // labels instead of returning early.
    if (!detailData.is_object()) detailData = vm::Json::object();
    // The slots must be loaded before the rebuild at the end, because that writes "approverID"
    // back from the slots and would otherwise wipe the loaded ids.
    approvers.load(objectForKey(detailData, "approverID"), objectForKey(detailData, "approverName"));
    applyData();
    applyData2();
    applyData3();
    rebuildApproverListView();
}

// ---- the refreshes

void VMKNewVacationOfApproveView::applyData() {
    // The editors call this from outside to show what they stored, so it checks the record and the
    // labels itself. It leaves the days alone, which keeps a number that is typed but not yet
    // sent.
    if (!detailData.is_object() || !copyToNames_ || !reason_ || !handover_) return;
    copyToNames_->setText(stringForKey(detailData, "CCName"));
    reason_->setText(stringForKey(detailData, "reason"));
    reasonHint_->setHidden(!reason_->text().empty());
    handover_->setText(stringForKey(detailData, "workConnect"));
}

void VMKNewVacationOfApproveView::applyData2() {
    if (!detailData.is_object() || !type_ || !startDate_ || !finishDate_) return;
    std::string type = leave::leaveTypeLabel(objectForKey(detailData, "type"), vm::sim::Os::Ios);
    // A type without a label leaves the text that was there before.
    if (!type.empty()) type_->setText(type);
    IosLeaveForm::showMoment(objectForKey(detailData, "begintime"), *startDate_, *startTime_, *startWeekday_);
    IosLeaveForm::showMoment(objectForKey(detailData, "endtime"), *finishDate_, *finishTime_, *finishWeekday_);
}

// Overwrites the days field from the record, which never receives typed days. It therefore belongs
// only where a whole record is shown; calling it after a chooser or editor would discard the
// user's entry.
void VMKNewVacationOfApproveView::applyData3() {
    if (!detailData.is_object() || !days_) return;
    std::string days = stringForKey(detailData, "days");
    // A stored 0 counts as not filled in: the field stays empty, the required hint shows, and
    // firstProblem refuses to send. A stored 3 appears as "3".
    days_->setText(days == "0" ? std::string() : days);
    // Called directly so that the hint also follows a text set by code.
    daysChanged();
}

// ---- type, start and end

void VMKNewVacationOfApproveView::onAddTypeTapClickedIOS8() {
    form_.chooseType(true, nullptr, [this](long long index) { onVacationTypeSelected(index); });
}

void VMKNewVacationOfApproveView::onVacationTypeSelected(long long index) {
    // The row chosen in the sheet is the type code itself, so the first row stores 0.
    detailData["type"] = index;
    applyData2();
}

void VMKNewVacationOfApproveView::onAddTypeTapClicked() {
    // No function is passed, because the wheel gets this screen and reports the choice to it.
    form_.chooseType(false, [] { return std::make_shared<VMKVacationPicker>(); }, nullptr);
}

void VMKNewVacationOfApproveView::chooseMoment(bool start, int mode, bool hostSheet) {
    // The two picker classes tell the start from the end on the wheel path; on the sheet path the
    // lambda does so through its copy of start. A tap on the finish time below iOS 8, for example,
    // comes in as (false, 0, false) and opens the finish picker on "endtime".
    form_.chooseStartOrEnd<VMKVacationStartDatePicker, VMKVacationFinishDatePicker>(
        start, mode, hostSheet, [this, start](long long s) { start ? didStartDateSelected(s) : didFinishDateSelected(s); });
}

void VMKNewVacationOfApproveView::onSelectStartDateTapClickedIOS8() { chooseMoment(true, 1, true); }
void VMKNewVacationOfApproveView::onSelectStartTimeTapClickedIOS8() { chooseMoment(true, 0, true); }
void VMKNewVacationOfApproveView::onSelectFinishDateTapClickedIOS8() { chooseMoment(false, 1, true); }
void VMKNewVacationOfApproveView::onSelectFinishTimeTapClickedIOS8() { chooseMoment(false, 0, true); }
void VMKNewVacationOfApproveView::onSelectStartDateTapClicked() { chooseMoment(true, 1, false); }
void VMKNewVacationOfApproveView::onSelectStartTimeTapClicked() { chooseMoment(true, 0, false); }
void VMKNewVacationOfApproveView::onSelectFinishDateTapClicked() { chooseMoment(false, 1, false); }
void VMKNewVacationOfApproveView::onSelectFinishTimeTapClicked() { chooseMoment(false, 0, false); }

void VMKNewVacationOfApproveView::didStartDateSelected(long long seconds) {
    // Date and time of day share this one number, so either chooser replaces the whole moment, and
    // applyData2 redraws date, time and weekday from it.
    detailData["begintime"] = seconds;
    applyData2();
}

void VMKNewVacationOfApproveView::didFinishDateSelected(long long seconds) {
    detailData["endtime"] = seconds;
    applyData2();
}

// ---- days, handover and reason

void VMKNewVacationOfApproveView::onDaysTextTapClicked() {
    // UIKit takes the accessory view when the keyboard comes up, so it is set before the field
    // becomes first responder.
    days_->setInputAccessoryView(common::makeKeyboardToolbar([this] { dismissKeyBoard(); }));
    days_->becomeFirstResponder();
}

void VMKNewVacationOfApproveView::daysChanged() { daysHint_->setHidden(!days_->text().empty()); }

void VMKNewVacationOfApproveView::dismissKeyBoard() {
    days_->resignFirstResponder();
    daysChanged();
}

void VMKNewVacationOfApproveView::onHandoverContentTapClicked() {
    auto editor = std::make_shared<VMKNewVacationHandoverEdit>();
    editor->init();
    // The editor starts from the record, not from the label, and later writes back through the
    // controller set here. All of it has to be in place before the page is presented.
    editor->contentText = stringForKey(detailData, "workConnect");
    editor->setViewController(this);
    presentModalViewController_animated(editor, true);
}

void VMKNewVacationOfApproveView::onReasonContentTapClicked() {
    auto editor = std::make_shared<VMKNewVacationReasonEdit>();
    editor->init();
    editor->contentText = stringForKey(detailData, "reason");
    editor->setViewController(this);
    presentModalViewController_animated(editor, true);
}

// ---- approvers and copy-to people

void VMKNewVacationOfApproveView::rebuildApproverListView() {
    // The member rows come first, as bottom depends on them, and everything below is placed from
    // it. If bottom is 392, the add row goes to 392, the copy-to row to 441, and the content
    // becomes 510 high.
    approvers.rebuildApproverListView();
    // Keeps the record in step with the slots after each load, addition or deletion.
    detailData["approverID"] = approvers.approverIds();
    double below = approvers.bottom();
    auto frame = addApproverRow_->frame();
    addApproverRow_->setFrame(Rect{frame.x, below, frame.width, frame.height});
    frame = copyToRow_->frame();
    copyToRow_->setFrame(Rect{frame.x, below + kStep, frame.width, frame.height});
    scroll_->setContentSize(Size{scroll_->frame().width, below + kStep * 2 + 20});
    addApproverCaption_->setText(approvers.cc > 0 ? "继续添加" : "审 批 人");
    addApproverHint_->setHidden(approvers.cc > 0);
}

void VMKNewVacationOfApproveView::onDeleteApproverTapClicked(int position) {
    // Removing changes the slots; the rebuild that follows moves the rows and updates the record,
    // so the two calls belong together.
    approvers.removeAt(position);
    rebuildApproverListView();
}

void VMKNewVacationOfApproveView::onAddApproverTapClicked() { common::openMemberPicker(*this, *this, false); }

void VMKNewVacationOfApproveView::memberSelected_userName_nickName(const std::string& userId, const std::string&,
                                                                    const std::string& nickName) {
    // The picker is closed first, so that a refusal alert appears over this form.
    dismissModalViewControllerAnimated(true);
    if (!detailData.is_object()) detailData = vm::Json::object();
    std::string self = loginUserId();
    // add both checks and stores. On a refusal the rebuild is skipped, since rows and record still
    // match the slots.
    auto refusal = approvers.add(userId, nickName, kChainRules, self);
    if (refusal) {
        showAlert_alertText(common::kNoticeTitle, *refusal);
        return;
    }
    rebuildApproverListView();
}

void VMKNewVacationOfApproveView::onAddCopyManTapClicked() {
    // The current ids go along so that the picker knows who is chosen already.
    common::openMemberPicker(*this, *this, true, objectForKey(detailData, "CC"));
}

void VMKNewVacationOfApproveView::memberCheckedSelectedEx(const vm::Json& records) {
    dismissModalViewControllerAnimated(true);
    if (!detailData.is_object()) detailData = vm::Json::object();
    // A null answer means nobody is ticked any more, so label, ids and names are all cleared. This
    // differs from a refused pick below, which keeps the old list.
    if (isObjectNull(records)) {
        copyToNames_->setText("");
        detailData["CC"] = "";
        detailData["CCName"] = "";
        return;
    }
    auto selection = common::memberSelection(records);
    std::string self = loginUserId();
    // Members are checked one by one and a single refusal rejects the whole selection. The test
    // borrows self by reference, which is enough because it is used up within this condition.
    if (auto refusal = approval::firstRefusalByMember(
            common::split_strName_strChar(selection.ids, ","),
            approval::copyToRules(kCopyToRules, {.isSelf = [&](const std::string& id) { return id == self; }}))) {
        showAlert_alertText(common::kNoticeTitle, *refusal);
        return;
    }
    copyToNames_->setText(selection.names);
    // The names go into the record as well as the label; otherwise the next applyData, for
    // instance after a handover edit, would bring the old names back.
    detailData["CCName"] = selection.names;
    detailData["CC"] = selection.ids;
}

// ---- submission

void VMKNewVacationOfApproveView::onSendApproveClick() {
    // Checks the shown texts, which are also what send posts. Nothing is sent yet: the alert gets
    // this screen, and onDoConfirmSendClick does the posting.
    if (auto problem = IosLeaveForm::firstProblem(days_->text(), reason_->text(), approvers.cc)) {
        showAlert_alertText(common::kNoticeTitle, *problem);
        return;
    }
    auto alert = std::make_shared<VMVacationSendAlertView>();
    alert->setViewController(this);
    alert->show();
}

// No checks here, so a draft can be saved with fields still empty.
void VMKNewVacationOfApproveView::onSaveDraftsClick() {
    auto alert = std::make_shared<VMVacationSaveDraftsAlertView>();
    alert->setViewController(this);
    alert->show();
}

void VMKNewVacationOfApproveView::onDoConfirmSendClick() { send(false); }
void VMKNewVacationOfApproveView::onDoConfirmSaveDraftsClick() { send(true); }

void VMKNewVacationOfApproveView::send(bool draft) {
    // A re-apply posts the loaded copy-to list without its empty entries, as the detail does.
    auto fields = form_.fields(days_->text(), reason_->text(), handover_->text(), approvers.approverIds());
    // The extra field is the only difference between a draft and a submission. The action is kAdd
    // in both cases, also when the form was opened on a stored item.
    if (draft) fields.push_back({"status", "0"});
    common::sendItemRequest(*this, common::action::kAdd, common::functionQuery(common::server::kLeave), fields);
}

void VMKNewVacationOfApproveView::confirmRequestFinished_request(bool finished, FormRequest& request) {
    // The screen closes only through the function handed over here for a successful request;
    // kSubmitFailed is the text for the other case.
    common::finishItemRequest(*this, finished, request, common::kSubmitFailed,
                              [] { common::closeAndNotify(common::server::kLeave); });
}

}  // namespace plugin_10025
