#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/approval/AndroidApplicationDetail.h"
#include "host/android/PluginScreen.h"
#include "host/android/TextView.h"
#include "plugin/10039/android/AndroidProjectForm.h"

namespace plugin_10038 {

// The Android project application detail: the read-only page of an application with its
// approval trail, comment area and the steps of the viewer's tab, role and status, or the
// draft page of the viewer's own draft or recalled application opened from the sent tab, which
// also serves as the re-apply form of a refused one (the application details' screen,
// AndroidApplicationDetail). The fields are the state of one opening, and start from their
// declared values.
class InitPlugin : public vm::android::PluginScreen {
public:
    vm::android::ColumnViewPtr doColumnView(vm::android::Activity* act, vm::android::JSONObject& json) override;

    // The comment progress dialog (the comment area's).
    void getProgressBar() { detail_.comments().getProgressBar(); }
    // The date-time dialog of the draft page's start or end value tapped last.
    void getDateAndTime() { form_.getDateAndTime(); }

private:
    using TextViewPtr = vm::android::TextViewPtr;

    void buildReadOnlyPage();
    void fillRecord(const vm::android::JSONObject& r);

    // The draft page (draftform.cpp): the new application form's values (plugin 10039's
    // AndroidProjectForm) in the draft page's rows.
    void buildDraftPage();
    std::string budgetToSend() const;
    std::optional<std::string> formProblem(vm::common::approval::FormSendKind kind) const;
    std::vector<vm::common::PostField> formFields(vm::common::approval::FormSendKind kind) const;

    vm::android::Activity* act_ = nullptr;
    vm::common::approval::AndroidApplicationDetail detail_;

    vm::android::ImageViewPtr portrait_;
    TextViewPtr title_, status_, proposer_, submitTime_, start_, end_, address_, budget_, persons_, description_;
    plugin_10039::AndroidProjectForm form_;
};

}  // namespace plugin_10038
