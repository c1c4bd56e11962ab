#include "plugin/10038/android/initplugin.h"

#include "common/DateFormat.h"
#include "common/FunctionIds.h"
#include "common/ItemRequests.h"
#include "common/Portrait.h"
#include "common/ServerFunctions.h"
#include "common/android/Dialogs.h"
#include "common/android/FormRows.h"
#include "common/android/RecordText.h"
#include "common/approval/AndroidApprovalTrail.h"
#include "common/approval/AndroidDetailHeader.h"
#include "common/approval/AndroidListRows.h"
#include "common/approval/AndroidRecordTexts.h"
#include "common/approval/ApprovalRecord.h"
#include "host/android/VMPlugin.h"

using namespace vm::android;
namespace common = vm::common;
namespace approval = vm::common::approval;

namespace plugin_10038 {

namespace {
// Who sees which control: by the tab the detail was opened from, the status, the viewer's
// role and whether the application is the viewer's own. A status outside 0 to 5 gets no page at
// all. Only an approver (role "1") decides, with the additions' wide captions; the draft page
// and the refused application's steps are the proposer's own.
using Control = approval::ApplicationControl;
using approval::DetailPage;
using approval::Own;
const std::vector<approval::ControlRow<Control>> kControls = {
    {{.statuses = {{0, 1, 2, 3, 4, 5}}}, DetailPage::Record, {}},
    {{.tabs = {{0}}, .statuses = {{0, 5}}, .own = Own::Yes}, DetailPage::Draft, {}},
    {{.tabs = {{0}}, .statuses = {{1}}}, std::nullopt, {Control::Recall}},
    {{.tabs = {{0, 1}}, .statuses = {{3}}}, std::nullopt, {Control::Archive}},
    {{.tabs = {{0, 1}}, .statuses = {{4}}, .roles = {{2}}}, std::nullopt, {Control::Archive}},
    {{.tabs = {{1}}, .statuses = {{1, 2}}, .roles = {{2}}}, std::nullopt, {Control::Archive}},
    {{.tabs = {{0}}, .statuses = {{4}}, .roles = approval::except({2}), .own = Own::Yes}, std::nullopt,
     {Control::ReapplyAndDelete}},
    {{.tabs = {{1}}, .statuses = {{1, 2}}, .roles = {{1}}}, std::nullopt,
     {Control::Decide, Control::WideAdditionCaptions}},
};
const approval::ApplicationControlTexts kControlTexts{.approverCaption = "审批人：    ",
                                                      .wideApproverCaption = "审批人      ",
                                                      .copyToCaption = "抄送人：    ",
                                                      .wideCopyToCaption = "抄送人      "};

const char* const kFunction = common::server::kProjectApplication;

// Messages and replies post no further fields.
const approval::CommentAreaTexts kCommentTexts = approval::approvalCommentTexts({});
// The approver's additions: an approver who is the user, the proposer, already in the chain or
// a copy-to person; copy-to people, member by member, who are the user or an approver, then
// any already in the copy-to list.
const approval::AdditionTexts kAdditionTexts{
    {.self = "审批人不能为本人！", .proposer = "不可将发起人设为审批人！", .inChain = "该审批人已存在！",
     .copyTo = "该用户已是抄送人！"},
    {.inList = "抄送人已存在！", .self = "抄送人不能为本人！", .approver = "审批人已存在，不能添加为抄送人！"},
    approval::CopyToOrder::MembersFirst};
}  // namespace

ColumnViewPtr InitPlugin::doColumnView(Activity* act, JSONObject&) {
    act_ = act;
    auto view = VMPlugin::createFunctionEmpty();
    view_ = view.get();
    view->setFunctionName(kFunction);
    loginUserId_ = VMPlugin::createDBUtil()->getLoginInfo().getLong("userid");
    additions_ = std::make_unique<approval::AndroidApprovalAdditions>(act, kAdditionTexts);
    steps_ = std::make_unique<approval::AndroidWorkflowSteps>(view_, kFunction);
    comments_ = std::make_unique<approval::AndroidCommentArea>(
        act, view_, kFunction, kCommentTexts,
        approval::CommentAreaImages{VMPlugin::pluginImage("manHeadImg.png"), VMPlugin::pluginImage("commentImage1.png")});

    auto content = view->getContentView();
    loading_ = VMPlugin::createTextView();
    loading_->setText("正在加载数据...");
    loading_->setGravity(gravity::CENTER);
    content->addView(loading_);
    auto scroll = VMPlugin::createScrollView();
    scroll->setLayoutParams(VMPlugin::createLinearLP(MATCH_PARENT, MATCH_PARENT));
    container_ = common::linearLayout(LinearLayout::VERTICAL);
    scroll->addView(container_);
    content->addView(scroll);
    buildReadOnlyPage();
    buildDraftPage();

    view->setDelegate(delegateUtil::createFunctionDetailDelegate({[this](JSONObject& r) { showResult(r); }}));
    view->getTitleBar()->title()->setText("项目申请");
    createFilter(view_);
    return view;
}

void InitPlugin::createFilter(ColumnView* cv) {
    common::setPickerFilter(
        *cv, [this](const CommandParam& p1, const Intent* p2) { form_.onPickerResult(p1, p2); },
        [this] { onPostDone(); }, {&send_, &comments_->posts()});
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

void InitPlugin::buildReadOnlyPage() {
    readOnly_ = common::linearLayout(LinearLayout::VERTICAL, MATCH_PARENT, WRAP_CONTENT);

    readOnly_->addView(approval::buildDetailHeader(act_, VMPlugin::pluginImage("manHeadImg.png"), portrait_,
                                                   {{{&title_, &status_}, {&proposer_, &submitTime_}}}));

    // The start and the end as one block.
    auto period = common::linearLayout(LinearLayout::VERTICAL, MATCH_PARENT, WRAP_CONTENT);
    period->addView(common::captionRow(act_, "开始时间    ", start_));
    period->addView(common::captionRow(act_, "结束时间    ", end_));
    readOnly_->addView(period);
    readOnly_->addView(common::captionRow(act_, "项目地址：", address_));
    readOnly_->addView(common::captionRow(act_, "项目预算：", budget_));
    readOnly_->addView(common::captionRow(act_, "负责人员：", persons_));
    readOnly_->addView(common::captionRow(act_, "项目描述：", description_));
    controls_.build(act_, view_, additions_.get(), kControlTexts, VMPlugin::pluginImage("rightImg.png"),
                    {.recall = [this] { recall(); },
                     .archive = [this] { archive(); },
                     .decide = [this](bool agree, const std::string& opinion) { decide(agree, opinion); },
                     .reapply = [this] { reapply(); },
                     .remove = [this] { deleteApplication(); }},
                    [this] { addApproval(); });
    readOnly_->addView(controls_.approverRow());
    readOnly_->addView(controls_.copyToRow());

    trail_ = common::linearLayout(LinearLayout::VERTICAL);
    readOnly_->addView(trail_);
    readOnly_->addView(comments_->view());

    readOnly_->addView(controls_.agreeRow());
    readOnly_->addView(controls_.reapplyDeleteRow());
}

void InitPlugin::showResult(JSONObject& r) {
    // A load that ends after the user turned to the re-apply form leaves the form as edited.
    if (reapplying_) return;
    itemId_ = common::textOrEmpty(r, "itemid");
    viewerTab_ = r.getInt("pcatid");
    loading_->setVisibility(GONE);

    SmartImageView::loadImageUrl(portrait_, common::userPortraitUrl(r.getString("proposer")));
    title_->setText(r.getString("eventName"));
    container_->removeAllViews();

    bool own = approval::isOwnAndroidRequest(r, "proposer", loginUserId_);
    std::string statusText = r.getString("eventStatus");
    approval::Viewer viewer{viewerTab_, approval::androidDecisionValue(statusText),
                            approval::androidDecisionValue(r.getString("personalType")), own};
    auto controls = approval::decide(kControls, viewer);
    if (controls.page == DetailPage::Draft) {
        container_->addView(draft_);
    } else if (controls.page == DetailPage::Record) {
        container_->addView(readOnly_);
        approval::showStatus(*status_, statusText);
    }
    controls_.show(controls);

    proposer_->setText(r.getString("proposerName"));
    submitTime_->setText(common::formatTime(r.getLong("submitTime"), "MM月dd日 HH:mm"));
    start_->setText(approval::momentText(r.getLong("eventStart")));
    end_->setText(approval::momentText(r.getLong("eventEnd")));
    address_->setText(r.getString("address"));
    budget_->setText("￥" + r.getString("budget"));
    std::string persons = r.getString("mainUserName");
    persons_->setText(persons == "null" ? std::string() : approval::blanksForCommas(persons));
    description_->setText(r.getString("remarks"));

    comments_->fill(r, itemId_);
    approval::buildAndroidApprovalTrail(*trail_, r,
                                        {VMPlugin::pluginImage("manHeadImg.png"), VMPlugin::pluginImage("agree.png"),
                                         VMPlugin::pluginImage("disagree.png"), "待审批"},
                                        act_);
    form_.fill(r);
    controls_.fill(r, &form_.approvers, common::textOrEmpty(r, "CC"), r.getLong("proposer"), loginUserId_);
}

// ---- workflow steps

void InitPlugin::recall() { steps_->edit(common::opinion::kRecall, {{"replyBody", ""}}, itemId_); }

void InitPlugin::archive() {
    steps_->edit(common::opinion::kArchive, {{"pcatid", std::to_string(viewerTab_)}}, itemId_);
}

void InitPlugin::deleteApplication() {
    if (send_.underWay()) return;
    common::showConfirmDialog("确定删除吗？", [this] { steps_->remove(itemId_); });
}

void InitPlugin::decide(bool agree, const std::string& opinion) {
    std::vector<common::PostField> after{{"replyBody", opinion}};
    if (agree)
        for (auto& field : additions_->agreementFields()) after.push_back(field);
    steps_->edit(agree ? common::opinion::kYes : common::opinion::kNo, {}, itemId_, after);
}

// The refused application becomes the re-apply form in place: the draft page's rows with
// "提交申请" and "保存草稿", for the rest of the screen's life.
void InitPlugin::reapply() {
    if (!reapplyButtons_) {
        reapplyButtons_ = common::buttonRow(common::weightedButton("提交申请", [this] { submitReapplication(false); }),
                                            common::weightedButton("保存草稿", [this] { submitReapplication(true); }));
        draft_->addView(reapplyButtons_);
    }
    reapplying_ = true;
    readOnly_->setVisibility(GONE);
    draftButtons_->setVisibility(GONE);
    if (!draft_->parent()) container_->addView(draft_);
}

}  // namespace plugin_10038
