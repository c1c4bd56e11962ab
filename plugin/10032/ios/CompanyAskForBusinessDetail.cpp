/*
 * Draws a business trip request either as a read-only record or as an editable draft form, and
 * posts the viewer's workflow steps on it. viewDidLoad builds both views hidden; updateDataViews
 * then copies the loaded record into detailData, and applyData decides from it the page and the
 * controls that the later drawing reads. People picked on the record view stay in rows and in
 * detailData["CC"] until the agreement posts them. Draft editing runs through the inherited
 * IosTripForm, which shares detailData as its record.
 */
#include "ios/CompanyAskForBusinessDetail.h"

#include "common/DateFormat.h"
#include "common/FunctionIds.h"
#include "common/IdList.h"
#include "common/ItemRequests.h"
#include "common/Portrait.h"
#include "common/ServerFunctions.h"
#include "common/Text.h"
#include "common/approval/ApprovalRecord.h"
#include "common/approval/IosApprovalTrail.h"
#include "common/approval/PickRules.h"
#include "common/ios/FormRows.h"
#include "common/ios/MemberPickers.h"
#include "common/ios/RequestCompletion.h"
#include "common/trip/TripTexts.h"
#include "host/ios/CompanyModel.h"
#include "host/ios/Record.h"
#include "host/ios/VMPlugin.h"
#include "ios/VMBusinessDeleteAlertView.h"
#include "ios/VMBusinessDeleteDraftsAlertView.h"
#include "ios/VMBusinessRecallAlertView.h"
#include "ios/VMBusinessSendAgainAlertView.h"
#include "ios/VMKBusinessDraftFinishDatePicker.h"
#include "ios/VMKBusinessDraftStartDatePicker.h"
#include "ios/VMKDetailBusinessReasonEdit.h"
#include "ios/VMKDetailBusinessWorkCotetEdit.h"

using namespace vm::ios;
namespace common = vm::common;
namespace approval = vm::common::approval;
using vm::Json;

namespace plugin_10032 {

// Who sees which control: by the tab the detail was opened from, the status and the viewer's
// role.
enum class DetailControl {
    DraftButtons,       // "提交申请" and "删除草稿" / "删除" of the draft form
    Recall,             // "撤回" in the navigation bar
    Archive,            // "归档" in the navigation bar, as the proposer
    CopyToArchive,      // "归档" in the navigation bar, as a copy-to person
    DeleteAndReapply,   // "删除" and "重新申请"
    Decide,             // "同意" / "不同意", "继续添加", the copy-to add mark, the marks of added approvers
    HideTrail,          // the approval trail's rows hidden
};

namespace {
using Control = DetailControl;
using approval::DetailPage;
// Each row sets conditions on tab, status and role against the page and controls they give;
// applyData passes pcatid, businessstatus and personalType in that order. Tab 1, status 2 and role
// 1 meet the Decide row, while tab 1, status 3 and role 2 meet the CopyToArchive row. Status 5 is
// named twice: with tab 0 for the draft page, and without a tab for HideTrail.
const std::vector<approval::ControlRow<Control>> kControls = {
    {{}, DetailPage::Record, {}},
    {{.tabs = {{0}}, .statuses = {{0, 5}}}, DetailPage::Draft, {Control::DraftButtons}},
    {{.tabs = {{0}}, .statuses = {{1}}}, std::nullopt, {Control::Recall}},
    {{.tabs = {{0}}, .statuses = {{3}}}, std::nullopt, {Control::Archive}},
    {{.tabs = {{0}}, .statuses = {{4}}}, std::nullopt, {Control::DeleteAndReapply}},
    {{.tabs = {{1}}, .statuses = {{1, 2}}, .roles = {{1}}}, std::nullopt, {Control::Decide}},
    {{.tabs = {{1}}, .statuses = {{3, 4}}, .roles = {{2}}}, std::nullopt, {Control::CopyToArchive}},
    {{.statuses = {{5}}}, std::nullopt, {Control::HideTrail}},
};

constexpr double kRow = 50;      // a record row
constexpr double kHeader = 80;   // the head: portrait, name, status, route, submit time
constexpr double kBar = 50;      // the action bar at the bottom
const char* const kTrip = common::server::kTrip;
const approval::ApprovalPanelTexts kPanelTexts{"输入批复意见", "取消", "确定", true};
// The refusals of the approver's additions: oneself, the proposer or a member already in the
// chain as approver; oneself among the copy-to people.
const approval::ChainRuleTexts kChainRules{
    .self = "不可向自己发送出差申请！", .proposer = "不可将发起人设为审批人！", .inChain = "你已添加该审批人！"};
const approval::CopyToRuleTexts kCopyToRules{.self = "发送成功后会保存到我发起的列表中，不需要抄送给自己。"};

LabelPtr label(const ViewPtr& into, Rect frame, const std::string& text = "", double size = 15) {
    return common::addLabel(*into, frame, text, size);
}

LabelPtr caption(const ViewPtr& into, Rect frame, const std::string& text) {
    auto l = label(into, frame, text);
    l->setTextColor(colors::gray());
    return l;
}

// How the draft form differs from the new request form: its start and return captions, a
// stored duration of "0" shown as it is, the travellers' and copy-to names only with their
// ids, and the new form's refusals (oneself, a member already in the chain).
plugin_10033::IosTripFormLook draftLook() {
    plugin_10033::IosTripFormLook look;
    look.startCaption = "出发时间";
    look.backCaption = "返回时间";
    look.zeroDaysEmpty = false;
    look.namesOnlyWithIds = true;
    look.chainRules = vm::common::trip::kIosChainRules;
    look.copyToRules = vm::common::trip::kIosCopyToRules;
    return look;
}

std::string loginUserId() { return stringForKey(CompanyModel::sharedModel().getLoginInfo(), "userid"); }
}  // namespace

// The look goes to the form base at construction, so it is in place before viewDidLoad calls
// buildForm.
CompanyAskForBusinessDetail::CompanyAskForBusinessDetail() : IosTripForm(draftLook()) {}

void CompanyAskForBusinessDetail::init() {
    FunctionDetailEmptyController::init();
    setFunctionName(kTrip);
}

// The opener's tab; the record's "pcatid" alone decides once it is applied.
void CompanyAskForBusinessDetail::setPcatid(const Json& value) { pcatid = approval::iosDecisionValue(value); }

// The page decided in applyData is the one switch between the two modes: it picks the visible
// view, and it also sends the member picks either to the inherited form or to the record view's
// chain.
bool CompanyAskForBusinessDetail::showsDraftForm() const { return controls_.page == DetailPage::Draft; }

std::string CompanyAskForBusinessDetail::formatTime(int weekday) {
    return weekday >= 0 && weekday <= 6 ? common::weekdayName(weekday, vm::sim::Os::Ios) : std::string();
}

// ---- building

void CompanyAskForBusinessDetail::viewDidLoad() {
    FunctionDetailEmptyController::viewDidLoad();
    buildRecordView();
    draftForm_ = buildForm();
    draftForm_->setHidden(true);
    panel_ = std::make_shared<approval::IosApprovalPanel>(vmViewWidth(), kPanelTexts);
    panel_->onAgree = [this] { onApprovalAgreenTapClicked(); };
    panel_->onDisagree = [this] { onApprovalNoagreenTapClicked(); };
    panel_->onCancel = [this] { onApprovalDisagreenTapClicked(); };
    panel_->textView()->didChange = [this] { textViewDidChange(); };
    view()->addSubview(panel_);
    buildActionBar();
    // Stays last: updateDataViews writes to the labels, the draft form and the step buttons
    // without checking that they exist, so all of them must be built before a record can arrive.
    reloadData(true);
}

// Creates the views empty and mostly at y 0. applyData fills in the texts, and layoutRecordView
// gives the rows their real positions, so a frame changed here moves only the head and the
// contents within a row.
void CompanyAskForBusinessDetail::buildRecordView() {
    const double w = vmViewWidth();
    recordView_ = ScrollView::create(Rect{0, topY(), w, vmViewHeight()});
    recordView_->setHidden(true);
    view()->addSubview(recordView_);

    auto header = common::addRowPanel(*recordView_, Rect{0, 0, w, kHeader});
    portrait_ = ImageView::create(Rect{10, 10, 50, 50});
    portrait_->setCornerRadius(25);
    portrait_->setImage(VMPlugin::pluginImage("manHeadImg.png"));
    header->addSubview(portrait_);
    name_ = label(header, Rect{70, 8, w - 180, 22}, "", 16);
    route_ = label(header, Rect{70, 32, w - 180, 40}, "", 14);
    route_->setNumberOfLines(2);
    status_ = label(header, Rect{w - 110, 8, 100, 22});
    status_->setTextAlignment(TextAlignment::Right);
    submitDay_ = label(header, Rect{w - 110, 40, 55, 20}, "", 13);
    submitTime_ = label(header, Rect{w - 50, 40, 40, 20}, "", 13);

    // The rows stand where layoutRecordView puts them, in this order.
    auto textRow = [&](const char* text, LabelPtr& value) {
        auto row = common::addRowPanel(*recordView_, Rect{0, 0, w, kRow});
        caption(row, Rect{10, 0, 90, kRow}, text);
        value = label(row, Rect{100, 0, w - 110, kRow});
        // The order of these pushes is the order on screen, as layoutRecordView stacks recordRows_
        // from first to last. A row left out of the list would stay at y 0, under the head.
        recordRows_.push_back(row);
    };
    auto momentRow = [&](const char* text, LabelPtr& date, LabelPtr& time, LabelPtr& week) {
        auto row = common::addRowPanel(*recordView_, Rect{0, 0, w, kRow});
        caption(row, Rect{10, 0, 80, kRow}, text);
        date = label(row, Rect{90, 0, 95, kRow});
        time = label(row, Rect{185, 0, 50, kRow});
        week = label(row, Rect{240, 0, 70, kRow});
        recordRows_.push_back(row);
    };
    textRow("出差人员：", travellers_);
    textRow("出差事由：", reason_);
    // Zero means no limit on lines, so that the text can wrap and layoutRecordView can stretch the
    // row to its measured height. The work handover below needs the same.
    reason_->setNumberOfLines(0);
    textRow("出差时长：", days_);
    momentRow("开始时间", startDate_, startTime_, startWeek_);
    momentRow("结束时间", backDate_, backTime_, backWeek_);
    textRow("借款金额：", prices_);
    textRow("工作交接：", work_);
    work_->setNumberOfLines(0);

    // Kept out of recordRows_ because the approver rows, whose number varies, stand between those
    // rows and this one. layoutRecordView places it by itself and gives it space only while it is
    // shown.
    addCheckRow_ = common::addRowPanel(*recordView_, Rect{0, 0, w, kRow});
    addCheckRow_->setHidden(true);
    caption(addCheckRow_, Rect{10, 0, 120, kRow}, "继续添加");
    auto chevron = ImageView::create(Rect{w - 20, 18, 8, 14});
    chevron->setImage(VMPlugin::pluginImage("rightImg.png"));
    addCheckRow_->addSubview(chevron);
    addCheckRow_->addTapGesture([this] { onAddCheckPersonClicked(); });

    copyRow_ = common::addRowPanel(*recordView_, Rect{0, 0, w, kRow});
    caption(copyRow_, Rect{10, 0, 80, kRow}, "抄 送 人");
    copyNames_ = label(copyRow_, Rect{90, 0, w - 140, kRow});
    addCopyMark_ = Button::create(Rect{w - 40, 14, 22, 22});
    addCopyMark_->setImage(VMPlugin::pluginImage("add.png"));
    addCopyMark_->setHidden(true);
    addCopyMark_->addTarget([this] { onAddCopyPersonClicked(); });
    copyRow_->addSubview(addCopyMark_);

    trailPanel_ = View::create(Rect{0, 0, w, 0});
    trailPanel_->setBackgroundColor(colors::white());
    recordView_->addSubview(trailPanel_);
}

// Hands over the handlers of every step at once, whoever the viewer is; which buttons appear is
// settled at each load by stepButtons_.show in applyData.
void CompanyAskForBusinessDetail::buildActionBar() {
    stepButtons_.build(*this, kBar,
                       {.agree = [this] { onBusinessAgreeSavaDataClick(); },
                        .disagree = [this] { onBusinessDisagreenDataClick(); },
                        .remove = [this] { onDeleteBusinessApproveClick(); },
                        .reapply = [this] { onAgainSendApproveDataClick(); },
                        .submitDraft = [this] { onSendApproveClick(); },
                        .deleteDraft = [this] { onDeleteDraftsClick(); },
                        .recall = [this] { onRecallBusinessClick(); },
                        .archive = [this] { onArchiveBusinessDataClick(); },
                        .copyToArchive = [this] { onCcPeopleArchiveClick(); }});
}

// ---- loading and drawing

void CompanyAskForBusinessDetail::updateDataViews() {
    const Json& loaded = getItemDetailData();
    if (!loaded.is_object()) return;   // no record: nothing is drawn
    // A copy, not a reference: the approver's copy-to choice is written into detailData, and the
    // loaded record stays as it came. The next load starts from the record again and drops a
    // choice that was not posted.
    detailData = loaded;
    // Set before the list calls below, since rebuildApproverListView and showApproveListView draw
    // nothing while it is false.
    loaded_ = true;
    rows.load(objectForKey(detailData, "approverID"), objectForKey(detailData, "approverName"));
    yhgt = 2;
    // Goes before the list drawing: it decides controls_, from which the approver rows learn
    // whether they can be deleted and the trail whether it is hidden.
    applyData();
    applyData2();
    applyData5();
    applyData6();
    loadChain();
    rebuildApproverListView();
    showApproveListView();
}

void CompanyAskForBusinessDetail::applyData() {
    pcatid = approval::iosDecisionValue(objectForKey(detailData, "pcatid"));
    businessstatus = approval::iosDecisionValue(objectForKey(detailData, "businessstatus"));
    personalType = approval::iosDecisionValue(objectForKey(detailData, "personalType"));
    // The controls are decided afresh from the record at each load, so the tab given earlier
    // through setPcatid has no say here. A value the record lacks is -1, which no row of kControls
    // names; such a record meets only the rows that set no condition on that value.
    controls_ = approval::decide(kControls, approval::Viewer{pcatid, businessstatus, personalType});

    portrait_->setImageWithURL(common::userPortraitUrl(stringForKey(detailData, "proposerID")));
    name_->setText(stringForKey(detailData, "proposerName"));
    route_->setText(stringForKey(detailData, "starting") + " - " + stringForKey(detailData, "destination"));
    checkApplystatus();
    submitDay_->setText(approval::timeOfKey(detailData, "submitTime", "%m月%d日"));
    submitTime_->setText(approval::timeOfKey(detailData, "submitTime", "%H:%M"));

    travellers_->setText(stringForKey(detailData, "travelUserName"));
    reason_->setText(stringForKey(detailData, "reason"));
    days_->setText(stringForKey(detailData, "days"));
    showMoment("startTime", startDate_, startTime_, startWeek_);
    showMoment("backTime", backDate_, backTime_, backWeek_);
    prices_->setText("￥ " + stringForKey(detailData, "prices"));
    std::string work = stringForKey(detailData, "workConnect");
    work_->setText(work.empty() ? "<无>" : work);
    // The ids decide, not the names: a record with names in "CCName" but an empty "CC" shows
    // "<无>", in line with what the agreement would post.
    copyNames_->setText(stringForKey(detailData, "CC").empty() ? "<无>" : stringForKey(detailData, "CCName"));

    bool draft = showsDraftForm();
    // From the first load on, exactly one of the two views is visible; before it both are hidden.
    recordView_->setHidden(draft);
    draftForm_->setHidden(!draft);
    bool approver = controls_.has(Control::Decide);
    addCheckRow_->setHidden(!approver);
    addCopyMark_->setHidden(!approver);
    stepButtons_.show(*this, approval::shownSteps(controls_), businessstatus);
}

void CompanyAskForBusinessDetail::checkApplystatus() {
    const Json status = objectForKey(detailData, "businessstatus");
    status_->setText(approval::statusLabel(status));
    std::string colour = approval::statusColour(status, vm::sim::Os::Ios);
    // A status without a colour leaves the label as it is, so after a second load the colour of
    // the earlier status can still stand.
    if (!colour.empty()) status_->setTextColor(colorWithHexString(colour));
}

void CompanyAskForBusinessDetail::showMoment(const char* key, const LabelPtr& date, const LabelPtr& time,
                                             const LabelPtr& weekday) {
    date->setText(approval::timeOfKey(detailData, key, "%Y-%m-%d"));
    time->setText(approval::timeOfKey(detailData, key, "%H:%M"));
    std::string w = approval::timeOfKey(detailData, key, "%w");
    // "%w" is one digit with Sunday as 0, so its first character less '0' is the weekday: "3"
    // gives 3 and "星期三", "0" gives "星期天". An empty text is caught first, as it has no digit to
    // convert.
    weekday->setText(w.empty() ? std::string() : formatTime(w[0] - '0'));
}

// Redraws the chain after a load, an addition or a removal. It ends in layoutRecordView because a
// changed number of approvers moves everything below them; that method redraws through rows
// directly and never calls back here, so the two do not loop.
void CompanyAskForBusinessDetail::rebuildApproverListView() {
    if (!loaded_) return;
    approval::ApproverRowLook look{"审  批  人  ", VMPlugin::pluginImage("img_delete.png"), 0, vmViewWidth(), kRow, 49};
    rows.setLook(look);
    // An approver may take back only the approvers added in this visit: a row whose id is not
    // the record's own at that position.
    auto stored = approval::iosListEntries(objectForKey(detailData, "approverID"));
    bool approver = controls_.has(Control::Decide);
    // Positions count from 1, the lists from 0. With "7" and "9" stored and "12" added, position 3
    // gives index 2, past the stored ids, so it can be deleted; position 1 finds "7" in both lists
    // and stays. The lambda keeps its own copy of the stored ids, as it outlives this call.
    rows.deletable = [this, stored, approver](int position) {
        auto i = static_cast<std::size_t>(position - 1);
        return approver && (i >= stored.size() || i >= rows.approverIdTab.size() || rows.approverIdTab[i] != stored[i]);
    };
    rows.onDeleteApproverTapClicked = [this](int position) { onDeleteApproverTapClicked(position); };
    rows.place(recordView_.get(), rows.top());
    rows.rebuildApproverListView();
    layoutRecordView();
}

void CompanyAskForBusinessDetail::showApproverLabel(int position) { rows.showApproverLabel(position); }

// Runs after each change of texts, approvers or trail, and computes each position from the top
// again, so calling it twice does no harm. The texts and the trail's height must be set
// beforehand, because they are measured here.
void CompanyAskForBusinessDetail::layoutRecordView() {
    const double w = vmViewWidth();
    // The rows one under the other; the reason and the work handover grow with their texts and
    // what follows them moves down.
    double y = kHeader;
    for (auto& row : recordRows_) {
        double height = kRow;
        for (auto& text : {reason_, work_}) {
            if (text->parent() != row.get()) continue;
            double needed = text->textHeight();
            // Ten points of margin above and below, and never less than a plain row: a text 45
            // high gives a row of 65 with a label of 45, a text 20 high keeps the row at 50 with a
            // label of 30.
            height = needed + 20 > kRow ? needed + 20 : kRow;
            text->setFrame(Rect{text->frame().x, 10, text->frame().width, height - 20});
        }
        row->setFrame(Rect{0, y, w, height});
        y += height;
    }
    // The approver rows are rebuilt only when the rows above have changed height; otherwise those
    // already drawn stay in place and only their bottom is read.
    if (rows.top() != y) {
        rows.place(recordView_.get(), y);
        rows.rebuildApproverListView();
    }
    y = rows.bottom();
    addCheckRow_->setFrame(Rect{0, y, w, kRow});
    if (!addCheckRow_->isHidden()) y += kRow;
    copyRow_->setFrame(Rect{0, y, w, kRow});
    Rect trail = trailPanel_->frame();
    trailPanel_->setFrame(Rect{0, y + kRow + 10, w, trail.height});
    // The extra bar height lets the end of the trail scroll clear of the action bar.
    recordView_->setContentSize(Size{w, trailPanel_->frame().bottom() + kBar});
}

// Draws one trail row for each approver stored in the record. Approvers added in this visit are
// only in rows, so they appear in the chain above but not here.
void CompanyAskForBusinessDetail::showApproveListView() {
    trailPanel_->removeAllChildren();
    yhgt = 2;
    if (!loaded_) return;
    auto count = approval::iosListEntries(objectForKey(detailData, "approverID")).size();
    for (std::size_t i = 1; i <= count; ++i) showApproveLabel(static_cast<int>(i));
    Rect f = trailPanel_->frame();
    // The height has to be set before the layout, which keeps the panel's height and derives the
    // scrolling range from it.
    trailPanel_->setFrame(Rect{f.x, f.y, f.width, yhgt});
    layoutRecordView();
}

void CompanyAskForBusinessDetail::showApproveLabel(int position) {
    auto i = static_cast<std::size_t>(position - 1);
    auto ids = approval::iosListEntries(objectForKey(detailData, "approverID"));
    auto names = approval::iosListEntries(objectForKey(detailData, "approverName"));
    // The position is tested as well as the index: position 0 would turn into a huge unsigned
    // index, and with no ids at all each index is out of range.
    if (position < 1 || i >= ids.size()) return;
    const Json replies = objectForKey(detailData, "replylist");
    // Replies belong to approvers by position. With two approvers and one reply, the second row
    // gets a null entry; a missing name likewise becomes an empty text instead of a read past the
    // end.
    Json entry = replies.is_array() && i < replies.size() ? replies[i] : Json();
    double top = yhgt;
    // Remembers how many children the panel had, so that the hiding below touches only those this
    // row adds. Hidden rows still count in yhgt, and the panel keeps its full height.
    std::size_t before = trailPanel_->children().size();
    yhgt += approval::addIosTrailRow(*trailPanel_, ids[i], i < names.size() ? names[i] : std::string(), entry,
                                     {VMPlugin::pluginImage("agree.png"), VMPlugin::pluginImage("disagree.png"), "待审批"},
                                     top);
    // A recalled request keeps its trail panel empty: the rows are drawn hidden.
    if (controls_.has(Control::HideTrail)) {
        auto& children = trailPanel_->children();
        for (std::size_t k = before; k < children.size(); ++k)
            if (auto* v = dynamic_cast<View*>(children[k].get())) v->setHidden(true);
    }
}

// ---- the approval panel and the approver's additions

void CompanyAskForBusinessDetail::onBusinessAgreeSavaDataClick() { panel_->open(true, vmViewHeight()); }

void CompanyAskForBusinessDetail::onBusinessDisagreenDataClick() { panel_->open(false, vmViewHeight()); }

// The one step that posts the approver's additions: the chain comes from rows, the copy-to ids
// from detailData["CC"]. A refusal sends the opinion alone, so people added before it are not
// passed on.
void CompanyAskForBusinessDetail::onApprovalAgreenTapClicked() {
    steps_.edit(stringForKey(detailData, "itemid"), common::opinion::kYes,
                {{"replyBody", panel_->opinion()},
                 {"approverID", rows.approverIds()},
                 {"CC", common::normalizeIdList(objectForKey(detailData, "CC"))}});
}

void CompanyAskForBusinessDetail::onApprovalNoagreenTapClicked() {
    steps_.edit(stringForKey(detailData, "itemid"), common::opinion::kNo, {{"replyBody", panel_->opinion()}});
}

// Wired to the panel's onCancel: despite its name it posts no refusal, it just closes the panel.
void CompanyAskForBusinessDetail::onApprovalDisagreenTapClicked() { panel_->close(); }

void CompanyAskForBusinessDetail::textViewDidChange() { panel_->updateHint(); }

void CompanyAskForBusinessDetail::onAddCheckPersonClicked() { common::openMemberPicker(*this, *this, false); }

void CompanyAskForBusinessDetail::onAddCopyPersonClicked() {
    // Passes the current copy-to ids, which after an earlier choice in this visit are the chosen
    // ones, as memberCheckedSelectedEx writes them back.
    common::openMemberPicker(*this, *this, true, objectForKey(detailData, "CC"));
}

approval::PickTests CompanyAskForBusinessDetail::pickTests() const {
    return rows.pickTests(loginUserId(), stringForKey(detailData, "proposerID"));
}

void CompanyAskForBusinessDetail::memberSelected_userName_nickName(const std::string& userId, const std::string& userName,
                                                                   const std::string& nickName) {
    if (showsDraftForm()) {
        IosTripForm::memberSelected_userName_nickName(userId, userName, nickName);
        return;
    }
    dismissModalViewControllerAnimated(true);
    if (userId.empty()) return;   // a member without an id would post an empty entry in the chain
    // A returned text is the refusal to show, and the list is then not redrawn; no text means the
    // member was accepted.
    if (auto refusal = rows.add(userId, nickName, approval::chainRules(kChainRules, pickTests()))) {
        showAlert_alertText(common::kNoticeTitle, *refusal);
        return;
    }
    rebuildApproverListView();
}

void CompanyAskForBusinessDetail::memberCheckedSelectedEx(const Json& records) {
    if (showsDraftForm()) {
        IosTripForm::memberCheckedSelectedEx(records);
        return;
    }
    dismissModalViewControllerAnimated(true);
    auto selection = common::memberSelection(records);
    // Whoever of the picked members is the signed-in user, the choice is refused whole.
    if (auto refusal = approval::firstRefusalByMember(common::split_strName_strChar(selection.ids, ","),
                                                      approval::copyToRules(kCopyToRules, pickTests()))) {
        showAlert_alertText(common::kNoticeTitle, *refusal);
        return;
    }
    copyNames_->setText(selection.names);
    // Keeps the ids for the agreement and for the next opening of the picker. Label and ids change
    // together and only after the check: if "3,7" is picked and the user is "7", both keep their
    // earlier values.
    detailData["CC"] = selection.ids;
}

void CompanyAskForBusinessDetail::onDeleteApproverTapClicked(int position) {
    // Changes rows alone. The record's "approverID" stays as loaded, so the redraw can still tell
    // stored approvers from added ones.
    rows.removeAt(position);
    rebuildApproverListView();
}

// ---- workflow steps

void CompanyAskForBusinessDetail::onRecallBusinessClick() {
    common::askConfirmation<VMBusinessRecallAlertView>(this);
}

void CompanyAskForBusinessDetail::onRecallBusinessApproveClick() {
    steps_.edit(stringForKey(detailData, "itemid"), common::opinion::kRecall, {{"replyBody", "撤回"}});
}

void CompanyAskForBusinessDetail::onArchiveBusinessDataClick() {
    // The proposer and a copy-to person post the same archive opinion; "pcatid" tells them apart,
    // "0" here and "1" in onCcPeopleArchiveClick, matching the tabs in kControls.
    steps_.edit(stringForKey(detailData, "itemid"), common::opinion::kArchive, {{"pcatid", "0"}});
}

void CompanyAskForBusinessDetail::onCcPeopleArchiveClick() {
    steps_.edit(stringForKey(detailData, "itemid"), common::opinion::kArchive, {{"pcatid", "1"}});
}

void CompanyAskForBusinessDetail::onDeleteBusinessApproveClick() {
    common::askConfirmation<VMBusinessDeleteAlertView>(this);
}

void CompanyAskForBusinessDetail::DeleteBusinessApprove() { steps_.remove(integerForKey(detailData, "itemid")); }

// Posts nothing: it opens the new trip function with this item's id as its content, and the
// rejected request itself is left unchanged by this step.
void CompanyAskForBusinessDetail::onAgainSendApproveDataClick() {
    Json column{{"functionExt", common::fn::kNewTrip}, {"function", 0}, {"contentId", integerForKey(detailData, "itemid")}};
    doVelmorController_columnJSON_titleText(0, column, "出差申请");
}

// ---- the draft form's buttons

void CompanyAskForBusinessDetail::onSendApproveClick() {
    // A null pointer means that the form passed its checks. Otherwise only the first failure is
    // shown, and the confirmation is not reached.
    if (const char* failure = firstFailedCheck()) {
        showAlert_alertText(common::kNoticeTitle, failure);
        return;
    }
    common::askConfirmation<VMBusinessSendAgainAlertView>(this);
}

// The stored request submitted: its item id, then the new request's fields.
void CompanyAskForBusinessDetail::doSendDraftsApproveData() {
    auto fields = postFields(false);
    fields.insert(fields.begin(), {"itemid", stringForKey(detailData, "itemid")});
    steps_.add(fields);
}

void CompanyAskForBusinessDetail::onDeleteDraftsClick() {
    common::askConfirmation<VMBusinessDeleteDraftsAlertView>(this);
}

void CompanyAskForBusinessDetail::doneDeleteBusinessDraft() { steps_.remove(integerForKey(detailData, "itemid")); }

// This and the three methods below give the inherited form the detail's own editors and date
// pickers; when they open and what becomes of their results stays with IosTripForm.
std::shared_ptr<common::ModalTextEditor> CompanyAskForBusinessDetail::makeReasonEditor() {
    return std::make_shared<VMKDetailBusinessReasonEdit>();
}

std::shared_ptr<common::ModalTextEditor> CompanyAskForBusinessDetail::makeWorkCotetEditor() {
    return std::make_shared<VMKDetailBusinessWorkCotetEdit>();
}

std::shared_ptr<common::DatePickerSheet> CompanyAskForBusinessDetail::makeStartDatePicker() {
    return std::make_shared<VMKBusinessDraftStartDatePicker>();
}

std::shared_ptr<common::DatePickerSheet> CompanyAskForBusinessDetail::makeFinishDatePicker() {
    return std::make_shared<VMKBusinessDraftFinishDatePicker>();
}

// ---- the completion

void CompanyAskForBusinessDetail::confirmRequestFinished_request(bool finished, FormRequest& request) {
    common::finishItemRequest(*this, finished, request, common::kSubmitFailed,
                              [] { common::closeAndNotify(common::server::kTrip); });
}

}  // namespace plugin_10032
