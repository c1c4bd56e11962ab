#include "common/approval/AndroidApplicationDetail.h"

#include "common/FunctionIds.h"
#include "common/android/Dialogs.h"
#include "common/android/FormRows.h"
#include "common/android/RecordText.h"
#include "common/approval/AndroidApprovalTrail.h"
#include "common/approval/AndroidRecordTexts.h"
#include "common/approval/ApprovalRecord.h"
#include "host/android/VMPlugin.h"

namespace vm::common::approval {

using namespace vm::android;

void AndroidApplicationDetail::build(Activity* act, ColumnView* view, ApplicationDetailFeature feature,
                                     ApplicationDetailParts parts) {
    act_ = act;
    view_ = view;
    feature_ = std::move(feature);
    parts_ = std::move(parts);
    if (!parts_.image) parts_.image = [](const std::string&) { return DrawablePtr(); };
    loginUserId_ = VMPlugin::createDBUtil()->getLoginInfo().getLong("userid");
    additions_ = std::make_unique<AndroidApprovalAdditions>(act, feature_.additionTexts);
    steps_ = std::make_unique<AndroidWorkflowSteps>(view, feature_.function);
    comments_ = std::make_unique<AndroidCommentArea>(
        act, view, feature_.function, feature_.commentTexts,
        CommentAreaImages{parts_.image("manHeadImg.png"), parts_.image("commentImage1.png")});
    readOnly_ = linearLayout(LinearLayout::VERTICAL, MATCH_PARENT, WRAP_CONTENT);
    draft_ = linearLayout(LinearLayout::VERTICAL, MATCH_PARENT, WRAP_CONTENT);
    controls_.build(act, view, additions_.get(), feature_.controlTexts, parts_.image(feature_.chevron),
                    {.recall = [this] { recall(); },
                     .archive = [this] { archive(); },
                     .decide = [this](bool agree, const std::string& opinion) { decideRequest(agree, opinion); },
                     .reapply = [this] { reapply(); },
                     .remove = [this] { deleteRequest(); }},
                    [this] { additionFilter_ = true; });
}

void AndroidApplicationDetail::finishReadOnlyPage() {
    readOnly_->addView(controls_.approverRow());
    readOnly_->addView(controls_.copyToRow());
    trail_ = linearLayout(LinearLayout::VERTICAL);
    readOnly_->addView(trail_);
    readOnly_->addView(comments_->view());
    readOnly_->addView(controls_.agreeRow());
    readOnly_->addView(controls_.reapplyDeleteRow());
}

void AndroidApplicationDetail::finishDraftPage() {
    draftButtons_ = buttonRow(weightedButton("提交申请", [this] { askFormSend(FormSendKind::Draft); }),
                              weightedButton("删除", [this] { deleteRequest(); }));
    draft_->addView(draftButtons_);
}

void AndroidApplicationDetail::attach(TextViewPtr loading, LinearLayoutPtr container) {
    loading_ = std::move(loading);
    container_ = std::move(container);
    installFilter();
}

// Every command goes to the form's send and the comment area's posts; the member picker's
// results are the form's until the first addition, the additions' from then on; the end of a
// message or a reply (the comment area has heard its outcome) loads the record again, whatever
// it was.
void AndroidApplicationDetail::installFilter() {
    installScreenFilter(*view_, {.sends = {&send_, &comments_->posts()},
                                 .onPicked =
                                     [this](const CommandParam& p1, const Intent* p2) {
                                         if (additionFilter_) additions_->onPickerResult(p1, p2);
                                         else if (parts_.onFormPicked) parts_.onFormPicked(p1, p2);
                                     },
                                 .onMessageDone = [this] { view_->reloadData(true); },
                                 .fix = feature_.fix});
}

std::string AndroidApplicationDetail::title(const JSONObject& r, bool own, const Controls<ApplicationControl>& controls) const {
    const AndroidDetailTitles& t = feature_.titles;
    if (!t.fixed.empty()) return t.fixed;
    if (reapplying_) return t.form;
    bool form = t.formByStatus ? isDraftStatus(Json(r.getString(feature_.statusKey))) : controls.page == DetailPage::Draft;
    if (form) return t.form;
    return own ? t.own : r.getString("proposerName") + t.afterName;
}

void AndroidApplicationDetail::load(const JSONObject& r) {
    itemId_ = textOrEmpty(r, "itemid");
    viewerTab_ = r.getLong("pcatid");
    if (loading_) loading_->setVisibility(GONE);

    bool own = isOwnAndroidRequest(r, feature_.proposerKey, loginUserId_);
    Viewer viewer{viewerTab_, androidDecisionValue(r.getString(feature_.statusKey)),
                  androidDecisionValue(r.getString(feature_.roleKey)), own};
    auto controls = decide(feature_.controls, viewer);
    // The form keeps what the user typed and picked while it stays: the re-apply form for the
    // rest of the screen's life, the draft page while the loads call for it.
    bool keepForm = reapplying_ || (page_ == DetailPage::Draft && controls.page == DetailPage::Draft);
    page_ = controls.page;
    if (!reapplying_) {
        container_->removeAllViews();
        if (page_ == DetailPage::Draft) container_->addView(draft_);
        else if (page_ == DetailPage::Record) container_->addView(readOnly_);
    }
    view_->getTitleBar()->title()->setText(title(r, own, controls));
    controls_.show(controls);

    if (parts_.fillRecord) parts_.fillRecord(r);
    comments_->fill(r, itemId_, page_ == DetailPage::Record && !reapplying_);
    buildAndroidApprovalTrail(*trail_, r,
                              {parts_.image("manHeadImg.png"), parts_.image("agree.png"),
                               parts_.image("disagree.png"), "待审批"},
                              act_);
    if (!keepForm && parts_.fillForm) parts_.fillForm(r);
    // The additions start from the record's copy-to list ("CC"; none where it is null).
    std::string copyTo = textOrEmpty(r, "CC");
    if (copyTo == "null") copyTo.clear();
    controls_.fill(r, parts_.approvers, copyTo, r.getLong(feature_.proposerKey), loginUserId_);
}

// ---- the steps

void AndroidApplicationDetail::recall() {
    steps_->edit(opinion::kRecall, feature_.steps.recall, itemId_);
}

void AndroidApplicationDetail::archive() {
    std::vector<PostField> fields{{feature_.steps.archiveTabKey, std::to_string(viewerTab_)}};
    fields.insert(fields.end(), feature_.steps.archiveFields.begin(), feature_.steps.archiveFields.end());
    steps_->edit(opinion::kArchive, fields, itemId_);
}

void AndroidApplicationDetail::decideRequest(bool agree, const std::string& opinion) {
    const StepFields& s = feature_.steps;
    std::vector<PostField> before, after;
    if (s.replyBodyAfterItem) {
        after.push_back({"replyBody", opinion});
    } else {
        before.push_back({"replyBody", opinion});
        before.insert(before.end(), s.decisionFields.begin(), s.decisionFields.end());
    }
    if (agree)
        for (auto& field : additions_->agreementFields()) after.push_back(field);
    steps_->edit(agree ? opinion::kYes : opinion::kNo, before, itemId_, after);
}

// The draft page's "删除" and the rejected request's: asked first, sent while the last load still
// offers it.
void AndroidApplicationDetail::deleteRequest() {
    if (send_.underWay()) return;
    showConfirmDialog("确定删除吗？", [this] {
        bool offered = !reapplying_ && (page_ == DetailPage::Draft || controls_.shown().has(ApplicationControl::ReapplyAndDelete));
        if (offered) steps_->remove(itemId_);
    });
}

// The rejected request becomes the re-apply form for the rest of the screen's life: the draft
// page's rows, as the last load filled them, with "提交申请" and "保存草稿".
void AndroidApplicationDetail::reapply() {
    if (!reapplyButtons_) {
        reapplyButtons_ = buttonRow(weightedButton("提交申请", [this] { askFormSend(FormSendKind::Reapply); }),
                                    weightedButton("保存草稿", [this] { askFormSend(FormSendKind::ReapplyDraft); }));
        draft_->addView(reapplyButtons_);
    }
    reapplying_ = true;
    readOnly_->setVisibility(GONE);
    draftButtons_->setVisibility(GONE);
    if (!draft_->parent()) container_->addView(draft_);
    const AndroidDetailTitles& t = feature_.titles;
    if (t.fixed.empty()) view_->getTitleBar()->title()->setText(t.form);
}

bool AndroidApplicationDetail::formOffered(FormSendKind kind) const {
    if (kind == FormSendKind::Draft) return !reapplying_ && page_ == DetailPage::Draft;
    return reapplying_;
}

// The draft submitted again, or the re-apply form sent as a new request or a new draft; the
// screen closes once it went through and stays as it was after a failure or a refusal.
void AndroidApplicationDetail::askFormSend(FormSendKind kind) {
    if (send_.underWay()) return;
    bool draft = kind == FormSendKind::ReapplyDraft;
    if (!draft && parts_.problem) {
        if (auto problem = parts_.problem(kind)) {
            toast(*problem);
            return;
        }
    }
    showConfirmDialog(draft ? "确定保存吗？" : "确定提交吗？", [this, kind, draft] {
        if (!formOffered(kind) || !parts_.fields) return;
        send_.post(feature_.function, action::kAdd, parts_.fields(kind), view_,
                   draft ? cmd::kDraftDone : cmd::kPublishDone, AtEnd::CloseOnSuccess);
    });
}

}  // namespace vm::common::approval
