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

const char* const kTrip = common::server::kTrip;

approval::ApplicationDetailFeature tripDetail() {
    return {
        .function = kTrip,
        .statusKey = "businessstatus",
        .roleKey = "personalType",
        .proposerKey = "proposerID",
        .controls =
            {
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
            },
        .controlTexts = {.approverCaption = "审批人：     ",
                         .wideApproverCaption = "审批人        ",
                         .copyToCaption = "抄送人：     ",
                         .wideCopyToCaption = "抄送人       "},
        // The refusals of the approver's additions: oneself, the proposer, a member of the chain or
        // a copy-to person as approver; oneself or an approver among the copy-to people (member by
        // member), then a copy-to person picked again.
        .additionTexts = {{.self = "审批人不能为本人！", .proposer = "不可将发起人设为审批人！",
                           .inChain = "该审批人已存在！", .copyTo = "该用户已是抄送人！"},
                          {.inList = "抄送人已存在！", .self = "抄送人不能为本人！",
                           .approver = "审批人已存在，不能添加为抄送人！"},
                          approval::CopyToOrder::MembersFirst},
        .commentTexts = {.extraFields = {{"category", "0"}}},
        .titles = {.own = "我的出差申请", .afterName = "的出差申请", .form = "出差申请单"},
        .steps = {.recall = {{"replyBody", ""}, {"category", "0"}},
                  .archiveTabKey = "pcatid",
                  .archiveFields = {{"category", "0"}},
                  .decisionFields = {{"category", "0"}}},
        .chevron = "rightImg.png",
        // A location fix is asked for on opening; its result (command 740) is not used.
        .fix = common::FormLocationFix::Asked,
    };
}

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
    view->setFunctionName(kTrip);
    detail_.build(act, view.get(), tripDetail(),
                  {.image = [](const std::string& name) { return VMPlugin::pluginImage(name); },
                   .approvers = &form_.approvers,
                   .onFormPicked = [this](const CommandParam& p1, const Intent* p2) { form_.onPickerResult(p1, p2); },
                   .fillForm = [this](const JSONObject& r) { fillDraftForm(r); },
                   .problem = [this](approval::FormSendKind) -> std::optional<std::string> {
                       if (const char* failure = form_.firstFailedCheck()) return failure;
                       return std::nullopt;
                   },
                   .fields = [this](approval::FormSendKind kind) { return formFields(kind); },
                   .fillRecord = [this](const JSONObject& r) { fillRecord(r); }});

    buildDetailPanel();
    buildDraftForm();
    auto content = view->getContentView();
    auto loading = VMPlugin::createTextView();
    loading->setText("正在加载数据...");
    loading->setGravity(gravity::CENTER);
    loading->setLayoutParams(VMPlugin::createLinearLP(MATCH_PARENT, MATCH_PARENT));
    content->addView(loading);
    auto scroll = VMPlugin::createScrollView();
    scroll->setLayoutParams(VMPlugin::createLinearLP(MATCH_PARENT, MATCH_PARENT));
    auto container = common::linearLayout(LinearLayout::VERTICAL);
    scroll->addView(container);
    content->addView(scroll);

    view->setDelegate(delegateUtil::createFunctionDetailDelegate({[this](JSONObject& r) { detail_.load(r); }}));
    detail_.attach(loading, container);
    return view;
}

void InitPlugin::buildDetailPanel() {
    auto& panel = *detail_.readOnlyPage();
    panel.addView(approval::buildDetailHeader(act_, VMPlugin::pluginImage("manHeadImg.png"), portrait_,
                                              {{{&name_, &status_}, {&route_, &submitTime_}}}));
    panel.addView(common::captionRow(act_, "出差人员：", travellers_));
    panel.addView(common::captionRow(act_, "出差事由：", reason_));
    panel.addView(common::captionRow(act_, "出差时长：", days_));
    panel.addView(common::captionRow(act_, "开始时间    ", start_));
    panel.addView(common::captionRow(act_, "结束时间    ", back_));
    panel.addView(common::captionRow(act_, "借款金额：", prices_));
    panel.addView(common::captionRow(act_, "工作交接：", work_));
    detail_.finishReadOnlyPage();
}

void InitPlugin::fillRecord(const JSONObject& r) {
    itemNumber_ = r.getLong("itemid");
    SmartImageView::loadImageUrl(portrait_, common::userPortraitUrl(r.getString("proposerID")));
    name_->setText(r.getString("proposerName"));
    std::string statusText = r.getString("businessstatus");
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
}

// ---- the draft form

void InitPlugin::buildDraftForm() {
    form_.build(act_, *detail_.draftPage(), draftTexts(), common::now());
    detail_.finishDraftPage();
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

// "提交申请" of the draft posts the stored request, its item id last as a number; the re-apply
// form's a new request, and its draft the form's draft fields.
std::vector<common::PostField> InitPlugin::formFields(approval::FormSendKind kind) const {
    auto fields = form_.fields(kind == approval::FormSendKind::ReapplyDraft);
    if (kind == approval::FormSendKind::Draft) fields.push_back({"itemid", std::to_string(itemNumber_)});
    return fields;
}

}  // namespace plugin_10032
