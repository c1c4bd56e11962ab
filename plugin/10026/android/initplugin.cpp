#include "android/initplugin.h"

#include "common/DateFormat.h"
#include "common/FunctionIds.h"
#include "common/IdList.h"
#include "common/ItemRequests.h"
#include "common/Portrait.h"
#include "common/ServerFunctions.h"
#include "common/android/FormRows.h"
#include "common/android/RecordText.h"
#include "common/approval/AndroidApprovalTrail.h"
#include "common/approval/AndroidDetailHeader.h"
#include "common/approval/AndroidListRows.h"
#include "common/approval/AndroidRecordTexts.h"
#include "common/approval/AndroidWorkflowSteps.h"
#include "common/approval/ApprovalRecord.h"
#include "common/approval/DetailControls.h"
#include "common/leave/LeaveTexts.h"
#include "host/android/VMPlugin.h"

using namespace vm::android;
namespace common = vm::common;
namespace approval = vm::common::approval;
namespace leave = vm::common::leave;

namespace plugin_10026 {

namespace {
// Who sees which control: by the tab the detail was opened from, the status, the viewer's
// role and whether the request is the viewer's own. The additions' captions are wide while the
// request waits for its first approver.
using Control = approval::ApplicationControl;

const approval::CommentAreaTexts kCommentTexts = approval::approvalCommentTexts({{"category", "0"}});
using approval::DetailPage;
using approval::Own;
const std::vector<approval::ControlRow<Control>> kControls = {
    {{.statuses = {{0, 1, 2, 3, 4, 5}}}, DetailPage::Record, {}},
    {{.statuses = {{0, 5}}, .own = Own::Yes}, DetailPage::Draft, {}},
    {{.tabs = {{0}}, .statuses = {{1}}}, std::nullopt, {Control::Recall}},
    {{.tabs = {{1}}, .statuses = {{1, 2}}, .roles = {{1}}}, std::nullopt, {Control::Decide}},
    {{.tabs = {{1}}, .statuses = {{1}}, .roles = {{1}}}, std::nullopt, {Control::WideAdditionCaptions}},
    {{.tabs = {{1}}, .statuses = {{1, 2}}, .roles = {{2}}}, std::nullopt, {Control::Archive}},
    {{.tabs = {{0, 1}}, .statuses = {{3}}}, std::nullopt, {Control::Archive}},
    {{.tabs = {{0, 1}}, .statuses = {{4}}, .roles = {{2}}}, std::nullopt, {Control::Archive}},
    {{.tabs = {{0, 1}}, .statuses = {{4}}, .roles = approval::except({2}), .own = Own::Yes}, std::nullopt,
     {Control::ReapplyAndDelete}},
};
const approval::ApplicationControlTexts kControlTexts{.approverCaption = "审批人：    ",
                                                      .wideApproverCaption = "审批人        ",
                                                      .copyToCaption = "抄送人：    ",
                                                      .wideCopyToCaption = "抄送人       "};

}  // namespace

ColumnViewPtr InitPlugin::doColumnView(Activity* act, JSONObject&) {
    act_ = act;
    auto view = VMPlugin::createFunctionEmpty();
    view_ = view.get();
    view->setFunctionName(common::server::kLeave);
    additions_ = std::make_unique<approval::AndroidApprovalAdditions>(
        act, approval::AdditionTexts{leave::kAndroidChainRules, leave::kAndroidCopyToRules});
    steps_ = std::make_unique<approval::AndroidWorkflowSteps>(view_, common::server::kLeave);
    comments_ = std::make_unique<approval::AndroidCommentArea>(
        act, view_, common::server::kLeave,
        kCommentTexts,
        approval::CommentAreaImages{VMPlugin::pluginImage("manHeadImg.png"), VMPlugin::pluginImage("commentImage1.png")});

    buildReadOnlyView();
    buildDraftForm();
    auto content = view->getContentView();
    loading_ = VMPlugin::createTextView();
    loading_->setText("正在加载数据...");
    content->addView(loading_);
    scroll_ = VMPlugin::createScrollView();
    scroll_->setLayoutParams(VMPlugin::createLinearLP(MATCH_PARENT, MATCH_PARENT));
    container_ = VMPlugin::createLinearLayout();
    container_->setOrientation(LinearLayout::VERTICAL);
    scroll_->addView(container_);
    content->addView(scroll_);

    loginUserId_ = VMPlugin::createDBUtil()->getLoginInfo().getLong("userid");
    view->setDelegate(delegateUtil::createFunctionDetailDelegate({[this](JSONObject& r) { showResult(r); }}));
    createFilter(view_);
    return view;
}

void InitPlugin::createFilter(ColumnView* cv) {
    common::setPickerFilter(
        *cv, [this](const CommandParam& p1, const Intent* p2) { form_.onPickerResult(p1, p2); },
        [this] { onPostDone(); }, {&send_, &comments_->posts()});
}

// A message or a reply has ended (the comment area has heard its outcome): the record is
// loaded again whatever it was.
void InitPlugin::onPostDone() { view_->reloadData(true); }

// Installs the addition filter: from the first addition on, the picker results are the
// approver's additions.
void InitPlugin::addApproval() {
    if (additionFilter_) return;
    additionFilter_ = true;
    common::setPickerFilter(
        *view_, [this](const CommandParam& p1, const Intent* p2) { additions_->onPickerResult(p1, p2); },
        [this] { onPostDone(); }, {&send_, &comments_->posts()});
}

void InitPlugin::buildReadOnlyView() {
    readOnly_ = VMPlugin::createLinearLayout();
    readOnly_->setOrientation(LinearLayout::VERTICAL);
    readOnly_->setLayoutParams(VMPlugin::createLinearLP(MATCH_PARENT, WRAP_CONTENT));

    readOnly_->addView(approval::buildDetailHeader(act_, VMPlugin::pluginImage("manHeadImg.png"), portrait_,
                                                   {{{&name_, &status_}, {&type_, &submitTime_}}},
                                                   approval::HeaderLeft::AsWide));

    readOnly_->addView(common::captionRow(act_, "请假时长：", days_));
    readOnly_->addView(common::captionRow(act_, "开始时间    ", begin_));
    readOnly_->addView(common::captionRow(act_, "结束时间    ", end_));
    readOnly_->addView(common::captionRow(act_, "工作交接：", handover_));
    readOnly_->addView(common::captionRow(act_, "请假事由：", reason_));
    controls_.build(act_, view_, additions_.get(), kControlTexts, VMPlugin::pluginImage("rightImg3.png"),
                    {.recall = [this] { recall(); },
                     .archive = [this] { archive(); },
                     .decide = [this](bool agree, const std::string& opinion) { decide(agree, opinion); },
                     .reapply = [this] { reapply(); },
                     .remove = [this] { deleteRequest(); }},
                    [this] { addApproval(); });
    readOnly_->addView(controls_.approverRow());
    readOnly_->addView(controls_.copyToRow());

    trail_ = VMPlugin::createLinearLayout();
    trail_->setOrientation(LinearLayout::VERTICAL);
    readOnly_->addView(trail_);
    readOnly_->addView(comments_->view());

    readOnly_->addView(controls_.agreeRow());
    readOnly_->addView(controls_.reapplyDeleteRow());
}

void InitPlugin::showResult(JSONObject& r) {
    itemId_ = common::textOrEmpty(r, "itemid");
    viewerTab_ = r.getInt("pcatid");
    loading_->setVisibility(GONE);

    std::string proposer = r.getString("proposerID");
    SmartImageView::loadImageUrl(portrait_, common::userPortraitUrl(proposer));
    name_->setText(r.getString("proposerName"));
    container_->removeAllViews();

    bool own = approval::isOwnAndroidRequest(r, "proposerID", loginUserId_);
    auto title = view_->getTitleBar()->title();
    title->setText(own ? "我的请假申请" : r.getString("proposerName") + "的请假申请");

    std::string statusText = r.getString("applystatus");
    approval::Viewer viewer{viewerTab_, approval::androidDecisionValue(statusText),
                            approval::androidDecisionValue(r.getString("personType")), own};
    auto controls = approval::decide(kControls, viewer);
    if (approval::isDraftStatus(statusText)) title->setText("请假条");
    if (controls.page == DetailPage::Draft) {
        container_->addView(draft_);
    } else if (controls.page == DetailPage::Record) {
        container_->addView(readOnly_);
        approval::showStatus(*status_, statusText);
    }
    controls_.show(controls);

    type_->setText(leave::leaveTypeLabel(r.getString("type"), vm::sim::Os::Android));
    submitTime_->setText(common::formatTime(r.getLong("submittime"), "MM月dd日 HH:mm"));
    reason_->setText(r.getString("reason"));
    handover_->setText(r.getString("workConnect"));
    begin_->setText(approval::momentText(r.getLong("begintime")));
    end_->setText(approval::momentText(r.getLong("endtime")));
    if (r.getString("days") != "null") days_->setText(r.getString("days"));
    std::string cc = r.getString("CC");

    comments_->fill(r, itemId_);
    approval::buildAndroidApprovalTrail(*trail_, r,
                                        {VMPlugin::pluginImage("manHeadImg.png"), VMPlugin::pluginImage("agree.png"),
                                         VMPlugin::pluginImage("disagree.png"), "待审批"},
                                        act_);
    form_.fill(r);
    controls_.fill(r, &form_.approvers, cc == "null" ? std::string() : cc, r.getLong("proposerID"), loginUserId_);
}

void InitPlugin::recall() { steps_->edit(common::opinion::kRecall, {{"replyBody", ""}, {"category", "0"}}, itemId_); }

void InitPlugin::archive() {
    steps_->edit(common::opinion::kArchive, {{"category", std::to_string(viewerTab_)}}, itemId_);
}

void InitPlugin::deleteRequest() {
    if (send_.underWay()) return;
    common::showConfirmDialog("确定删除吗？", [this] { steps_->remove(itemId_); });
}

void InitPlugin::decide(bool agree, const std::string& opinion) {
    steps_->edit(agree ? common::opinion::kYes : common::opinion::kNo, {{"replyBody", opinion}, {"category", "0"}},
                 itemId_, agree ? additions_->agreementFields() : std::vector<common::PostField>{});
}

void InitPlugin::reapply() {
    if (!reapplyRow_) {
        reapplyRow_ = common::buttonRow(common::weightedButton("提交申请",
                                                               [this] {
                                                                   if (send_.underWay() || !checkForm()) return;
                                                                   common::showConfirmDialog("确定提交吗？", [this] {
                                                                       postForm(false, false);
                                                                   });
                                                               }),
                                        common::weightedButton("保存草稿", [this] {
                                            if (send_.underWay()) return;
                                            common::showConfirmDialog("确定保存吗？", [this] { postForm(false, true); });
                                        }));
        draft_->addView(reapplyRow_);
    }
    readOnly_->setVisibility(GONE);
    draftButtons_->setVisibility(GONE);
    if (!draft_->parent()) container_->addView(draft_);
    view_->getTitleBar()->title()->setText("请假条");
}

}  // namespace plugin_10026
