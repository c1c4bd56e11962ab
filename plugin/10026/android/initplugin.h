#pragma once

#include <memory>
#include <string>

#include "common/android/Dialogs.h"
#include "common/android/FormSend.h"
#include "common/approval/AndroidApplicationControls.h"
#include "common/approval/AndroidApprovalAdditions.h"
#include "common/approval/AndroidApproverRows.h"
#include "common/approval/AndroidCommentArea.h"
#include "common/approval/AndroidWorkflowSteps.h"
#include "common/approval/DetailControls.h"
#include "host/android/APITask.h"
#include "host/android/PluginScreen.h"
#include "host/android/TextView.h"
#include "plugin/10025/android/AndroidLeaveForm.h"

namespace plugin_10026 {

// The Android leave request detail: the read-only view of a request in approval, with its
// approval trail, comment area and the steps of the viewer's role, or the draft form of the
// viewer's own draft or recalled request. The fields are the state of one opening, and start
// from their declared values.
class InitPlugin : public vm::android::PluginScreen {
public:
    vm::android::ColumnViewPtr doColumnView(vm::android::Activity* act, vm::android::JSONObject& json) override;

private:
    using TextViewPtr = vm::android::TextViewPtr;
    using EditTextPtr = vm::android::EditTextPtr;
    using ButtonPtr = vm::android::ButtonPtr;
    using LinearLayoutPtr = vm::android::LinearLayoutPtr;

    void createFilter(vm::android::ColumnView* cv);
    void addApproval();
    // The completion command of a comment or a reply, whichever filter stands.
    void onPostDone();
    void showResult(vm::android::JSONObject& r);
    void buildReadOnlyView();

    // Workflow steps.
    void recall();
    void archive();
    void deleteRequest();
    void reapply();
    void decide(bool agree, const std::string& opinion);

    // The draft form (draftform.cpp): the new request form's values (plugin 10025's AndroidLeaveForm).
    void buildDraftForm();
    bool checkForm();
    void postForm(bool withItemId, bool asDraft);

    vm::android::Activity* act_ = nullptr;
    vm::android::FunctionEmptyView* view_ = nullptr;
    std::string itemId_;
    int viewerTab_ = 0;
    long long loginUserId_ = 0;
    std::unique_ptr<vm::common::approval::AndroidApprovalAdditions> additions_;
    std::unique_ptr<vm::common::approval::AndroidCommentArea> comments_;
    std::unique_ptr<vm::common::approval::AndroidWorkflowSteps> steps_;
    bool additionFilter_ = false;

    // Screen widgets.
    TextViewPtr loading_;
    vm::android::ScrollViewPtr scroll_;
    LinearLayoutPtr container_, readOnly_, trail_, reapplyRow_;
    vm::android::ImageViewPtr portrait_;
    TextViewPtr name_, status_, type_, submitTime_, days_, begin_, end_, handover_, reason_;
    // The approver and copy-to rows, the step buttons and the title bar's step.
    vm::common::approval::AndroidApplicationControls controls_;

    // Draft form widgets and values.
    LinearLayoutPtr draft_, draftButtons_;
    plugin_10025::AndroidLeaveForm form_;
    // The draft form's send: a draft submitted again, a re-apply or its draft.
    vm::common::FormSend send_;
};

}  // namespace plugin_10026
