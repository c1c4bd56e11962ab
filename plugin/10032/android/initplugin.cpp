#include "android/initplugin.h"

#include "common/DateFormat.h"
#include "common/FunctionIds.h"
#include "common/IdList.h"
#include "common/ItemRequests.h"
#include "common/Portrait.h"
#include "common/ServerFunctions.h"
#include "common/android/Dialogs.h"
#include "common/android/FormRows.h"
#include "common/android/RecordText.h"
#include "common/approval/AndroidApprovalTrail.h"
#include "common/approval/AndroidDetailHeader.h"
#include "common/approval/AndroidRecordTexts.h"
#include "common/approval/ApprovalRecord.h"
#include "host/android/VMPlugin.h"

using namespace vm::android;
namespace common = vm::common;
namespace approval = vm::common::approval;

namespace plugin_10032 {

namespace {
// Who sees which control: by the tab the detail was opened from, the status, the viewer's
// role and whether the request is the viewer's own. An approver gets the additions' wide
// captions.
using Control = approval::ApplicationControl;
using approval::DetailPage;
using approval::Own;
const std::vector<approval::ControlRow<Control>> kControls = {
    {{.statuses = {{0, 1, 2, 3, 4, 5}}}, DetailPage::Record, {}},
    {{.tabs = {{0}}, .statuses = {{0, 5}}}, DetailPage::Draft, {}},
    {{.tabs = {{0}}, .statuses = {{1}}}, std::nullopt, {Control::Recall}},
    {{.tabs = {{1}}, .statuses = {{1, 2}}, .roles = {{1}}}, std::nullopt,
     {Control::Decide, Control::WideAdditionCaptions}},
    {{.tabs = {{1}}, .statuses = {{1, 2}}, .roles = {{2}}}, std::nullopt, {Control::Archive}},
    {{.tabs = {{0, 1}}, .statuses = {{3}}}, std::nullopt, {Control::Archive}},
    {{.tabs = {{0, 1}}, .statuses = {{4}}, .roles = {{2}}}, std::nullopt, {Control::Archive}},
    {{.tabs = {{0, 1}}, .statuses = {{4}}, .roles = approval::except({2}), .own = Own::Yes}, std::nullopt,
     {Control::ReapplyAndDelete}},
};
const approval::ApplicationControlTexts kControlTexts{.approverCaption = "审批人：     ",
                                                      .wideApproverCaption = "审批人        ",
                                                      .copyToCaption = "抄送人：     ",
                                                      .wideCopyToCaption = "抄送人       "};

const char* const kTrip = common::server::kTrip;

const approval::CommentAreaTexts kCommentTexts = approval::approvalCommentTexts({{"category", "0"}});
// The refusals of the approver's additions: oneself, the proposer, a member of the chain or a
// copy-to person as approver; oneself or an approver among the copy-to people (member by
// member), then a copy-to person picked again.
const approval::AdditionTexts kAdditionTexts{
    {.self = "审批人不能为本人！", .proposer = "不可将发起人设为审批人！", .inChain = "该审批人已存在！",
     .copyTo = "该用户已是抄送人！"},
    {.inList = "抄送人已存在！", .self = "抄送人不能为本人！", .approver = "审批人已存在，不能添加为抄送人！"},
    approval::CopyToOrder::MembersFirst};

// How the draft form differs from the new request form: its captions, no hints, the refusals
// of its picks (oneself, a member in a slot or a copy-to person as approver; oneself or an
// approver as copy-to person), no check of the duration, and a draft's "status" last.
plugin_10033::AndroidTripFormTexts draftTexts() {
    plugin_10033::AndroidTripFormTexts t;
    t.travellersCaption = "出差人员      ";
    t.startCaption = "开始时间      ";
    t.backCaption = "结束时间      ";
    t.copyToCaption = "抄送人          ";
    t.memberCaption = "审批人          ";
    t.addApproverFirst = "审批人";
    t.hints = false;
    t.chainRules = {.self = "审批人不能为本人！", .inChain = "该审批人已存在！", .copyTo = "该用户已是抄送人！"};
    t.travellerAsApprover.clear();
    t.copyToRules = {.self = "抄送人不能为本人！", .approver = "审批人已存在，不能添加为抄送人！"};
    t.checkDays = false;
    t.draftStatusLast = true;
    return t;
}
}  // namespace

ColumnViewPtr InitPlugin::doColumnView(Activity* act, JSONObject&) {
    act_ = act;
    auto view = VMPlugin::createFunctionEmpty();
    view_ = view.get();
    view->setFunctionName(kTrip);
    loginUserId_ = VMPlugin::createDBUtil()->getLoginInfo().getLong("userid");
    additions_ = std::make_unique<approval::AndroidApprovalAdditions>(act, kAdditionTexts);
    steps_ = std::make_unique<approval::AndroidWorkflowSteps>(view_, kTrip);
    comments_ = std::make_unique<approval::AndroidCommentArea>(
        act, view_, kTrip, kCommentTexts,
        approval::CommentAreaImages{VMPlugin::pluginImage("manHeadImg.png"), VMPlugin::pluginImage("commentImage1.png")});

    buildDetailPanel();
    buildDraftForm();
    auto content = view->getContentView();
    loading_ = VMPlugin::createTextView();
    loading_->setText("正在加载数据...");
    loading_->setGravity(gravity::CENTER);
    loading_->setLayoutParams(VMPlugin::createLinearLP(MATCH_PARENT, MATCH_PARENT));
    content->addView(loading_);
    scroll_ = VMPlugin::createScrollView();
    scroll_->setLayoutParams(VMPlugin::createLinearLP(MATCH_PARENT, MATCH_PARENT));
    container_ = common::linearLayout(LinearLayout::VERTICAL);
    scroll_->addView(container_);
    content->addView(scroll_);

    view->setDelegate(delegateUtil::createFunctionDetailDelegate({[this](JSONObject& r) { showResult(r); }}));
    createFilter(view_);
    return view;
}

// A location fix is asked for on opening; its result (command 740) is not used.
void InitPlugin::createFilter(ColumnView* cv) {
    common::setPickerFilter(
        *cv, [this](const CommandParam& p1, const Intent* p2) { form_.onPickerResult(p1, p2); },
        [this] { onPostDone(); }, {&send_, &comments_->posts()}, common::FormLocationFix::Asked);
}

// Installs the addition filter: from the first addition on, the picker results are the
// approver's additions; a comment's completion still reloads the record.
void InitPlugin::addApproval() {
    if (additionFilter_) return;
    additionFilter_ = true;
    common::setPickerFilter(
        *view_, [this](const CommandParam& p1, const Intent* p2) { additions_->onPickerResult(p1, p2); },
        [this] { onPostDone(); }, {&send_, &comments_->posts()});
}

// A message or a reply has ended (the comment area has closed its progress and heard its
// outcome): the record is loaded again whatever it was.
void InitPlugin::onPostDone() { view_->reloadData(true); }

void InitPlugin::buildDetailPanel() {
    detailPanel_ = common::linearLayout(LinearLayout::VERTICAL, MATCH_PARENT, WRAP_CONTENT);

    detailPanel_->addView(approval::buildDetailHeader(act_, VMPlugin::pluginImage("manHeadImg.png"), portrait_,
                                                      {{{&name_, &status_}, {&route_, &submitTime_}}}));

    detailPanel_->addView(common::captionRow(act_, "出差人员：", travellers_));
    detailPanel_->addView(common::captionRow(act_, "出差事由：", reason_));
    detailPanel_->addView(common::captionRow(act_, "出差时长：", days_));
    detailPanel_->addView(common::captionRow(act_, "开始时间    ", start_));
    detailPanel_->addView(common::captionRow(act_, "结束时间    ", back_));
    detailPanel_->addView(common::captionRow(act_, "借款金额：", prices_));
    detailPanel_->addView(common::captionRow(act_, "工作交接：", work_));
    controls_.build(act_, view_, additions_.get(), kControlTexts, VMPlugin::pluginImage("rightImg.png"),
                    {.recall = [this] { recall(); },
                     .archive = [this] { archive(); },
                     .decide = [this](bool agree, const std::string& opinion) { decide(agree, opinion); },
                     .reapply = [this] { reapply(); },
                     .remove = [this] { deleteRequest(); }},
                    [this] { addApproval(); });
    detailPanel_->addView(controls_.approverRow());
    detailPanel_->addView(controls_.copyToRow());

    trail_ = common::linearLayout(LinearLayout::VERTICAL);
    detailPanel_->addView(trail_);
    detailPanel_->addView(comments_->view());

    detailPanel_->addView(controls_.agreeRow());
    detailPanel_->addView(controls_.reapplyDeleteRow());
}

void InitPlugin::showResult(JSONObject& r) {
    itemId_ = common::textOrEmpty(r, "itemid");
    itemNumber_ = r.getLong("itemid");
    viewerTab_ = r.getLong("pcatid");
    loading_->setVisibility(GONE);

    std::string proposer = r.getString("proposerID");
    SmartImageView::loadImageUrl(portrait_, common::userPortraitUrl(proposer));
    name_->setText(r.getString("proposerName"));
    container_->removeAllViews();

    bool own = approval::isOwnAndroidRequest(r, "proposerID", loginUserId_);
    auto title = view_->getTitleBar()->title();
    title->setText(own ? "我的出差申请" : r.getString("proposerName") + "的出差申请");

    std::string statusText = r.getString("businessstatus");
    approval::Viewer viewer{viewerTab_, approval::androidDecisionValue(statusText),
                            approval::androidDecisionValue(r.getString("personalType")), own};
    auto controls = approval::decide(kControls, viewer);
    if (controls.page == DetailPage::Draft) {
        container_->addView(draft_);
        title->setText("出差申请单");
    } else if (controls.page == DetailPage::Record) {
        container_->addView(detailPanel_);
    }
    controls_.show(controls);
    status_->setText(approval::statusLabel(statusText));
    std::string colour = approval::statusColour(statusText, vm::sim::Os::Android);
    if (!colour.empty()) status_->setTextColor(Color::fromHex(colour));

    route_->setText(common::textOrEmpty(r, "starting") + "-" + common::textOrEmpty(r, "destination"));
    submitTime_->setText(common::formatTime(r.getLong("submitTime"), "MM月dd日 HH:mm"));
    travellers_->setText(approval::blanksForCommas(common::textOrEmpty(r, "travelUserName")));
    reason_->setText(common::textOrEmpty(r, "reason"));
    if (r.getString("days") != "null") days_->setText(r.getString("days"));
    start_->setText(approval::momentText(r.getLong("startTime")));
    back_->setText(approval::momentText(r.getLong("backTime")));
    prices_->setText("￥" + common::textOrEmpty(r, "prices"));
    work_->setText(common::textOrEmpty(r, "workConnect"));

    comments_->fill(r, itemId_);
    approval::buildAndroidApprovalTrail(*trail_, r,
                                        {VMPlugin::pluginImage("manHeadImg.png"), VMPlugin::pluginImage("agree.png"),
                                         VMPlugin::pluginImage("disagree.png"), "待审批"},
                                        act_);
    // The form, and with it the approver slots, starts afresh from the stored request.
    fillDraftForm(r);
    controls_.fill(r, &form_.approvers, common::textOrEmpty(r, "CC"), r.getLong("proposerID"), loginUserId_);
}

void InitPlugin::recall() { steps_->edit(common::opinion::kRecall, {{"replyBody", ""}, {"category", "0"}}, itemId_); }

void InitPlugin::archive() {
    steps_->edit(common::opinion::kArchive, {{"pcatid", std::to_string(viewerTab_)}, {"category", "0"}}, itemId_);
}

void InitPlugin::deleteRequest() {
    if (send_.underWay()) return;
    common::showConfirmDialog("确定删除吗？", [this] { steps_->remove(itemId_); });
}

void InitPlugin::decide(bool agree, const std::string& opinion) {
    steps_->edit(agree ? common::opinion::kYes : common::opinion::kNo, {{"replyBody", opinion}, {"category", "0"}},
                 itemId_, agree ? additions_->agreementFields() : std::vector<common::PostField>{});
}

// ---- the draft form

void InitPlugin::buildDraftForm() {
    draft_ = common::linearLayout(LinearLayout::VERTICAL, MATCH_PARENT, WRAP_CONTENT);
    form_.build(act_, *draft_, draftTexts(), common::now());
    draftButtons_ = common::buttonRow(common::weightedButton("提交申请", [this] { submit(true); }),
                                      common::weightedButton("删除", [this] { deleteRequest(); }));
    draft_->addView(draftButtons_);
}

// The form's values from the stored request, on every load whichever face shows.
void InitPlugin::fillDraftForm(const JSONObject& r) {
    // Names and ids paired once the empty pieces of both are dropped, so that each row holds
    // the approver it shows and the chain posts no empty entry.
    form_.approvers.clear();
    std::string names = r.getString("approverName");
    auto nameList = common::split_strName_strChar(common::textOrEmpty(r, "approverName"), ",");
    auto idList = common::split_strName_strChar(common::textOrEmpty(r, "approverID"), ",");
    for (std::size_t i = 0; i < idList.size() && i < nameList.size(); ++i)
        if (nameList[i] != "null") form_.approvers.add(idList[i] + ",", nameList[i]);
    form_.addApprover->setText(names != "null" && !names.empty() ? "继续添加" : "审批人");

    form_.starting->setText(common::textOrEmpty(r, "starting"));
    form_.destination->setText(common::textOrEmpty(r, "destination"));
    approval::showMomentField(*form_.startTime, r, "startTime");
    approval::showMomentField(*form_.backTime, r, "backTime");
    if (r.getString("days") != "null") form_.days->setText(r.getString("days"));
    form_.travellers->setText(approval::blanksForCommas(common::textOrEmpty(r, "travelUserName")));
    form_.travellers->setTag(vm::Json(common::postedIdList(common::textOrEmpty(r, "travelUser"), common::LastComma::Added)));
    form_.reason->setText(common::textOrEmpty(r, "reason"));
    form_.workConnect->setText(common::textOrEmpty(r, "workConnect"));
    form_.prices->setText("￥" + common::textOrEmpty(r, "prices"));
    // The copy-to ids are the record's "CC" whatever its names hold, so that a submission
    // keeps them and an approver pick is checked against them.
    if (r.getString("CCName") != "null") form_.copyTo->setText(approval::blanksForCommas(r.getString("CCName")));
    std::string copyToIds = common::textOrEmpty(r, "CC");
    if (!copyToIds.empty()) form_.copyTo->setTag(vm::Json(common::postedIdList(copyToIds, common::LastComma::Added)));
}

// "提交申请" of the draft (the stored request, its item id last as a number) or of the re-apply
// form (a new request). The screen closes once it went through and stays as it was after a
// failure or a refusal.
void InitPlugin::submit(bool withItemId) {
    if (send_.underWay()) return;
    if (const char* failure = form_.firstFailedCheck()) {
        common::toast(failure);
        return;
    }
    common::showConfirmDialog("确定提交吗？", [this, withItemId] {
        auto fields = form_.fields(false);
        if (withItemId) fields.push_back({"itemid", std::to_string(itemNumber_)});
        send_.post(kTrip, common::action::kAdd, fields, view_, common::cmd::kPublishDone);
    });
}

// The rejected request becomes the re-apply form for the rest of the screen's life.
void InitPlugin::reapply() {
    if (!reapplyButtons_) {
        reapplyButtons_ = common::buttonRow(common::weightedButton("提交申请", [this] { submit(false); }),
                                            common::weightedButton("保存草稿", [this] {
                                                if (send_.underWay()) return;
                                                common::showConfirmDialog("确定保存吗？", [this] {
                                                    send_.post(kTrip, common::action::kAdd, form_.fields(true), view_,
                                                               common::cmd::kDraftDone);
                                                });
                                            }));
        draft_->addView(reapplyButtons_);
    }
    detailPanel_->setVisibility(GONE);
    draftButtons_->setVisibility(GONE);
    if (!draft_->parent()) container_->addView(draft_);
    view_->getTitleBar()->title()->setText("出差申请单");
}

}  // namespace plugin_10032
