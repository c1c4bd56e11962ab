/*
 * Sets up the Android detail screen of a project application and fills its read-only page. A
 * description of the feature (record keys, control table, texts) and a set of callbacks go to
 * detail_, which drives the screen and calls back here for whatever depends on this kind of
 * application. doColumnView builds both pages before any record arrives; the delegate later passes
 * the record to detail_.load. The draft form and detail_ share one approver list, which belongs to
 * form_.
 */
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

const char* const kFunction = common::server::kProjectApplication;

// The control rows run from general to special. An own application of status 0 opened from tab 0
// matches both the Record row and the Draft row, so the Draft row comes after it. Status 4 in tab
// 0 is split by role: role 2 gets Archive, while another role gets ReapplyAndDelete if the
// application is the viewer's own. In tab 1 with status 1 or 2, role 1 decides and role 2
// archives.
approval::ApplicationDetailFeature projectApplicationDetail() {
    return {
        .function = kFunction,
        .statusKey = "eventStatus",
        .roleKey = "personalType",
        .proposerKey = "proposer",
        .controls =
            {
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
            },
        .controlTexts = {.approverCaption = "审批人：    ",
                         .wideApproverCaption = "审批人      ",
                         .copyToCaption = "抄送人：    ",
                         .wideCopyToCaption = "抄送人      "},
        // The approver's additions: an approver who is the user, the proposer, already in the chain
        // or a copy-to person; copy-to people, member by member, who are the user or an approver,
        // then any already in the copy-to list.
        .additionTexts = {{.self = "审批人不能为本人！", .proposer = "不可将发起人设为审批人！",
                           .inChain = "该审批人已存在！", .copyTo = "该用户已是抄送人！"},
                          {.inList = "抄送人已存在！", .self = "抄送人不能为本人！",
                           .approver = "审批人已存在，不能添加为抄送人！"},
                          approval::CopyToOrder::MembersFirst},
        // Messages and replies post no further fields.
        .commentTexts = {},
        .titles = {.fixed = "项目申请"},
        .steps = {.recall = {{"replyBody", ""}}, .archiveTabKey = "pcatid", .replyBodyAfterItem = true},
        .chevron = "rightImg.png",
    };
}
}  // namespace

ColumnViewPtr InitPlugin::doColumnView(Activity* act, JSONObject&) {
    // The row builders of both pages use act_, so it is set before they run.
    act_ = act;
    auto view = VMPlugin::createFunctionEmpty();
    view->setFunctionName(kFunction);
    // This has to precede the page builders, which fetch their page from detail_ by reference. The
    // callbacks hold this and a pointer into form_, so the plugin object must stay alive and in
    // place while detail_ can call them.
    detail_.build(act, view.get(), projectApplicationDetail(),
                  {.image = [](const std::string& name) { return VMPlugin::pluginImage(name); },
                   .approvers = &form_.approvers,
                   .onFormPicked = [this](const CommandParam& p1, const Intent* p2) { form_.onPickerResult(p1, p2); },
                   .fillForm = [this](const JSONObject& r) { form_.fill(r); },
                   .problem = [this](approval::FormSendKind kind) { return formProblem(kind); },
                   .fields = [this](approval::FormSendKind kind) { return formFields(kind); },
                   .fillRecord = [this](const JSONObject& r) { fillRecord(r); }});

    auto content = view->getContentView();
    auto loading = VMPlugin::createTextView();
    loading->setText("正在加载数据...");
    loading->setGravity(gravity::CENTER);
    content->addView(loading);
    auto scroll = VMPlugin::createScrollView();
    scroll->setLayoutParams(VMPlugin::createLinearLP(MATCH_PARENT, MATCH_PARENT));
    auto container = common::linearLayout(LinearLayout::VERTICAL);
    scroll->addView(container);
    content->addView(scroll);
    // Both pages are built whatever the record will turn out to be, because its status and the
    // viewer's role are not known yet.
    buildReadOnlyPage();
    buildDraftPage();

    // The record arrives through this delegate, after the views it fills have been made.
    view->setDelegate(delegateUtil::createFunctionDetailDelegate({[this](JSONObject& r) { detail_.load(r); }}));
    view->getTitleBar()->title()->setText("项目申请");
    // The loading text and the container are handed over together, once both pages are complete.
    detail_.attach(loading, container);
    return view;
}

void InitPlugin::buildReadOnlyPage() {
    auto& page = *detail_.readOnlyPage();
    // The header builder creates the portrait and the four header texts through the references
    // passed to it; fillRecord relies on them.
    page.addView(approval::buildDetailHeader(act_, VMPlugin::pluginImage("manHeadImg.png"), portrait_,
                                             {{{&title_, &status_}, {&proposer_, &submitTime_}}}));

    // The start and the end as one block.
    auto period = common::linearLayout(LinearLayout::VERTICAL, MATCH_PARENT, WRAP_CONTENT);
    period->addView(common::captionRow(act_, "开始时间    ", start_));
    period->addView(common::captionRow(act_, "结束时间    ", end_));
    page.addView(period);
    page.addView(common::captionRow(act_, "项目地址：", address_));
    page.addView(common::captionRow(act_, "项目预算：", budget_));
    page.addView(common::captionRow(act_, "负责人员：", persons_));
    page.addView(common::captionRow(act_, "项目描述：", description_));
    detail_.finishReadOnlyPage();
}

// Writes the record into the read-only page. The views come from buildReadOnlyPage, so this must
// not run before it.
void InitPlugin::fillRecord(const JSONObject& r) {
    SmartImageView::loadImageUrl(portrait_, common::userPortraitUrl(r.getString("proposer")));
    title_->setText(r.getString("eventName"));
    approval::showStatus(*status_, r.getString("eventStatus"));
    proposer_->setText(r.getString("proposerName"));
    // The year is left out: a submit time reads like "03月05日 14:30".
    submitTime_->setText(common::formatTime(r.getLong("submitTime"), "MM月dd日 HH:mm"));
    start_->setText(approval::momentText(r.getLong("eventStart")));
    end_->setText(approval::momentText(r.getLong("eventEnd")));
    address_->setText(r.getString("address"));
    // The sign is for display. The amount that is sent is taken from the draft form's own budget
    // view, not from this one.
    budget_->setText("￥" + r.getString("budget"));
    std::string persons = r.getString("mainUserName");
    // A JSON null is read as the text "null", which would otherwise appear as a person's name.
    persons_->setText(persons == "null" ? std::string() : approval::blanksForCommas(persons));
    description_->setText(r.getString("remarks"));
}

}  // namespace plugin_10038
