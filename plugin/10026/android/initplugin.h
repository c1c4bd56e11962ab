#pragma once

#include "common/approval/AndroidApplicationDetail.h"
#include "host/android/PluginScreen.h"
#include "host/android/TextView.h"
#include "plugin/10025/android/AndroidLeaveForm.h"

namespace plugin_10026 {

// The Android leave request detail: the read-only view of a request in approval, with its
// approval trail, comment area and the steps of the viewer's role, or the draft form of the
// viewer's own draft or recalled request (the application details' screen, AndroidApplicationDetail).
// The fields are the state of one opening, and start from their declared values.
class InitPlugin : public vm::android::PluginScreen {
public:
    vm::android::ColumnViewPtr doColumnView(vm::android::Activity* act, vm::android::JSONObject& json) override;

private:
    using TextViewPtr = vm::android::TextViewPtr;
    using EditTextPtr = vm::android::EditTextPtr;

    void buildReadOnlyView();
    void fillRecord(const vm::android::JSONObject& r);

    // The draft form (draftform.cpp): the new request form's values (plugin 10025's AndroidLeaveForm).
    void buildDraftForm();
    std::optional<std::string> formProblem() const;
    std::vector<vm::common::PostField> formFields(vm::common::approval::FormSendKind kind) const;

    vm::android::Activity* act_ = nullptr;
    vm::common::approval::AndroidApplicationDetail detail_;

    vm::android::ImageViewPtr portrait_;
    TextViewPtr name_, status_, type_, submitTime_, days_, begin_, end_, handover_, reason_;
    plugin_10025::AndroidLeaveForm form_;
};

}  // namespace plugin_10026
