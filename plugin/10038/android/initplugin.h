#pragma once

#include <functional>
#include <memory>
#include <string>

#include "common/android/FormSend.h"
#include "common/approval/AndroidApplicationControls.h"
#include "common/approval/AndroidApprovalAdditions.h"
#include "common/approval/AndroidCommentArea.h"
#include "common/approval/AndroidWorkflowSteps.h"
#include "common/approval/DetailControls.h"
#include "host/android/PluginScreen.h"
#include "host/android/TextView.h"
#include "plugin/10039/android/AndroidProjectForm.h"

namespace plugin_10038 {

// The Android project application detail: the read-only page of an application with its
// approval trail, comment area and the steps of the viewer's tab, role and status, or the
// draft page of the viewer's own draft or recalled application opened from the sent tab, which
// also serves as the re-apply form of a refused one. The fields are the state of one opening,
// and start from their declared values.
class InitPlugin : public vm::android::PluginScreen {
public:
    vm::android::ColumnViewPtr doColumnView(vm::android::Activity* act, vm::android::JSONObject& json) override;

    // The detail delegate: fills the screen from every loaded record.
    void showResult(vm::android::JSONObject& r);
    // The command filter of the screen, and the one an approver's first addition installs.
    void createFilter(vm::android::ColumnView* cv);
    void addApproval();
    // The comment progress dialog (the comment area's).
    void getProgressBar() { comments_->getProgressBar(); }
    // The date-time dialog of the draft page's start or end value tapped last.
    void getDateAndTime() { form_.getDateAndTime(); }

private:
    using TextViewPtr = vm::android::TextViewPtr;
    using LinearLayoutPtr = vm::android::LinearLayoutPtr;

    void onPostDone();
    void buildReadOnlyPage();

    // Workflow steps.
    void recall();
    void archive();
    void deleteApplication();
    void reapply();
    void decide(bool agree, const std::string& opinion);

    // The draft page (draftform.cpp): the new application form's values (plugin 10039's
    // AndroidProjectForm) in the draft page's rows.
    void buildDraftPage();
    std::string budgetToSend() const;
    void submitDraft();
    void submitReapplication(bool asDraft);

    vm::android::Activity* act_ = nullptr;
    vm::android::FunctionEmptyView* view_ = nullptr;
    std::string itemId_;
    int viewerTab_ = 0;
    long long loginUserId_ = 0;
    std::unique_ptr<vm::common::approval::AndroidApprovalAdditions> additions_;
    std::unique_ptr<vm::common::approval::AndroidCommentArea> comments_;
    std::unique_ptr<vm::common::approval::AndroidWorkflowSteps> steps_;
    bool additionFilter_ = false;
    bool reapplying_ = false;

    // The screen and the read-only page.
    TextViewPtr loading_;
    LinearLayoutPtr container_, readOnly_, trail_;
    vm::android::ImageViewPtr portrait_;
    TextViewPtr title_, status_, proposer_, submitTime_, start_, end_, address_, budget_, persons_, description_;
    // The approver and copy-to rows, the step buttons and the title bar's step.
    vm::common::approval::AndroidApplicationControls controls_;

    // The draft page, its buttons and the re-apply form's.
    LinearLayoutPtr draft_, draftButtons_, reapplyButtons_;
    plugin_10039::AndroidProjectForm form_;
    // The draft page's send: a draft submitted again, a re-apply or its draft.
    vm::common::FormSend send_;
};

}  // namespace plugin_10038
