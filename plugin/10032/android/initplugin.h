#pragma once

#include <functional>
#include <memory>
#include <string>

#include "common/android/FormSend.h"
#include "common/approval/AndroidApplicationControls.h"
#include "common/approval/AndroidApprovalAdditions.h"
#include "common/approval/AndroidApproverRows.h"
#include "common/approval/AndroidCommentArea.h"
#include "common/approval/AndroidWorkflowSteps.h"
#include "common/approval/DetailControls.h"
#include "host/android/ColumnView.h"
#include "host/android/PluginScreen.h"
#include "host/android/TextView.h"
#include "plugin/10033/android/AndroidTripForm.h"

namespace plugin_10032 {

// The Android business trip request detail: the detail panel (the request read-only, with its
// approval trail, comment area and the steps of the viewer's role) or the draft form of a
// draft or recalled request of the sent tab, which is also the re-apply form of the user's
// rejected request. The fields are the state of one opening, and start from their declared
// values.
class InitPlugin : public vm::android::PluginScreen {
public:
    vm::android::ColumnViewPtr doColumnView(vm::android::Activity* act, vm::android::JSONObject& json) override;

private:
    using TextViewPtr = vm::android::TextViewPtr;
    using ButtonPtr = vm::android::ButtonPtr;
    using LinearLayoutPtr = vm::android::LinearLayoutPtr;

    void createFilter(vm::android::ColumnView* cv);
    void addApproval();
    // The completion command of a comment or a reply, whichever filter stands.
    void onPostDone();
    void showResult(vm::android::JSONObject& r);
    void buildDetailPanel();

    // Workflow steps.
    void recall();
    void archive();
    void deleteRequest();
    void decide(bool agree, const std::string& opinion);
    void reapply();

    // The draft form (draftform.cpp): the new request form's rows and handlers (plugin 10033's
    // AndroidTripForm), filled from every record, with the draft's and the re-apply's buttons.
    void buildDraftForm();
    void fillDraftForm(const vm::android::JSONObject& r);
    void submit(bool withItemId);

    vm::android::Activity* act_ = nullptr;
    vm::android::FunctionEmptyView* view_ = nullptr;
    std::string itemId_;
    long long itemNumber_ = 0;
    long long viewerTab_ = 0;
    long long loginUserId_ = 0;
    std::unique_ptr<vm::common::approval::AndroidApprovalAdditions> additions_;
    std::unique_ptr<vm::common::approval::AndroidCommentArea> comments_;
    std::unique_ptr<vm::common::approval::AndroidWorkflowSteps> steps_;
    bool additionFilter_ = false;

    // Screen widgets.
    TextViewPtr loading_;
    vm::android::ScrollViewPtr scroll_;
    LinearLayoutPtr container_, detailPanel_, trail_;
    vm::android::ImageViewPtr portrait_;
    TextViewPtr name_, status_, route_, submitTime_, travellers_, reason_, days_, start_, back_, prices_, work_;
    // The approver and copy-to rows, the step buttons and the title bar's step.
    vm::common::approval::AndroidApplicationControls controls_;

    // The draft form, its own buttons and, once "重新申请" was tapped, the re-apply buttons.
    LinearLayoutPtr draft_, draftButtons_, reapplyButtons_;
    plugin_10033::AndroidTripForm form_;
    // The draft form's send: a draft submitted again, a re-apply or its draft.
    vm::common::FormSend send_;
};

}  // namespace plugin_10032
