/*
 * Shows one leave request on iOS, read-only with its approval trail or as an editable draft, and
 * sends the viewer's steps. viewDidLoad builds both pages hidden, then asks for the data;
 * updateDataViews stores the reply in detailData and redraws from it. Tab, status and role select
 * the page and the buttons through kControls. Picks change detailData, while the approver chain
 * lives in rows and typed days stay in their field until a request is put together. Steps needing
 * confirmation are split into a method that asks and one that sends. checkClick tells the
 * completion which kind of request ended.
 */
#include "ios/CompanyAskForVacationDetail.h"

#include "common/DateFormat.h"
#include "common/FunctionIds.h"
#include "common/IdList.h"
#include "common/ItemRequests.h"
#include "common/Portrait.h"
#include "common/ServerFunctions.h"
#include "common/Text.h"
#include "common/approval/ApprovalRecord.h"
#include "common/approval/DetailControls.h"
#include "common/approval/IosApprovalTrail.h"
#include "common/approval/IosListRows.h"
#include "common/ios/ConfirmAlertView.h"
#include "common/ios/FormRows.h"
#include "common/ios/MemberPickers.h"
#include "common/ios/RequestCompletion.h"
#include "common/ios/Sheets.h"
#include "common/leave/LeaveTexts.h"
#include "host/ios/CompanyModel.h"
#include "host/ios/Record.h"
#include "host/ios/VMPlugin.h"
#include "ios/VMKDraftVacationHandoverEdit.h"
#include "ios/VMKDraftVacationReasonEdit.h"
#include "ios/VMKVacationDraftFinishDatePicker.h"
#include "ios/VMKVacationDraftPicker.h"
#include "ios/VMKVacationDraftStartDatePicker.h"
#include "ios/VMVacationAgainSendAppAlertView.h"
#include "ios/VMVacationDeleteAlertView.h"
#include "ios/VMVacationDeleteDraftsAlertView.h"
#include "ios/VMVacationReSaveDraftsAlertView.h"
#include "ios/VMVacationRecallAlertView.h"
#include "ios/VMVacationSendAgainAlertView.h"

using namespace vm::ios;
namespace common = vm::common;
namespace approval = vm::common::approval;
namespace leave = vm::common::leave;
using vm::Json;
using plugin_10025::IosLeaveForm;

namespace plugin_10026 {

// Who sees which control: by the tab the detail was opened from, the status and the
// viewer's role.
enum class DetailControl {
    DraftButtons,         // "提交申请" and "删除草稿" / "删除" of the draft page
    Recall,               // "撤回" in the navigation bar
    Archive,              // "归档" in the navigation bar, as the proposer
    CopyToArchive,        // "归档" in the navigation bar, as a copy-to person
    DeleteAndReapply,     // "删除" and "重新申请"
    Decide,               // "同意" / "不同意", the add-approver row and the copy-to add mark
    DeletableAdditions,   // the delete mark on the approvers added in this visit
    BarRoom,              // the record page leaves room for the action bar
    HideTrail,            // no approval trail
};

namespace {
using Control = DetailControl;
using approval::DetailPage;
// An omitted condition matches everything, and the controls of the matching rows add up. Tab 1,
// status 2, role 1 gets Decide, DeletableAdditions and BarRoom on the record page; tab 1, status
// 4, role 2 gets CopyToArchive without BarRoom. Tab 0, status 5 gets the draft page with its
// buttons, and HideTrail. Rows with nullopt leave the choice of page to the first two.
const std::vector<approval::ControlRow<Control>> kControls = {
    {{}, DetailPage::Record, {}},
    {{.tabs = {{0}}, .statuses = {{0, 5}}}, DetailPage::Draft, {Control::DraftButtons}},
    {{.tabs = {{0}}, .statuses = {{1}}}, std::nullopt, {Control::Recall}},
    {{.tabs = {{0}}, .statuses = {{3}}}, std::nullopt, {Control::Archive}},
    {{.tabs = {{0}}, .statuses = {{4}}}, std::nullopt, {Control::DeleteAndReapply, Control::BarRoom}},
    {{.tabs = {{1}}, .statuses = {{1, 2}}, .roles = {{1}}}, std::nullopt, {Control::Decide}},
    {{.tabs = {{1}}, .roles = {{1}}}, std::nullopt, {Control::DeletableAdditions}},
    {{.tabs = {{1}}, .roles = approval::except({2})}, std::nullopt, {Control::BarRoom}},
    {{.tabs = {{1}}, .statuses = {{3, 4}}, .roles = {{2}}}, std::nullopt, {Control::CopyToArchive}},
    {{.statuses = {{5}}}, std::nullopt, {Control::HideTrail}},
};

constexpr double kRow = 50;        // a form row
constexpr double kHeader = 70;
constexpr double kBar = 50;        // the action bar at the bottom
const char* const kLeave = common::server::kLeave;
const approval::ApprovalPanelTexts kPanelTexts{"输入批复意见", "取消", "确定"};
// The refusals of the picks: approvers added on either page, copy-to people on the record
// page and on the draft page.
const approval::ChainRuleTexts kChainRules{
    .self = "你已是审批人！", .proposer = "不可将发起人设为审批人！", .inChain = "该审批人已存在！"};
const approval::CopyToRuleTexts kCopyToRules{.self = "你已是审批人！", .proposer = "不可将发起人设为抄送人！"};
// Leaves the proposer text at its default, unlike the rules of the record page.
const approval::CopyToRuleTexts kDraftCopyToRules{.self = "不可抄送给自己。"};

LabelPtr label(const ViewPtr& into, Rect frame, const std::string& text = "", double size = 15) {
    return common::addLabel(*into, frame, text, size);
}

LabelPtr caption(const ViewPtr& into, Rect frame, const std::string& text) {
    auto l = label(into, frame, text);
    l->setTextColor(colors::gray());
    return l;
}

ViewPtr rowPanel(const ViewPtr& into, double y, double width, double height = kRow) {
    return common::addRowPanel(*into, Rect{0, y, width, height});
}

// The arrow starts 20 points from the right edge: in a row 320 wide it covers 300 to 308, so texts
// beside it have to end before that.
ImageViewPtr chevron(const ViewPtr& into, double width) {
    auto arrow = ImageView::create(Rect{width - 20, 18, 8, 14});
    arrow->setImage(VMPlugin::pluginImage("rightImg3.png"));
    into->addSubview(arrow);
    return arrow;
}

// Read from the shared model at each call instead of being stored, so a check uses the login of
// that moment.
std::string loginUserId() { return stringForKey(CompanyModel::sharedModel().getLoginInfo(), "userid"); }
}  // namespace

void CompanyAskForVacationDetail::init() {
    FunctionDetailEmptyController::init();
    setFunctionName(kLeave);
}

// Meaningful once applyData has set controls_; layout code must not ask before a record is loaded.
bool CompanyAskForVacationDetail::showsDraftPage() const { return controls_.page == DetailPage::Draft; }

// ---- building

void CompanyAskForVacationDetail::viewDidLoad() {
    FunctionDetailEmptyController::viewDidLoad();
    // Decided once. The tap handlers of the draft page and openDateChooser read it later to choose
    // between the host's sheet and the older pickers.
    hostSheet_ = common::usesHostSheet();
    buildRecordPage();
    buildDraftPage();
    buildActionBar();
    panel_ = std::make_shared<approval::IosApprovalPanel>(vmViewWidth(), kPanelTexts);
    panel_->onAgree = [this] { onApprovalAgreenTapClicked(); };
    panel_->onDisagree = [this] { onApprovalNoagreenTapClicked(); };
    // The names mislead: this handler just closes the panel, while onApprovalNoagreenTapClicked
    // above sends the refusal.
    panel_->onCancel = [this] { onApprovalDisagreenTapClicked(); };
    panel_->textView()->didChange = [this] { textViewDidChange(); };
    // Added after both pages, because later subviews lie above earlier ones and the panel has to
    // cover them.
    view()->addSubview(panel_);
    // Gives the handlers an object to read until the reply arrives; updateDataViews then replaces
    // it whole.
    detailData = Json{{"replyBody", ""}};
    // Last, because the reply is written straight into the views built above.
    reloadData(true);
}

// The upper rows have fixed places: the header ends at 70, the days start there, then start, end,
// handover and reason follow at 120, 170, 220 and 270. The rows below them depend on text heights
// and on the number of approvers, so they are created at 0 and placed by layoutRecordPage.
void CompanyAskForVacationDetail::buildRecordPage() {
    const double w = vmViewWidth();
    recordPage_ = ScrollView::create(Rect{0, topY(), w, vmViewHeight()});
    // Stays hidden until applyData knows which page the viewer gets.
    recordPage_->setHidden(true);
    recordPage_->addTapGesture([this] { onResignKeyboardTapClicked(); });
    view()->addSubview(recordPage_);

    auto header = rowPanel(recordPage_, 0, w, kHeader);
    portrait_ = ImageView::create(Rect{10, 10, 50, 50});
    portrait_->setCornerRadius(25);
    portrait_->setImage(VMPlugin::pluginImage("manHeadImg.png"));
    header->addSubview(portrait_);
    name_ = label(header, Rect{70, 12, 140, 22}, "", 16);
    type_ = label(header, Rect{70, 38, 140, 20}, "", 14);
    status_ = label(header, Rect{w - 110, 12, 100, 22}, "", 15);
    status_->setTextAlignment(TextAlignment::Right);
    submitDay_ = label(header, Rect{w - 110, 38, 55, 20}, "", 13);
    submitTime_ = label(header, Rect{w - 50, 38, 40, 20}, "", 13);

    auto daysRow = rowPanel(recordPage_, kHeader, w);
    caption(daysRow, Rect{10, 0, 90, kRow}, "请假时长：");
    days_ = label(daysRow, Rect{100, 0, w - 110, kRow});
    auto beginRow = rowPanel(recordPage_, kHeader + kRow, w);
    caption(beginRow, Rect{10, 0, 80, kRow}, "开始时间");
    beginDate_ = label(beginRow, Rect{90, 0, 95, kRow});
    beginTime_ = label(beginRow, Rect{185, 0, 50, kRow});
    beginWeek_ = label(beginRow, Rect{240, 0, 70, kRow});
    auto endRow = rowPanel(recordPage_, kHeader + 2 * kRow, w);
    caption(endRow, Rect{10, 0, 80, kRow}, "结束时间");
    endDate_ = label(endRow, Rect{90, 0, 95, kRow});
    endTime_ = label(endRow, Rect{185, 0, 50, kRow});
    endWeek_ = label(endRow, Rect{240, 0, 70, kRow});
    handoverRow_ = rowPanel(recordPage_, kHeader + 3 * kRow, w);
    caption(handoverRow_, Rect{10, 0, 90, kRow}, "工作交接：");
    handover_ = label(handoverRow_, Rect{100, 10, w - 110, kRow - 20});
    // Zero lifts the line limit, so a long text can wrap into the height layoutRecordPage gives
    // it.
    handover_->setNumberOfLines(0);
    reasonRow_ = rowPanel(recordPage_, kHeader + 4 * kRow, w);
    caption(reasonRow_, Rect{10, 0, 90, kRow}, "请假事由：");
    reason_ = label(reasonRow_, Rect{100, 10, w - 110, kRow - 20});
    reason_->setNumberOfLines(0);

    addCheckRow_ = rowPanel(recordPage_, 0, w);
    // Shown by applyData to a viewer who may decide; while hidden it takes no space in the layout.
    addCheckRow_->setHidden(true);
    addCheckLabel_ = caption(addCheckRow_, Rect{10, 0, 120, kRow}, "审批人");
    chevron(addCheckRow_, w);
    addCheckRow_->addTapGesture([this] { onAddCheckPersonClicked(); });

    copyRow_ = rowPanel(recordPage_, 0, w);
    caption(copyRow_, Rect{10, 0, 80, kRow}, "抄 送 人");
    // Keeps clear of the add mark: at a width of 320 the names end at 270 and the mark starts at
    // 280.
    copyNames_ = label(copyRow_, Rect{90, 0, w - 140, kRow});
    addCopyMark_ = Button::create(Rect{w - 40, 14, 22, 22});
    addCopyMark_->setImage(VMPlugin::pluginImage("add.png"));
    addCopyMark_->setHidden(true);
    addCopyMark_->addTarget([this] { onAddCopyPersonClicked(); });
    copyRow_->addSubview(addCopyMark_);

    // The height of 0 is replaced in showApproveListView once the trail rows have been added.
    trailPanel_ = View::create(Rect{0, 0, w, 0});
    trailPanel_->setBackgroundColor(colors::white());
    recordPage_->addSubview(trailPanel_);
}

// The six rows from type to reason have fixed places and end at 6 * kRow, that is 300, which is
// also where rebuildApproverListView puts the first approver. The two rows after them get starting
// places here and are moved by layoutDraftPage as the chain changes.
void CompanyAskForVacationDetail::buildDraftPage() {
    const double w = vmViewWidth();
    draftPage_ = ScrollView::create(Rect{0, topY(), w, vmViewHeight()});
    draftPage_->setHidden(true);
    view()->addSubview(draftPage_);

    auto typeRow = rowPanel(draftPage_, 0, w);
    caption(typeRow, Rect{10, 0, 80, kRow}, "请假类型");
    draftType_ = label(typeRow, Rect{100, 0, w - 130, kRow});
    // The chooser is picked at the time of the tap, so hostSheet_ needs to be set by then, not
    // when the page is built.
    draftType_->addTapGesture([this] { hostSheet_ ? onAddTypeTapClickedIOS8() : onAddTypeTapClicked(); });
    chevron(typeRow, w);

    auto daysRow = rowPanel(draftPage_, kRow, w);
    caption(daysRow, Rect{10, 0, 90, kRow}, "请假时长：");
    daysText_ = TextView::create(Rect{100, 8, w - 160, kRow - 16});
    daysText_->setFont(systemFontOfSize(15));
    daysText_->addTapGesture([this] { onDaysTextTapClicked(); });
    daysText_->didChange = [this] { textViewDidChange(); };
    daysRow->addSubview(daysText_);
    daysHint_ = caption(daysRow, Rect{w - 50, 0, 40, kRow}, "必填");
    daysHint_->setTextColor(colors::lightGray());

    // Builds the start and the end row alike. The label references are used during the call,
    // whereas start is captured by value, because the tap handlers run long after this helper's
    // arguments are gone.
    auto momentRow = [&](double y, const char* text, LabelPtr& date, LabelPtr& time, LabelPtr& week, bool start) {
        auto row = rowPanel(draftPage_, y, w);
        caption(row, Rect{10, 0, 80, kRow}, text);
        date = label(row, Rect{90, 0, 95, kRow});
        time = label(row, Rect{185, 0, 50, kRow});
        week = label(row, Rect{240, 0, 55, kRow});
        // The date and the time label open the same chooser in different modes, although both edit
        // one stored moment.
        date->addTapGesture([this, start] {
            if (hostSheet_) start ? onSelectStartDateTapClickedIOS8() : onSelectFinishDateTapClickedIOS8();
            else start ? onSelectStartDateTapClicked() : onSelectFinishDateTapClicked();
        });
        time->addTapGesture([this, start] {
            if (hostSheet_) start ? onSelectStartTimeTapClickedIOS8() : onSelectFinishTimeTapClickedIOS8();
            else start ? onSelectStartTimeTapClicked() : onSelectFinishTimeTapClicked();
        });
        chevron(row, w);
    };
    momentRow(2 * kRow, "开始时间", draftStartDate_, draftStartTime_, draftStartWeek_, true);
    momentRow(3 * kRow, "结束时间", draftEndDate_, draftEndTime_, draftEndWeek_, false);

    auto handoverRow = rowPanel(draftPage_, 4 * kRow, w);
    caption(handoverRow, Rect{10, 0, 90, kRow}, "工作交接：");
    draftHandover_ = label(handoverRow, Rect{100, 0, w - 110, kRow});
    draftHandover_->addTapGesture([this] { onHandoverContentTapClicked(); });
    auto reasonRow = rowPanel(draftPage_, 5 * kRow, w);
    caption(reasonRow, Rect{10, 0, 90, kRow}, "请假事由：");
    draftReason_ = label(reasonRow, Rect{100, 0, w - 160, kRow});
    draftReason_->addTapGesture([this] { onReasonContentTapClicked(); });
    // Hidden by applyData2 as soon as the record has a reason.
    reasonHint_ = caption(reasonRow, Rect{w - 50, 0, 40, kRow}, "必填");
    reasonHint_->setTextColor(colors::lightGray());

    addApproverRow_ = rowPanel(draftPage_, 6 * kRow, w);
    addApproverLabel_ = caption(addApproverRow_, Rect{10, 0, 120, kRow}, "审 批 人");
    addApproverHint_ = caption(addApproverRow_, Rect{w - 70, 0, 40, kRow}, "必填");
    addApproverHint_->setTextColor(colors::lightGray());
    chevron(addApproverRow_, w);
    addApproverRow_->addTapGesture([this] { onAddApproverTapClicked(); });
    draftCopyRow_ = rowPanel(draftPage_, 7 * kRow, w);
    caption(draftCopyRow_, Rect{10, 0, 80, kRow}, "抄 送 人");
    draftCopyNames_ = label(draftCopyRow_, Rect{90, 0, w - 120, kRow});
    chevron(draftCopyRow_, w);
    draftCopyRow_->addTapGesture([this] { onAddCopyManTapClicked(); });
}

void CompanyAskForVacationDetail::buildActionBar() {
    // Connects each button to its handler and shows nothing by itself; applyData decides through
    // stepButtons_.show which buttons the viewer gets. Agree and disagree open the opinion panel
    // first, so neither sends at once.
    stepButtons_.build(*this, kBar,
                       {.agree = [this] { onVacationSavaDataClick(); },
                        .disagree = [this] { onVacationDisagreenDataClick(); },
                        .remove = [this] { onDeleteVacationApproveClick(); },
                        .reapply = [this] { onAgainSendApproveDataClick(); },
                        .submitDraft = [this] { onSendDraftApproveClick(); },
                        .deleteDraft = [this] { onDeleteDraftsClick(); },
                        .recall = [this] { onRecallVacationClick(); },
                        .archive = [this] { onArchiveVacationDataClick(); },
                        .copyToArchive = [this] { onCcPeopleArchiveClick(); }});
}

// ---- loading and drawing

void CompanyAskForVacationDetail::updateDataViews() {
    const Json& loaded = getItemDetailData();
    // A reply that is not an object becomes an empty one, so the lookups by key below still work
    // and yield empty values. The record is replaced as a whole, including edits made in it since
    // the last load.
    detailData = loaded.is_object() ? loaded : Json::object();
    // Opens the guards of rebuildApproverListView and showApproveListView, which do nothing before
    // the first load.
    loaded_ = true;
    // The chain is taken from the record before the rows are drawn; from here on rows is what the
    // requests read.
    rows.load(objectForKey(detailData, "approverID"), objectForKey(detailData, "approverName"));
    yhgt = 2;
    // Has to come first: it sets controls_, and the two list methods at the end use it to tell
    // which page they lay out.
    applyData();
    applyData2();
    applyData3();
    applyData4();
    applyData5();
    rebuildApproverListView();
    // Runs after the approver rows so that its own layout pass sees both their final bottom and
    // the trail's new height.
    showApproveListView();
}

void CompanyAskForVacationDetail::applyData() {
    pcatid = approval::iosDecisionValue(objectForKey(detailData, "pcatid"));
    applystatus = approval::iosDecisionValue(objectForKey(detailData, "applystatus"));
    personType = approval::iosDecisionValue(objectForKey(detailData, "personType"));
    // The three numbers are taken from the record just loaded, so a status changed on the server
    // also changes the page and the buttons on a reload.
    controls_ = approval::decide(kControls, approval::Viewer{pcatid, applystatus, personType});

    portrait_->setImageWithURL(common::userPortraitUrl(stringForKey(detailData, "proposerID")));
    name_->setText(stringForKey(detailData, "proposerName"));
    const Json type = objectForKey(detailData, "type");
    // A missing or non-numeric type leaves the label empty instead of being looked up as a code.
    type_->setText(type.is_number() ? leave::leaveTypeLabel(type, vm::sim::Os::Ios) : std::string());
    approval::showStatus(*status_, objectForKey(detailData, "applystatus"));
    long long submitted = integerForKey(detailData, "submittime");
    submitDay_->setText(common::formatTime(submitted, "%m月%d日"));
    submitTime_->setText(common::formatTime(submitted, "%H:%M"));
    const Json days = objectForKey(detailData, "days");
    // Null days appear as "0"; other values appear as stored.
    days_->setText(isObjectNull(days) ? "0" : stringValue(days));
    IosLeaveForm::showMoment(objectForKey(detailData, "begintime"), *beginDate_, *beginTime_, *beginWeek_);
    IosLeaveForm::showMoment(objectForKey(detailData, "endtime"), *endDate_, *endTime_, *endWeek_);
    std::string handover = stringForKey(detailData, "workConnect");
    handover_->setText(handover.empty() ? "<无>" : handover);
    std::string reason = stringForKey(detailData, "reason");
    reason_->setText(reason.empty() ? "<无>" : reason);
    // The ids decide, not the names: with an empty "CC" the row reads "<无>" even if "CCName" holds
    // a text.
    copyNames_->setText(stringForKey(detailData, "CC").empty() ? "<无>" : stringForKey(detailData, "CCName"));

    bool draft = showsDraftPage();
    // The two flags are opposites, so exactly one page is visible after a load.
    recordPage_->setHidden(draft);
    draftPage_->setHidden(!draft);
    bool approver = controls_.has(Control::Decide);
    // The row for adding approvers and the copy-to mark go together with the right to decide.
    // layoutRecordPage later reads the row's hidden state to close the gap.
    addCheckRow_->setHidden(!approver);
    addCopyMark_->setHidden(!approver);
    stepButtons_.show(*this, approval::shownSteps(controls_), applystatus);
}

// Redraws the two texts the modal editors change, without touching the other rows. The submission
// takes both texts from these labels, so they must be refreshed after the record changes.
void CompanyAskForVacationDetail::applyData2() {
    std::string reason = stringForKey(detailData, "reason");
    draftHandover_->setText(stringForKey(detailData, "workConnect"));
    draftReason_->setText(reason);
    reasonHint_->setHidden(!reason.empty());
}

void CompanyAskForVacationDetail::applyData3() {
    // Without copy-to ids the draft row is left blank, where the record page writes "<无>".
    draftCopyNames_->setText(stringForKey(detailData, "CC").empty() ? std::string() : stringForKey(detailData, "CCName"));
}

void CompanyAskForVacationDetail::applyData4() {
    // Redraws type, start and end together, so the pick handlers can share one refresh after
    // changing a value in the record.
    draftType_->setText(leave::leaveTypeLabel(objectForKey(detailData, "type"), vm::sim::Os::Ios));
    IosLeaveForm::showMoment(objectForKey(detailData, "begintime"), *draftStartDate_, *draftStartTime_, *draftStartWeek_);
    IosLeaveForm::showMoment(objectForKey(detailData, "endtime"), *draftEndDate_, *draftEndTime_, *draftEndWeek_);
}

// Called on a load and not after other edits: typed days stay in the field and are not copied to
// detailData by this class, so calling it again would put the stored value over the typed one.
void CompanyAskForVacationDetail::applyData5() {
    const Json days = objectForKey(detailData, "days");
    daysText_->setText(isObjectNull(days) ? "0" : stringValue(days));
}

void CompanyAskForVacationDetail::rebuildApproverListView() {
    // Without a record neither the page nor the chain is known yet.
    if (!loaded_) return;
    const double w = vmViewWidth();
    approval::ApproverRowLook look;
    look.caption = "审 批 人  ";
    look.deleteImage = VMPlugin::pluginImage("img_delete.png");
    look.width = w;
    // One less than the row height, so neighbouring rows overlap by a point: with the first at
    // 300, the next two start at 349 and 398.
    look.step = 49;
    look.rowHeight = kRow;
    rows.setLook(look);
    bool draft = showsDraftPage();
    if (draft) {
        rows.place(draftPage_.get(), 6 * kRow);
        // rows serves both pages, so a delete rule set for the record page is cleared here.
        rows.deletable = nullptr;
    } else {
        // A provisional place under the reason row as it stands now. layoutRecordPage measures the
        // texts afterwards and moves the rows if the reason row ends elsewhere.
        rows.place(recordPage_.get(), reasonRow_->frame().bottom());
        // An approver may take back only the approvers added in this visit.
        rows.deleteOnlyAdditions(objectForKey(detailData, "approverID"), controls_.has(Control::DeletableAdditions));
    }
    rows.onDeleteApproverTapClicked = [this](int position) { onDeleteApproverTapClicked(position); };
    rows.rebuildApproverListView();
    // The layout follows the rebuild because it starts from rows.bottom().
    if (draft) layoutDraftPage();
    else layoutRecordPage();
}

// Stacks the closing rows under the approvers. With rows.bottom() at 300, the add row lies at 300
// and the copy-to row at 350, and the content is 450 high, of which the last 50 keep the copy-to
// row clear of the action bar.
void CompanyAskForVacationDetail::layoutDraftPage() {
    const double w = vmViewWidth();
    double y = rows.bottom();
    addApproverRow_->setFrame(Rect{0, y, w, kRow});
    // With at least one approver the caption invites a further one, and the mark for a required
    // entry goes away.
    addApproverLabel_->setText(rows.cc > 0 ? "继续添加" : "审 批 人");
    addApproverHint_->setHidden(rows.cc > 0);
    draftCopyRow_->setFrame(Rect{0, y + kRow, w, kRow});
    draftPage_->setContentSize(Size{w, y + 2 * kRow + kBar});
}

// Works from top to bottom: text rows, approvers, add row, copy-to row, trail. Each place depends
// on the one before, so a new row must advance y at its own position in this order. Safe to
// repeat, since it starts again from the handover row's fixed top.
void CompanyAskForVacationDetail::layoutRecordPage() {
    const double w = vmViewWidth();
    // The handover and the reason rows grow with their texts; what follows moves down.
    double y = handoverRow_->frame().y;
    for (auto [row, text] : {std::pair{handoverRow_, handover_}, std::pair{reasonRow_, reason_}}) {
        double needed = heightForText(text->text(), text->font(), text->frame().width);
        // Ten points of margin above and below the text, but no less than a normal row: a text of
        // 60 gives a row of 80, a text of 20 would give 40 and is raised to 50.
        double height = needed + 20 > kRow ? needed + 20 : kRow;
        row->setFrame(Rect{0, y, w, height});
        text->setFrame(Rect{text->frame().x, 10, text->frame().width, height - 20});
        y += height;
    }
    // Rebuilds when the text rows have changed height, and skips the work otherwise. This calls
    // the method of rows, not the one of this class, which would come back here and recurse.
    if (rows.top() != y) {
        rows.place(recordPage_.get(), y);
        rows.rebuildApproverListView();
    }
    y = rows.bottom();
    addCheckLabel_->setText(rows.cc > 0 ? "继续添加" : "审批人");
    addCheckRow_->setFrame(Rect{0, y, w, kRow});
    // The frame is set in either case, but a hidden add row does not push the copy-to row down.
    if (!addCheckRow_->isHidden()) y += kRow;
    copyRow_->setFrame(Rect{0, y, w, kRow});
    // Only the position changes here; the height belongs to showApproveListView.
    Rect trail = trailPanel_->frame();
    trailPanel_->setFrame(Rect{0, y + kRow + 10, w, trail.height});
    // A hidden trail adds no height: with its top at 400 and 120 of rows the content ends at 520,
    // or at 400 when hidden.
    double end = trailPanel_->frame().y + (trailPanel_->isHidden() ? 0 : trail.height);
    bool roomForBar = controls_.has(Control::BarRoom);
    // For a tab outside 0 to 2 the content size stays as it was. The bar's 50 points are added
    // where a bar can cover the end of the page.
    if (pcatid >= 0 && pcatid <= 2) recordPage_->setContentSize(Size{w, end + (roomForBar ? kBar : 0)});
}

void CompanyAskForVacationDetail::showApproveListView() {
    if (!loaded_) return;
    // The old rows go first, otherwise a reload would add the trail a second time.
    trailPanel_->removeAllChildren();
    // The running top of the next trail row, starting with a margin of 2. After the loop it is the
    // height of the panel, so an empty trail is 2 high.
    yhgt = 2;
    auto count = approval::iosTrailRows(detailData);
    // Positions count from 1, hence the inclusive end.
    for (std::size_t i = 1; i <= count; ++i) showApproveLabel(static_cast<int>(i));
    Rect f = trailPanel_->frame();
    trailPanel_->setFrame(Rect{f.x, f.y, f.width, yhgt});
    // A recalled request in status 5 keeps its trail rows built but out of sight.
    trailPanel_->setHidden(controls_.has(Control::HideTrail));
    // The draft page holds the member rows then; the record page stays hidden as it was.
    if (!showsDraftPage()) layoutRecordPage();
}

void CompanyAskForVacationDetail::showApproveLabel(int position) {
    // The helper draws at yhgt and returns the height to advance by: rows of 60 would start at 2,
    // 62 and 122. The rows therefore have to be added in order.
    yhgt += approval::addIosTrailRow(*trailPanel_, detailData, position,
                                     {VMPlugin::pluginImage("agree.png"), VMPlugin::pluginImage("disagree.png"), "待审批"}, yhgt);
}

// ---- the approval panel

void CompanyAskForVacationDetail::onVacationSavaDataClick() { panel_->open(true, vmViewHeight()); }

// Opens the panel for a refusal; sending waits for the panel's own confirmation.
void CompanyAskForVacationDetail::onVacationDisagreenDataClick() { panel_->open(false, vmViewHeight()); }

void CompanyAskForVacationDetail::onApprovalAgreenTapClicked() {
    // Set before sending, as the completion handler reads it to tell a workflow step from a
    // message.
    checkClick = 1;
    // An agreement carries the whole chain with the approvers added in this visit, and the copy-to
    // list brought into one form, because the record may hold either the server's value or a fresh
    // pick.
    steps_.edit(stringForKey(detailData, "itemid"), common::opinion::kYes,
                {{"replyBody", panel_->opinion()},
                 {"approverID", rows.approverIds()},
                 {"CC", common::normalizeIdList(objectForKey(detailData, "CC"))}});
}

void CompanyAskForVacationDetail::onApprovalNoagreenTapClicked() {
    checkClick = 1;
    // A refusal sends the opinion alone; approvers or copy-to people picked before it are not part
    // of the request.
    steps_.edit(stringForKey(detailData, "itemid"), common::opinion::kNo, {{"replyBody", panel_->opinion()}});
}

void CompanyAskForVacationDetail::onApprovalDisagreenTapClicked() { panel_->close(); }

void CompanyAskForVacationDetail::textViewDidChange() { panel_->updateHint(); }

void CompanyAskForVacationDetail::onResignKeyboardTapClicked() {
    // Puts the page back to its full frame under the navigation bar; adding an approver does the
    // same before the picker opens.
    recordPage_->setFrame(Rect{0, topY(), vmViewWidth(), vmViewHeight()});
}

// ---- workflow steps

void CompanyAskForVacationDetail::onRecallVacationClick() {
    // Asks first. The request itself is sent by onRecallVacationApproveClick.
    checkClick = 1;
    common::askConfirmation<VMVacationRecallAlertView>(this);
}

void CompanyAskForVacationDetail::onRecallVacationApproveClick() {
    checkClick = 1;
    // A recall has no opinion panel, so a fixed text serves as the reply body.
    steps_.edit(stringForKey(detailData, "itemid"), common::opinion::kRecall, {{"replyBody", "撤回"}});
}

void CompanyAskForVacationDetail::onArchiveVacationDataClick() {
    checkClick = 1;
    // Category "0" archives as the proposer. onCcPeopleArchiveClick sends the same opinion with
    // "1" for a copy-to person, so the two must not be swapped.
    steps_.edit(stringForKey(detailData, "itemid"), common::opinion::kArchive, {{"category", "0"}});
}

void CompanyAskForVacationDetail::onCcPeopleArchiveClick() {
    checkClick = 1;
    steps_.edit(stringForKey(detailData, "itemid"), common::opinion::kArchive, {{"category", "1"}});
}

void CompanyAskForVacationDetail::onDeleteVacationApproveClick() {
    checkClick = 1;
    // Deletes nothing yet; DeleteVacationApprove does so by item id.
    common::askConfirmation<VMVacationDeleteAlertView>(this);
}

void CompanyAskForVacationDetail::DeleteVacationApprove() {
    checkClick = 1;
    steps_.remove(integerForKey(detailData, "itemid"));
}

// Opens the new request form with this request's id as the content id, from which the form takes
// its starting values. Nothing is sent here, so checkClick stays as it is.
void CompanyAskForVacationDetail::onAgainSendApproveDataClick() {
    Json column{{"functionExt", common::fn::kNewLeave},
                {"function", 0},
                {"contentId", integerForKey(detailData, "itemid")}};
    doVelmorController_columnJSON_titleText(0, column, "请假条");
}

void CompanyAskForVacationDetail::onAddCopyPersonClicked() {
    // Remembers that the record page asked. Both pages receive their copy-to picks in
    // memberCheckedSelectedEx, which uses 1 for this page and 2 for the draft page to choose label
    // and rules.
    checkNumber = 1;
    common::openMemberPicker(*this, *this, true, objectForKey(detailData, "CC"));
}

void CompanyAskForVacationDetail::onAddCheckPersonClicked() {
    recordPage_->setFrame(Rect{0, topY(), vmViewWidth(), vmViewHeight()});
    // Picks a single member, who arrives in memberSelected_userName_nickName; both pages share
    // that path, so no page mark is needed.
    common::openMemberPicker(*this, *this, false);
}

void CompanyAskForVacationDetail::onAddApproverTapClicked() {
    draftPage_->setFrame(Rect{0, topY(), vmViewWidth(), vmViewHeight()});
    common::openMemberPicker(*this, *this, false);
}

void CompanyAskForVacationDetail::memberSelected_userName_nickName(const std::string& userId, const std::string&,
                                                                   const std::string& nickName) {
    // The picker is closed before anything else, so a refusal is shown over this screen and an
    // empty pick just returns to it.
    dismissModalViewControllerAnimated(true);
    if (userId.empty()) return;   // a member without an id would post an empty entry in the chain
    // The chain's rules are tested as part of adding. A returned text means the pick was refused,
    // and the rows are then not redrawn.
    auto refusal = rows.add(userId, nickName, approval::chainRules(kChainRules, pickTests()));
    if (refusal) {
        showAlert_alertText(common::kNoticeTitle, *refusal);
        return;
    }
    rebuildApproverListView();
}

approval::PickTests CompanyAskForVacationDetail::pickTests() const {
    // Made anew for each pick, because the chain may have changed since the last one. Approver and
    // copy-to rules use the same tests and differ in their texts.
    return rows.pickTests(loginUserId(), stringForKey(detailData, "proposerID"));
}

void CompanyAskForVacationDetail::onDeleteApproverTapClicked(int position) {
    rows.removeAt(position);
    // The redraw also moves the rows below up and renews the captions, which depend on how many
    // approvers remain.
    rebuildApproverListView();
}

void CompanyAskForVacationDetail::memberCheckedSelectedEx(const Json& records) {
    dismissModalViewControllerAnimated(true);
    auto selection = common::memberSelection(records);
    // Confirming with nobody chosen clears the copy-to list. The record page then reads "<无>" and
    // the draft page stays blank, as after a load.
    if (selection.ids.empty()) {
        detailData["CC"] = "";
        if (checkNumber == 1) copyNames_->setText("<无>");
        else draftCopyNames_->setText("");
        return;
    }
    std::vector<std::string> picked;
    for (auto& r : records) picked.push_back(stringForKey(r, "userid"));
    // The members are checked one by one, but the pick stands or falls as a whole: if one of three
    // is refused, none is taken and both the record and the label keep the earlier choice.
    auto refusal = approval::firstRefusalByRule(
        picked, approval::copyToRules(checkNumber == 1 ? kCopyToRules : kDraftCopyToRules, pickTests()));
    if (refusal) {
        showAlert_alertText(common::kNoticeTitle, *refusal);
        return;
    }
    (checkNumber == 1 ? copyNames_ : draftCopyNames_)->setText(selection.names);
    detailData["CC"] = selection.ids;
}

// ---- the draft page

void CompanyAskForVacationDetail::onAddTypeTapClickedIOS8() {
    // The host's sheet reports the row through the callback; sheet_ keeps hold of the sheet after
    // this method returns.
    sheet_ = form_.chooseType(true, nullptr, [this](long long row) { onVacationTypeSelected(row); });
}

void CompanyAskForVacationDetail::onAddTypeTapClicked() {
    // The older picker is made by the factory when needed, so no callback is passed.
    form_.chooseType(false, [] { return std::make_shared<VMKVacationDraftPicker>(); }, nullptr);
}

void CompanyAskForVacationDetail::onVacationTypeSelected(long long row) {
    // The row number is stored directly as the type code, which relies on the labels being listed
    // in code order.
    detailData["type"] = row;
    applyData4();
}

// start selects the field and the picker class, mode what is offered: the date handlers pass 1 and
// the time handlers 0. The callback serves the host's sheet, the picker classes the other path.
void CompanyAskForVacationDetail::openDateChooser(bool start, int mode) {
    // A draft stored without this moment starts the chooser at the present.
    auto sheet = form_.chooseStartOrEnd<VMKVacationDraftStartDatePicker, VMKVacationDraftFinishDatePicker>(
        start, mode, hostSheet_, [this, start](long long s) { start ? didStartDateSelected(s) : didFinishDateSelected(s); });
    // An empty result leaves the sheet kept before in place.
    if (sheet) sheet_ = sheet;
}

// The handlers with and without the IOS8 suffix lead to the same calls; hostSheet_ inside
// openDateChooser makes the difference.
void CompanyAskForVacationDetail::onSelectStartDateTapClickedIOS8() { openDateChooser(true, 1); }
void CompanyAskForVacationDetail::onSelectStartTimeTapClickedIOS8() { openDateChooser(true, 0); }
void CompanyAskForVacationDetail::onSelectFinishDateTapClickedIOS8() { openDateChooser(false, 1); }
void CompanyAskForVacationDetail::onSelectFinishTimeTapClickedIOS8() { openDateChooser(false, 0); }
void CompanyAskForVacationDetail::onSelectStartDateTapClicked() { openDateChooser(true, 1); }
void CompanyAskForVacationDetail::onSelectStartTimeTapClicked() { openDateChooser(true, 0); }
void CompanyAskForVacationDetail::onSelectFinishDateTapClicked() { openDateChooser(false, 1); }
void CompanyAskForVacationDetail::onSelectFinishTimeTapClicked() { openDateChooser(false, 0); }

void CompanyAskForVacationDetail::didStartDateSelected(long long seconds) {
    // The value is a complete moment even when the time alone was chosen, so date, time and
    // weekday are redrawn together.
    detailData["begintime"] = seconds;
    applyData4();
}

void CompanyAskForVacationDetail::didFinishDateSelected(long long seconds) {
    detailData["endtime"] = seconds;
    applyData4();
}

void CompanyAskForVacationDetail::onDaysTextTapClicked() {
    daysHintGone_ = true;
    daysHint_->setHidden(true);
    // Has to be set before the field becomes first responder, since the accessory view is taken up
    // when the keyboard appears. Its button is the way back through dismissKeyBoard.
    daysText_->setInputAccessoryView(common::makeKeyboardToolbar([this] { dismissKeyBoard(); }));
    daysText_->becomeFirstResponder();
}

void CompanyAskForVacationDetail::dismissKeyBoard() {
    draftPage_->setFrame(Rect{0, topY(), vmViewWidth(), vmViewHeight()});
    // Ends the editing and leaves the text in the field, where the checks and draftFields read it.
    daysText_->resignFirstResponder();
}

void CompanyAskForVacationDetail::onHandoverContentTapClicked() {
    auto editor = std::make_shared<VMKDraftVacationHandoverEdit>();
    // The current text and the owner are set before the editor is presented, so it opens with the
    // stored handover and knows where to return the result.
    editor->contentText = stringForKey(detailData, "workConnect");
    editor->setViewController(this);
    presentModalViewController_animated(editor, true);
}

void CompanyAskForVacationDetail::onReasonContentTapClicked() {
    auto editor = std::make_shared<VMKDraftVacationReasonEdit>();
    editor->contentText = stringForKey(detailData, "reason");
    editor->setViewController(this);
    presentModalViewController_animated(editor, true);
}

void CompanyAskForVacationDetail::onAddCopyManTapClicked() {
    checkNumber = 2;
    common::openMemberPicker(*this, *this, true, objectForKey(detailData, "CC"));
}

void CompanyAskForVacationDetail::onSendDraftApproveClick() {
    checkClick = 1;
    // Checks what the page shows, typed days included, plus the number of approvers. The
    // confirmation is asked for after the checks pass, so an incomplete draft ends with a notice
    // and no request.
    if (auto problem = IosLeaveForm::firstProblem(daysText_->text(), draftReason_->text(), rows.cc)) {
        showAlert_alertText(common::kNoticeTitle, *problem);
        return;
    }
    common::askConfirmation<VMVacationSendAgainAlertView>(this);
}

std::vector<common::PostField> CompanyAskForVacationDetail::draftFields() const {
    // Days, reason and handover come from the views and the chain from rows; the remaining values
    // are left to form_. Shared by the three ways of sending below, which differ in the fields
    // they add.
    return form_.fields(daysText_->text(), draftReason_->text(), draftHandover_->text(), rows.approverIds());
}

void CompanyAskForVacationDetail::onDoConfirmSendAgainClick() {
    checkClick = 1;
    auto fields = draftFields();
    // The item id ties the submission to the stored draft. Without it the same fields would
    // describe a new request, as in doAgainSendApproveData.
    fields.insert(fields.begin(), {"itemid", stringForKey(detailData, "itemid")});
    steps_.add(fields);
}

void CompanyAskForVacationDetail::onDeleteDraftsClick() {
    checkClick = 1;
    // Asks first; doneDeleteVacationDraft removes the draft after confirmation.
    common::askConfirmation<VMVacationDeleteDraftsAlertView>(this);
}

void CompanyAskForVacationDetail::doneDeleteVacationDraft() {
    checkClick = 1;
    steps_.remove(integerForKey(detailData, "itemid"));
}

void CompanyAskForVacationDetail::onSendAgainApproveClick() {
    checkClick = 1;
    common::askConfirmation<VMVacationAgainSendAppAlertView>(this);
}

void CompanyAskForVacationDetail::doAgainSendApproveData() {
    checkClick = 1;
    // Sent without an item id, so it stands as a request of its own.
    steps_.add(draftFields());
}

void CompanyAskForVacationDetail::onReSaveDraftsClick() {
    checkClick = 1;
    common::askConfirmation<VMVacationReSaveDraftsAlertView>(this);
}

void CompanyAskForVacationDetail::onDoConfirmReSaveDraftsClick() {
    checkClick = 1;
    auto fields = draftFields();
    // Status "0" is the one kControls treats as a draft, so the fields are stored as a draft
    // instead of being submitted. No item id is added here either.
    fields.push_back({"status", "0"});
    steps_.add(fields);
}

// ---- messages, replies and the completion

void CompanyAskForVacationDetail::sendMessage() {
    // Marks the request as a message: when it ends, the completion reloads this page instead of
    // going through the closing path.
    checkClick = 2;
    common::sendItemRequest(*this, common::action::kEdit, common::functionQuery(kLeave),
                            {{"itemid", stringForKey(detailData, "itemid")},
                             {"replyBody", stringForKey(detailData, "messageBody")},
                             {"opinion", common::opinion::kReply}});
}

void CompanyAskForVacationDetail::sendReply(const std::string& messageId) {
    checkClick = 2;
    common::sendItemRequest(*this, common::action::kEdit, common::functionQuery(kLeave),
                            {{"itemid", messageId},
                             {"replyBody", stringForKey(detailData, "commentbody")},
                             {"opinion", common::opinion::kComment}});
}

void CompanyAskForVacationDetail::confirmRequestFinished_request(bool finished, FormRequest& request) {
    // Relies on each sender having set checkClick before its request went out: 2 for messages and
    // replies, 1 for workflow steps.
    if (checkClick == 2) {
        common::finishItemRequest(*this, finished, request, common::kNetworkError, nullptr);
        // Reloads whether or not the request succeeded, so the page shows the server's state again
        // after a failure too.
        reloadData(true);
        return;
    }
    // For a workflow step the callback closes the detail and notifies the leave function, since
    // the request's status may have changed for the list behind it.
    common::finishItemRequest(*this, finished, request, common::kSubmitFailed,
                              [] { common::closeAndNotify(common::server::kLeave); });
}

}  // namespace plugin_10026
