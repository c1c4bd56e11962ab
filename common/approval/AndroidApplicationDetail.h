#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/ItemRequests.h"
#include "common/android/FormSend.h"
#include "common/android/ScreenFilter.h"
#include "common/approval/AndroidApplicationControls.h"
#include "common/approval/AndroidApprovalAdditions.h"
#include "common/approval/AndroidApproverRows.h"
#include "common/approval/AndroidCommentArea.h"
#include "common/approval/AndroidWorkflowSteps.h"
#include "common/approval/DetailControls.h"
#include "host/android/Activity.h"
#include "host/android/ColumnView.h"
#include "host/android/JSONObject.h"
#include "host/android/Layouts.h"
#include "host/android/TextView.h"

namespace vm::common::approval {

// The title an application detail gives itself at a load: the viewer's own request's, or the
// proposer's name followed by `afterName`; on the draft page and the re-apply form `form`
// (where the leave's draft and recalled requests take it by their status, whatever the page).
// A `fixed` title stands whatever the load (the project application's).
struct AndroidDetailTitles {
    std::string own = {};
    std::string afterName = {};
    std::string form = {};
    bool formByStatus = false;
    std::string fixed = {};
};

// How the steps post, after "opinion": a recall its fields; an archive the viewer tab under
// archiveTabKey, then archiveFields; a decision "replyBody" with decisionFields before "itemid",
// or "replyBody" after it (the project application's), an agreement then the additions.
struct StepFields {
    std::vector<PostField> recall = {};
    std::string archiveTabKey = {};
    std::vector<PostField> archiveFields = {};
    std::vector<PostField> decisionFields = {};
    bool replyBodyAfterItem = false;
};

// What an Android application detail (leave, business trip, project application) is of its
// feature: its server function, the record's keys of the status, the viewer's role and the
// proposer, who sees which page and control, and the texts of its controls, additions, comment
// area, title and steps.
struct ApplicationDetailFeature {
    std::string function = {};
    std::string statusKey = {};
    std::string roleKey = {};
    std::string proposerKey = {};
    std::vector<ControlRow<ApplicationControl>> controls = {};
    ApplicationControlTexts controlTexts = {};
    AdditionTexts additionTexts = {};
    CommentAreaTexts commentTexts = {};
    AndroidDetailTitles titles = {};
    StepFields steps = {};
    // The chevron of the approver and copy-to values while the viewer may add to them.
    std::string chevron = {};
    // Whether the screen's filter asks for a location fix (the trip detail's).
    FormLocationFix fix = FormLocationFix::None;
};

// The sends of the draft page and of the re-apply form: the stored draft submitted again, a
// new request from the re-apply form, or the re-apply form stored as a new draft.
enum class FormSendKind { Draft, Reapply, ReapplyDraft };

// The feature's own parts of the screen: its draft form (the new request form's values, with
// the approver slots the additions share), the checks and fields of the form's sends, and the
// read-only page's values.
struct ApplicationDetailParts {
    // The plugin's picture of a name (its VMPlugin::pluginImage): the portraits' placeholder
    // "manHeadImg.png", the comment count's "commentImage1.png", the trail's "agree.png" and
    // "disagree.png", and the feature's chevron.
    std::function<android::DrawablePtr(const std::string& name)> image = nullptr;
    AndroidApproverRows* approvers = nullptr;
    // The member picker's result command while no addition was made.
    std::function<void(const android::CommandParam&, const android::Intent*)> onFormPicked = nullptr;
    // Fills the form from the stored request.
    std::function<void(const android::JSONObject&)> fillForm = nullptr;
    // The first check of the send that fails, as its toast (a stored re-apply draft checks nothing).
    std::function<std::optional<std::string>(FormSendKind)> problem = nullptr;
    // The fields the send posts after "func" and "ticket".
    std::function<std::vector<PostField>(FormSendKind)> fields = nullptr;
    // Fills the read-only page (the head and the rows) from the record.
    std::function<void(const android::JSONObject&)> fillRecord = nullptr;
};

// The screen of an Android application detail, one per opening: the read-only page (the
// feature's head and rows, then the approver and copy-to values, the approval trail, the
// comment area and the two step rows) or the draft page (the feature's form with "提交申请" and
// "删除"), by the feature's table; the re-apply form, the draft page's rows with "提交申请" and
// "保存草稿" under the hidden read-only page, for the rest of the screen's life once "重新申请"
// was tapped.
//
// Every load fills the screen from the record, except the form while it is shown (the draft
// page the load still calls for, or the re-apply form): what the user typed and picked there
// stays. A question or dialog answered after a load that no longer offers its step sends
// nothing. The screen's filter hands each command to the form's send and the comment area's
// posts, a member picker's result to the form (from the first approver's addition on, to the
// additions) and reloads the record at the end of a comment.
//
// A sibling detail builds its frame and pages in doColumnView and hands them over, and fills
// the screen from each record:
//     detail_.build(act, view, kFeature, {...parts...});
//     ... its head and rows into the read-only page ...;  detail_.finishReadOnlyPage();
//     ... its form rows into the draft page ...;           detail_.finishDraftPage();
//     detail_.attach(loading, container);
//     view->setDelegate(... [this](JSONObject& r) { detail_.load(r); } ...);
class AndroidApplicationDetail {
public:
    // Makes the pages (empty), the additions, the comment area, the steps and the controls, and
    // installs the screen's filter.
    void build(android::Activity* act, android::ColumnView* view, ApplicationDetailFeature feature,
               ApplicationDetailParts parts);
    const android::LinearLayoutPtr& readOnlyPage() const { return readOnly_; }
    const android::LinearLayoutPtr& draftPage() const { return draft_; }
    // After the feature's rows: the approver and copy-to values, the trail, the comment area and
    // the step rows of the read-only page; the draft page's buttons.
    void finishReadOnlyPage();
    void finishDraftPage();
    // The loading text, hidden by the first load, and the container the pages go into.
    void attach(android::TextViewPtr loading, android::LinearLayoutPtr container);

    // The detail delegate's record.
    void load(const android::JSONObject& r);

    // The record's item id as its text.
    const std::string& itemId() const { return itemId_; }
    AndroidCommentArea& comments() { return *comments_; }

private:
    void installFilter();
    std::string title(const android::JSONObject& r, bool own, const Controls<ApplicationControl>& controls) const;
    void recall();
    void archive();
    void decideRequest(bool agree, const std::string& opinion);
    void reapply();
    void deleteRequest();
    // A button of the form: the checks, the question, then the send while the form is offered.
    void askFormSend(FormSendKind kind);
    bool formOffered(FormSendKind kind) const;

    android::Activity* act_ = nullptr;
    android::ColumnView* view_ = nullptr;
    ApplicationDetailFeature feature_;
    ApplicationDetailParts parts_;
    std::unique_ptr<AndroidApprovalAdditions> additions_;
    std::unique_ptr<AndroidCommentArea> comments_;
    std::unique_ptr<AndroidWorkflowSteps> steps_;
    AndroidApplicationControls controls_;
    // The form's send: a draft submitted again, a re-apply or its draft.
    FormSend send_;

    android::TextViewPtr loading_;
    android::LinearLayoutPtr container_, readOnly_, trail_, draft_, draftButtons_, reapplyButtons_;

    std::string itemId_;
    long long viewerTab_ = 0;
    long long loginUserId_ = 0;
    // The page the last load shows; the re-apply form, once "重新申请" was tapped.
    DetailPage page_ = DetailPage::None;
    bool reapplying_ = false;
    // From the first addition on, the member picker's results are the additions'.
    bool additionFilter_ = false;
};

}  // namespace vm::common::approval
