/*
 * Runs the iOS detail screen of a project application, from building its views to sending the
 * viewer's step. viewDidLoad builds a record page and a draft page, both hidden, and then asks for
 * the record. updateDataViews stores the reply, and applyData works out the viewer's controls and
 * reveals one of the two pages. Additions to the approver chain and copy-to list stay in rows_ and
 * copyTo_ until the approver agrees. Requests go out through steps_ and end in
 * confirmRequestFinished_request.
 */
#include "plugin/10038/ios/CompanyProjectApplicationDetail.h"

#include "common/DateFormat.h"
#include "common/FunctionIds.h"
#include "common/IdList.h"
#include "common/ItemRequests.h"
#include "common/Portrait.h"
#include "common/approval/ApprovalRecord.h"
#include "common/approval/IosApprovalTrail.h"
#include "common/approval/IosListRows.h"
#include "common/ios/ConfirmAlertView.h"
#include "common/ios/FormRows.h"
#include "common/ios/MemberPickers.h"
#include "common/ios/RequestCompletion.h"
#include "common/projectapply/ProjectApplyTexts.h"
#include "host/ios/CompanyModel.h"
#include "host/ios/Record.h"
#include "host/ios/VMPlugin.h"
#include "plugin/10038/ios/VMKDraftProjectFinishDatePicker.h"
#include "plugin/10038/ios/VMKDraftProjectInstructionEdit.h"
#include "plugin/10038/ios/VMKDraftProjectStartDatePicker.h"
#include "plugin/10038/ios/VMProjectDeleteAlertView.h"
#include "plugin/10038/ios/VMProjectDeleteDraftsAlertView.h"
#include "plugin/10038/ios/VMProjectRecallAlertView.h"
#include "plugin/10038/ios/VMProjectSendAgainAlertView.h"

using namespace vm::ios;
namespace common = vm::common;
namespace approval = vm::common::approval;
namespace projectapply = vm::common::projectapply;
using vm::Json;

namespace plugin_10038 {

// Who sees which control: by the tab the detail was opened from, the status, the viewer's
// role and whether the application is the viewer's own.
enum class DetailControl {
    DraftButtons,       // "提交申请" and "删除草稿" / "删除" of the draft page
    Recall,             // "撤回" in the navigation bar
    Archive,            // "归档" in the navigation bar, as the proposer
    CopyToArchive,      // "归档" in the navigation bar, as a copy-to person
    DeleteAndReapply,   // "删除" and "重新申请"
    Decide,             // "同意" / "不同意", the add row, the copy-to add mark and the delete
                        // mark on the approvers added in this visit
};

namespace {
using Control = DetailControl;
using approval::DetailPage;
using approval::Own;
// The first row has no conditions, so a record of any status has at least the Record page; the
// Draft row follows it because an own draft matches both. For example, tab 0 with status 4 on an
// own application gives DeleteAndReapply, and tab 1 with status 1 and role 1 gives Decide. Tab 1
// with status 1 and role 2 matches just the first row, so a copy-to person has no step until the
// status is 3 or 4.
const std::vector<approval::ControlRow<Control>> kControls = {
    {{}, DetailPage::Record, {}},
    {{.tabs = {{0}}, .statuses = {{0, 5}}, .own = Own::Yes}, DetailPage::Draft, {Control::DraftButtons}},
    {{.tabs = {{0}}, .statuses = {{1}}}, std::nullopt, {Control::Recall}},
    {{.tabs = {{0}}, .statuses = {{3}}}, std::nullopt, {Control::Archive}},
    {{.tabs = {{0}}, .statuses = {{4}}, .own = Own::Yes}, std::nullopt, {Control::DeleteAndReapply}},
    {{.tabs = {{1}}, .statuses = {{1, 2}}, .roles = {{1}}}, std::nullopt, {Control::Decide}},
    {{.tabs = {{1}}, .statuses = {{3, 4}}, .roles = {{2}}}, std::nullopt, {Control::CopyToArchive}},
};

constexpr double kRow = 50;      // a field row
// One less than the row height, so neighbouring rows overlap by a point: rows of 50 start at 0, 49
// and 98.
constexpr double kStep = 49;     // from one member row to the next
constexpr double kHeader = 70;
constexpr double kBar = 50;      // the action bar at the bottom
const char* const kFunction = common::server::kProjectApplication;
const approval::ApprovalPanelTexts kPanelTexts{"输入批复意见", "取消", "确定", true};
// The approver's additions: an approver who is the user, the proposer or already in the chain
// is refused (a doubled id would misalign the trail, which pairs decisions by position).
const approval::ChainRuleTexts kAdditionRules{
    .self = "审批人不能为本人！", .proposer = "不可将发起人设为审批人！", .inChain = "该审批人已存在！"};
const char* const kNoCopyTo = "<无>";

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

// Read from the shared model at each call, so no copy of the id is kept here.
Json loginUserId() { return objectForKey(CompanyModel::sharedModel().getLoginInfo(), "userid"); }
}  // namespace

void CompanyProjectApplicationDetail::init() {
    FunctionDetailEmptyController::init();
    setFunctionName(kFunction);
}

void CompanyProjectApplicationDetail::setParams(const Json& column) {
    FunctionDetailEmptyController::setParams(column);
    category_ = objectForKey(column, "category");
}

// controls_ is set in applyData, so the answer has meaning once a record has been drawn.
bool CompanyProjectApplicationDetail::showsDraftPage() const { return controls_.page == DetailPage::Draft; }

// ---- building

void CompanyProjectApplicationDetail::viewDidLoad() {
    // The order matters twice. The panel is added after both pages so that it lies above them, and
    // the load is requested last because its result is written into labels made by the build
    // steps.
    FunctionDetailEmptyController::viewDidLoad();
    buildRecordPage();
    buildDraftPage();
    buildActionBar();
    panel_ = std::make_shared<approval::IosApprovalPanel>(vmViewWidth(), kPanelTexts);
    panel_->onAgree = [this] { onApprovalAgreenTapClicked(); };
    panel_->onDisagree = [this] { onApprovalNoagreenTapClicked(); };
    panel_->onCancel = [this] { onApprovalDisagreenTapClicked(); };
    panel_->textView()->didChange = [this] { textViewDidChange(); };
    view()->addSubview(panel_);
    reloadData(true);
}

void CompanyProjectApplicationDetail::buildRecordPage() {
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
    title_ = label(header, Rect{70, 12, w - 190, 22}, "", 16);
    proposer_ = label(header, Rect{70, 38, w - 190, 20}, "", 14);
    status_ = label(header, Rect{w - 110, 12, 100, 22}, "", 15);
    status_->setTextAlignment(TextAlignment::Right);
    submitDay_ = label(header, Rect{w - 110, 38, 55, 20}, "", 13);
    submitTime_ = label(header, Rect{w - 50, 38, 40, 20}, "", 13);

    double y = kHeader;
    // Each call takes the next free place and moves y down, so the order of the calls below is the
    // order on screen. With a header of 70 the persons row starts at 70, the start moment at 120
    // and the description at 320. y is captured by reference to make this work across both
    // lambdas.
    auto textRow = [&](const char* text, LabelPtr& value) {
        auto row = rowPanel(recordPage_, y, w);
        caption(row, Rect{10, 0, 90, kRow}, text);
        value = label(row, Rect{100, 0, w - 110, kRow});
        y += kRow;
        return row;
    };
    auto momentRow = [&](const char* text, LabelPtr& date, LabelPtr& time, LabelPtr& weekday) {
        auto row = rowPanel(recordPage_, y, w);
        caption(row, Rect{10, 0, 90, kRow}, text);
        date = label(row, Rect{100, 0, 90, kRow});
        time = label(row, Rect{192, 0, 45, kRow});
        weekday = label(row, Rect{240, 0, 60, kRow});
        y += kRow;
    };
    textRow("负责人员：", persons_);
    momentRow("开始时间：", startDate_, startTime_, startWeekday_);
    momentRow("结束时间：", endDate_, endTime_, endWeekday_);
    textRow("项目地址：", address_);
    textRow("项目预算:", budget_);
    // The row itself is kept, not just its label, because layoutRecordPage resizes it and places
    // the rest of the page below it.
    descriptionRow_ = textRow("项目说明：", description_);
    // Zero lifts the line limit, so a long description can wrap.
    description_->setNumberOfLines(0);

    // The zero position is provisional. This row, the copy-to row and the trail depend on the
    // description's height and the number of approvers, so layoutRecordPage gives them their real
    // places.
    addCheckRow_ = rowPanel(recordPage_, 0, w);
    addCheckRow_->setHidden(true);
    caption(addCheckRow_, Rect{10, 0, 120, kRow}, "继续添加");
    common::addChevron(*addCheckRow_, VMPlugin::pluginImage("rightImg.png"));
    addCheckRow_->addTapGesture([this] { onAddCheckPersonClicked(); });

    copyRow_ = rowPanel(recordPage_, 0, w);
    caption(copyRow_, Rect{10, 0, 80, kRow}, "抄 送 人");
    copyNames_ = label(copyRow_, Rect{90, 0, w - 140, kRow});
    addCopyMark_ = Button::create(Rect{w - 40, 14, 22, 22});
    addCopyMark_->setImage(VMPlugin::pluginImage("add.png"));
    addCopyMark_->setHidden(true);
    addCopyMark_->addTarget([this] { onAddCopyPersonClicked(); });
    copyRow_->addSubview(addCopyMark_);

    // Starts with no height; showApproveListView sets it from the rows it adds.
    trailPanel_ = View::create(Rect{0, 0, w, 0});
    trailPanel_->setBackgroundColor(colors::white());
    recordPage_->addSubview(trailPanel_);

    rows_.setLook(approval::ApproverRowLook{.caption = "审 批 人",
                                            .deleteImage = VMPlugin::pluginImage("delete.png"),
                                            .width = w,
                                            .rowHeight = kRow,
                                            .step = kStep,
                                            .rowTagBase = 4000,
                                            .deleteTagBase = 4500});
    rows_.onDeleteApproverTapClicked = [this](int position) { onDeleteApproverTapClicked(position); };
}

void CompanyProjectApplicationDetail::buildDraftPage() {
    // Shorter than the record page by the action bar, which would otherwise cover the end of the
    // form.
    draftPage_ = ScrollView::create(Rect{0, topY(), vmViewWidth(), vmViewHeight() - kBar});
    draftPage_->setHidden(true);
    view()->addSubview(draftPage_);
    // The form receives the address of detailData, so that member must be assigned in place, as
    // updateDataViews does, and must outlive the form's use of it.
    form_.build(this, this, draftPage_.get(), &detailData,
                plugin_10039::ProjectFormLook{
                    .deleteImage = VMPlugin::pluginImage("delete.png"),
                    .chevron = VMPlugin::pluginImage("rightImg.png"),
                    .olderPicker = [](bool start) -> std::shared_ptr<common::DatePickerSheet> {
                        if (start) return std::make_shared<VMKDraftProjectStartDatePicker>();
                        return std::make_shared<VMKDraftProjectFinishDatePicker>();
                    },
                    .descriptionEditor = [] { return std::make_shared<VMKDraftProjectInstructionEdit>(); },
                    .chainRules = projectapply::kIosChainRules,
                    .copyToRules = projectapply::kIosCopyToRules,
                    .copyToNamesNeedIds = true,
                    .descriptionRowTaps = true,
                });
}

void CompanyProjectApplicationDetail::buildActionBar() {
    // Handlers are wired once for all the steps; applyData later chooses which buttons the viewer
    // sees.
    stepButtons_.build(*this, kBar,
                       {.agree = [this] { onProjectAgreeSavaDataClick(); },
                        .disagree = [this] { onProjectDisagreenDataClick(); },
                        .remove = [this] { onDeleteProjectApproveClick(); },
                        .reapply = [this] { onAgainSendApproveDataClick(); },
                        .submitDraft = [this] { onSendApproveClick(); },
                        .deleteDraft = [this] { onDeleteDraftsClick(); },
                        .recall = [this] { onRecallProjectClick(); },
                        .archive = [this] { onArchiveProjectDataClick(); },
                        .copyToArchive = [this] { onCcPeopleArchiveClick(); }});
}

// ---- loading and drawing

void CompanyProjectApplicationDetail::updateDataViews() {
    const Json& loaded = getItemDetailData();
    // A reply that is not an object becomes an empty one, so the lookups that follow find missing
    // keys instead of a value of the wrong kind.
    detailData = loaded.is_object() ? loaded : Json::object();
    // Opens the drawing methods below, which return at once while no record has been stored.
    loaded_ = true;
    // The chain and the copy-to list are taken afresh from the record, so a reload drops additions
    // that have not been sent.
    rows_.load(objectForKey(detailData, "approverID"), objectForKey(detailData, "approverName"));
    copyTo_ = stringForKey(detailData, "CC");
    form_.loadApprovers();
    // This must precede showApproverRows, which reads controls_ to decide on the delete marks and,
    // through the layout, whether the add row is visible.
    applyData();
    applyData2();
    applyData3();
    applyData4();
    applyData7();
    rebuildApproverListView();
    showApproverRows();
    showApproveListView();
}

void CompanyProjectApplicationDetail::applyData() {
    // The tab, status and role are reduced to plain decision values first, because the control
    // table compares numbers while the record's fields are JSON values.
    pcatid = approval::iosDecisionValue(objectForKey(detailData, "pcatid"));
    eventStatus = approval::iosDecisionValue(objectForKey(detailData, "eventStatus"));
    personalType = approval::iosDecisionValue(objectForKey(detailData, "personalType"));
    bool own = approval::isOwnRequest(objectForKey(detailData, "proposer"), loginUserId(), vm::sim::Os::Ios);
    controls_ = approval::decide(kControls, approval::Viewer{pcatid, eventStatus, personalType, own});

    portrait_->setImageWithURL(common::userPortraitUrl(stringForKey(detailData, "proposer")));
    title_->setText(stringForKey(detailData, "eventName"));
    proposer_->setText(stringForKey(detailData, "proposerName"));
    checkApplystatus(objectForKey(detailData, "eventStatus"));
    submitDay_->setText(approval::timeOfKey(detailData, "submitTime", "%m月%d日"));
    submitTime_->setText(approval::timeOfKey(detailData, "submitTime", "%H:%M"));
    persons_->setText(stringForKey(detailData, "mainUserName"));
    plugin_10039::IosProjectForm::showMoment(objectForKey(detailData, "eventStart"), *startDate_, *startTime_,
                                             *startWeekday_);
    plugin_10039::IosProjectForm::showMoment(objectForKey(detailData, "eventEnd"), *endDate_, *endTime_, *endWeekday_);
    address_->setText(stringForKey(detailData, "address"));
    budget_->setText("￥ " + stringForKey(detailData, "budget"));
    description_->setText(stringForKey(detailData, "remarks"));
    // A copy-to list of any length shows its names; "<无>" stands for a list or names the
    // record lacks.
    bool noCopyTo = isObjectNull(objectForKey(detailData, "CC")) || isObjectNull(objectForKey(detailData, "CCName"));
    // Either key being null is enough for the placeholder, even if the other one holds a value.
    copyNames_->setText(noCopyTo ? kNoCopyTo : stringForKey(detailData, "CCName"));

    // The two pages exclude each other, so exactly one is visible from here on.
    bool draft = showsDraftPage();
    recordPage_->setHidden(draft);
    draftPage_->setHidden(!draft);
    bool approver = controls_.has(Control::Decide);
    // layoutRecordPage reads this hidden flag to decide whether the row takes up space, so a
    // change to it needs a new layout.
    addCheckRow_->setHidden(!approver);
    addCopyMark_->setHidden(!approver);
    stepButtons_.show(*this, approval::shownSteps(controls_), eventStatus);
}

void CompanyProjectApplicationDetail::checkApplystatus(const Json& status) {
    approval::showStatus(*status_, status);
}

void CompanyProjectApplicationDetail::rebuildApproverListView() {
    // The form has its own approver rows, separate from those of the record page.
    if (loaded_) form_.rebuildApproverListView();
}

void CompanyProjectApplicationDetail::showApproverRows() {
    if (!loaded_) return;
    // The approver takes out only the approvers added in this visit.
    rows_.deleteOnlyAdditions(objectForKey(detailData, "approverID"), controls_.has(Control::Decide));
    // The rows are first redrawn at their current top; layoutRecordPage moves them if the
    // description's height calls for another one.
    rows_.place(recordPage_.get(), rows_.top());
    rows_.rebuildApproverListView();
    layoutRecordPage();
}

// Stacks everything from the description downwards: approvers, add row, copy-to row, trail. It
// changes no record data and can be repeated, and it has to run after a change to the description,
// the approver rows, the add row's visibility or the trail's height.
void CompanyProjectApplicationDetail::layoutRecordPage() {
    const double w = vmViewWidth();
    // The description row grows with its text; what follows moves down.
    Rect d = descriptionRow_->frame();
    double needed = heightForText(description_->text(), description_->font(), description_->frame().width);
    // Text that fits keeps the standard row; taller text gets 20 points of margin. A needed height
    // of 50 gives 50, while 90 gives 110, so a description row starting at 320 then ends at 430.
    double height = needed > kRow ? needed + 20 : kRow;
    descriptionRow_->setFrame(Rect{0, d.y, w, height});
    description_->setFrame(Rect{description_->frame().x, 0, description_->frame().width, height});
    double y = d.y + height;
    // Rebuilding is skipped when the top has not moved, since the rows are already drawn there.
    if (rows_.top() != y) {
        rows_.place(recordPage_.get(), y);
        rows_.rebuildApproverListView();
    }
    // Read after the possible rebuild, because moving the rows changes their bottom.
    y = rows_.bottom();
    addCheckRow_->setFrame(Rect{0, y, w, kRow});
    // A hidden add row leaves no gap: with the approvers ending at 500, the copy-to row starts at
    // 500, or at 549 when the add row is shown.
    if (!addCheckRow_->isHidden()) y += kStep;
    copyRow_->setFrame(Rect{0, y, w, kRow});
    Rect trail = trailPanel_->frame();
    // The panel is moved but keeps its height, which comes from showApproveListView.
    trailPanel_->setFrame(Rect{0, y + kRow + 10, w, trail.height});
    // Room for the last trail row above the action bar.
    recordPage_->setContentSize(Size{w, trailPanel_->frame().bottom() + kBar});
}

// Redraws the approval trail from nothing. yhgt is the running offset: it starts at 2, each row is
// placed at its value and adds its own height, and the final value becomes the panel's height.
// Rows of 60 and 80 would start at 2 and 62 and leave a panel of 142.
void CompanyProjectApplicationDetail::showApproveListView() {
    if (!loaded_) return;
    // Without this a second load would draw its rows over those of the first.
    trailPanel_->removeAllChildren();
    yhgt = 2;
    auto count = approval::iosTrailRows(detailData);
    // Trail positions count from 1, not 0.
    for (std::size_t i = 1; i <= count; ++i) showApproveLabel(static_cast<int>(i));
    Rect f = trailPanel_->frame();
    trailPanel_->setFrame(Rect{f.x, f.y, f.width, yhgt});
    // A second layout is needed because the scrollable height depends on the trail height just
    // set.
    layoutRecordPage();
}

void CompanyProjectApplicationDetail::showApproveLabel(int position) {
    // The offset is both the row's top and the sum being built, so the rows must be added in
    // order.
    yhgt += approval::addIosTrailRow(
        *trailPanel_, detailData, position,
        {VMPlugin::pluginImage("agree.png"), VMPlugin::pluginImage("disagree.png"), "待审批"}, yhgt);
}

// ---- the approval panel and the approver's additions

void CompanyProjectApplicationDetail::onProjectAgreeSavaDataClick() { panel_->open(true, vmViewHeight()); }

// Agreeing and refusing share one panel; the flag selects the mode, and nothing is sent until the
// panel's own button is tapped.
void CompanyProjectApplicationDetail::onProjectDisagreenDataClick() { panel_->open(false, vmViewHeight()); }

// Sends the whole chain and the whole copy-to list, not just what was added, together with the
// opinion text. This is where additions made in this visit reach the server.
void CompanyProjectApplicationDetail::onApprovalAgreenTapClicked() {
    steps_.editFields({{"opinion", common::opinion::kYes},
                       {"itemid", stringForKey(detailData, "itemid")},
                       {"replyBody", panel_->opinion()},
                       {"approverID", rows_.approverIds()},
                       {"CC", common::normalizeIdList(Json(copyTo_))}});
}

void CompanyProjectApplicationDetail::onApprovalNoagreenTapClicked() {
    // Neither the chain nor the copy-to list is sent, so additions made before a refusal are not
    // stored.
    steps_.editFields({{"opinion", common::opinion::kNo},
                       {"itemid", stringForKey(detailData, "itemid")},
                       {"replyBody", panel_->opinion()}});
}

void CompanyProjectApplicationDetail::onApprovalDisagreenTapClicked() { panel_->close(); }

void CompanyProjectApplicationDetail::textViewDidChange() { panel_->updateHint(); }

void CompanyProjectApplicationDetail::onResignKeyboardTapClicked() { panel_->updateHint(); }

// The flag asks for a single member here; the copy-to picker passes true and also hands over the
// present list.
void CompanyProjectApplicationDetail::onAddCheckPersonClicked() { common::openMemberPicker(*this, *this, false); }

approval::PickTests CompanyProjectApplicationDetail::additionTests() const {
    // Supplies the two ids the chain rules compare a pick with, next to the chain that rows_
    // already holds.
    return rows_.pickTests(stringValue(loginUserId()), stringForKey(detailData, "proposer"));
}

void CompanyProjectApplicationDetail::memberSelected_userName_nickName(const std::string& userId,
                                                                       const std::string&,
                                                                       const std::string& nickName) {
    // Both pages receive their picks through this method, so the visible page decides who handles
    // it; the form then does everything, including its own checks.
    if (showsDraftPage()) {
        form_.memberSelected_userName_nickName(userId, nickName);
        return;
    }
    // The picker is closed before the checks, so a refusal is shown over the detail page.
    dismissModalViewControllerAnimated(true);
    if (userId.empty()) return;   // a member without an id would post an empty entry in the chain
    // A returned text means the pick was refused, and the method ends without a redraw.
    if (auto refusal = rows_.add(userId, nickName, approval::chainRules(kAdditionRules, additionTests()))) {
        showAlert_alertText(common::kNoticeTitle, *refusal);
        return;
    }
    showApproverRows();
}

void CompanyProjectApplicationDetail::onDeleteApproverTapClicked(int position) {
    rows_.removeAt(position);
    // The redraw is needed after a removal because the later rows move up and their positions
    // change.
    showApproverRows();
}

void CompanyProjectApplicationDetail::onAddCopyPersonClicked() {
    // Marks the coming result as belonging to this page's copy-to list; memberCheckedSelectedEx
    // tests for the same value.
    form_.selectMan = 3;
    common::openMemberPicker(*this, *this, true, Json(copyTo_));
}

// Takes the result of a picker for several members. A pick that does not carry the record page's
// mark goes to the form.
void CompanyProjectApplicationDetail::memberCheckedSelectedEx(const Json& records) {
    if (form_.selectMan != 3) {
        form_.memberCheckedSelectedEx(records);
        return;
    }
    dismissModalViewControllerAnimated(true);
    auto selection = common::memberSelection(records);
    auto picked = common::split_strName_strChar(selection.ids, ",");
    std::string self = stringValue(loginUserId());
    // One refused member rejects the whole pick, and copyTo_ keeps its former value because it is
    // assigned after this test.
    if (auto refusal = approval::firstRefusalByMember(
            picked, approval::copyToRules(projectapply::kIosCopyToRules,
                                          {.isSelf = [&self](const std::string& id) { return id == self; }}))) {
        showAlert_alertText(common::kNoticeTitle, *refusal);
        return;
    }
    // The pick replaces the list instead of extending it, so members left unticked drop out, and
    // an empty pick clears the list and shows the placeholder.
    copyTo_ = selection.ids;
    copyNames_->setText(picked.empty() ? kNoCopyTo : selection.names);
}

// ---- workflow steps

void CompanyProjectApplicationDetail::onRecallProjectClick() { common::askConfirmation<VMProjectRecallAlertView>(this); }

// The recall button's handler just opens an alert; the request itself is made here.
void CompanyProjectApplicationDetail::onRecallProjectApproveClick() {
    steps_.edit(stringForKey(detailData, "itemid"), common::opinion::kRecall, {{"replyBody", "撤回"}});
}

void CompanyProjectApplicationDetail::onArchiveProjectDataClick() {
    // Both archive steps send the same opinion and differ in pcatid: 0 for the sent tab, 1 for the
    // copy-to person's step in the other tab.
    steps_.edit(stringForKey(detailData, "itemid"), common::opinion::kArchive, {{"pcatid", "0"}});
}

void CompanyProjectApplicationDetail::onCcPeopleArchiveClick() {
    steps_.edit(stringForKey(detailData, "itemid"), common::opinion::kArchive, {{"pcatid", "1"}});
}

void CompanyProjectApplicationDetail::onDeleteProjectApproveClick() { common::askConfirmation<VMProjectDeleteAlertView>(this); }

void CompanyProjectApplicationDetail::DeleteProjectApprove() {
    // Deleting a refused application adds an opinion to the request, while deleting a draft sends
    // the item id alone.
    steps_.remove(integerForKey(detailData, "itemid"), {{"opinion", common::opinion::kApply}});
}

void CompanyProjectApplicationDetail::onAgainSendApproveDataClick() {
    // Sends no request: it opens the new application function with this item's id as content, and
    // the refused application is left as it is.
    Json column{{"functionExt", common::fn::kNewProjectApplication},
                {"function", 0},
                {"contentId", integerForKey(detailData, "itemid")}};
    doVelmorController_columnJSON_titleText(0, column, "项目申请");
}

// ---- the draft page's buttons

void CompanyProjectApplicationDetail::onSendApproveClick() {
    // The form is checked before the question is asked, so the user is not made to confirm an
    // incomplete draft. Just the first problem is reported.
    if (auto problem = form_.firstProblem()) {
        showAlert_alertText(common::kNoticeTitle, *problem);
        return;
    }
    common::askConfirmation<VMProjectSendAgainAlertView>(this);
}

void CompanyProjectApplicationDetail::doSendDraftsApproveData() {
    // The fields are read here, not when the button was tapped, and the item id is put in front to
    // name the draft being submitted.
    auto fields = form_.fields();
    fields.insert(fields.begin(), {"itemid", stringForKey(detailData, "itemid")});
    steps_.add(fields);
}

void CompanyProjectApplicationDetail::onDeleteDraftsClick() { common::askConfirmation<VMProjectDeleteDraftsAlertView>(this); }

void CompanyProjectApplicationDetail::doneDeleteProjectDraft() { steps_.remove(integerForKey(detailData, "itemid")); }

// ---- the completion of every request

void CompanyProjectApplicationDetail::confirmRequestFinished_request(bool finished, FormRequest& request) {
    // The closing step captures nothing, so it does not depend on this controller still being
    // alive when it runs.
    common::finishItemRequest(*this, finished, request, common::kSubmitFailed,
                              [] { common::closeAndNotify(kFunction); });
}

}  // namespace plugin_10038
