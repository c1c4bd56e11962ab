/*
 * Builds the Android leave detail and fills its read-only page. doColumnView hands detail_ the
 * control table and a set of callbacks, builds both pages inside it, and attaches the loading text
 * and the container. The record arrives later through the view's delegate, which passes it to
 * detail_.load; from there the callbacks fill the record page or the form, check the form and
 * collect its fields. The views and form_ are members shared by these callbacks, so this object
 * has to outlive the view.
 */
#include "android/initplugin.h"

#include "common/DateFormat.h"
#include "common/Portrait.h"
#include "common/ServerFunctions.h"
#include "common/android/FormRows.h"
#include "common/approval/AndroidDetailHeader.h"
#include "common/approval/AndroidListRows.h"
#include "common/approval/AndroidRecordTexts.h"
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
using approval::DetailPage;
using approval::Own;

// A condition left out of a row does not restrict it, and several rows can match one viewer. Tab
// 1, status 1, role 1 gets Decide and the wide captions; at status 2 Decide alone remains. The
// viewer's own request in status 0 or 5 matches the Record row and also the Draft row after it,
// and the draft is the page meant for it. In status 4, role 2 gets Archive, while other roles get
// ReapplyAndDelete on their own request, so these two never meet.
approval::ApplicationDetailFeature leaveDetail() {
    return {
        .function = common::server::kLeave,
        .statusKey = "applystatus",
        .roleKey = "personType",
        .proposerKey = "proposerID",
        .controls =
            {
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
            },
        .controlTexts = {.approverCaption = "审批人：    ",
                         .wideApproverCaption = "审批人        ",
                         .copyToCaption = "抄送人：    ",
                         .wideCopyToCaption = "抄送人       "},
        .additionTexts = {leave::kAndroidChainRules, leave::kAndroidCopyToRules},
        .commentTexts = {.extraFields = {{"category", "0"}}},
        .titles = {.own = "我的请假申请", .afterName = "的请假申请", .form = "请假条", .formByStatus = true},
        .steps = {.recall = {{"replyBody", ""}, {"category", "0"}},
                  .archiveTabKey = "category",
                  .decisionFields = {{"category", "0"}}},
        .chevron = "rightImg3.png",
    };
}
}  // namespace

ColumnViewPtr InitPlugin::doColumnView(Activity* act, JSONObject&) {
    // Set first, since both page builders create their rows with act_.
    act_ = act;
    auto view = VMPlugin::createFunctionEmpty();
    view->setFunctionName(common::server::kLeave);
    // Must precede the page builders, which dereference the pages detail_ holds. The approver list
    // is passed as a pointer into form_, so the detail and the form work on the same chain. The
    // checks ignore the kind of sending and are the same for each.
    detail_.build(act, view.get(), leaveDetail(),
                  {.image = [](const std::string& name) { return VMPlugin::pluginImage(name); },
                   .approvers = &form_.approvers,
                   .onFormPicked = [this](const CommandParam& p1, const Intent* p2) { form_.onPickerResult(p1, p2); },
                   .fillForm = [this](const JSONObject& r) { form_.fill(r); },
                   .problem = [this](approval::FormSendKind) { return formProblem(); },
                   .fields = [this](approval::FormSendKind kind) { return formFields(kind); },
                   .fillRecord = [this](const JSONObject& r) { fillRecord(r); }});

    buildReadOnlyView();
    buildDraftForm();
    auto content = view->getContentView();
    auto loading = VMPlugin::createTextView();
    loading->setText("正在加载数据...");
    content->addView(loading);
    auto scroll = VMPlugin::createScrollView();
    scroll->setLayoutParams(VMPlugin::createLinearLP(MATCH_PARENT, MATCH_PARENT));
    auto container = VMPlugin::createLinearLayout();
    container->setOrientation(LinearLayout::VERTICAL);
    scroll->addView(container);
    content->addView(scroll);

    view->setDelegate(delegateUtil::createFunctionDetailDelegate({[this](JSONObject& r) { detail_.load(r); }}));
    // Done before the view is returned, so that a later load finds both the loading text and the
    // container in place.
    detail_.attach(loading, container);
    return view;
}

// The caption rows and the header fill the member pointers passed to them. fillRecord dereferences
// those pointers without a test, so this has to run before a record arrives.
void InitPlugin::buildReadOnlyView() {
    auto& page = *detail_.readOnlyPage();
    page.addView(approval::buildDetailHeader(act_, VMPlugin::pluginImage("manHeadImg.png"), portrait_,
                                             {{{&name_, &status_}, {&type_, &submitTime_}}}, approval::HeaderLeft::AsWide));
    page.addView(common::captionRow(act_, "请假时长：", days_));
    page.addView(common::captionRow(act_, "开始时间    ", begin_));
    page.addView(common::captionRow(act_, "结束时间    ", end_));
    page.addView(common::captionRow(act_, "工作交接：", handover_));
    page.addView(common::captionRow(act_, "请假事由：", reason_));
    detail_.finishReadOnlyPage();
}

void InitPlugin::fillRecord(const JSONObject& r) {
    SmartImageView::loadImageUrl(portrait_, common::userPortraitUrl(r.getString("proposerID")));
    name_->setText(r.getString("proposerName"));
    // The status is passed on as text together with its label, so the helper decides how it
    // appears.
    approval::showStatus(*status_, r.getString("applystatus"));
    type_->setText(leave::leaveTypeLabel(r.getString("type"), vm::sim::Os::Android));
    submitTime_->setText(common::formatTime(r.getLong("submittime"), "MM月dd日 HH:mm"));
    reason_->setText(r.getString("reason"));
    handover_->setText(r.getString("workConnect"));
    begin_->setText(approval::momentText(r.getLong("begintime")));
    end_->setText(approval::momentText(r.getLong("endtime")));
    // A JSON null reads as the text "null" here. In that case the label is left alone, so the word
    // does not appear on the page; a value such as "2.5" is shown unchanged.
    if (r.getString("days") != "null") days_->setText(r.getString("days"));
}

}  // namespace plugin_10026
