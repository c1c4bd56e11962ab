#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/approval/AndroidApplicationDetail.h"
#include "host/android/PluginScreen.h"
#include "host/android/TextView.h"
#include "plugin/10033/android/AndroidTripForm.h"

namespace plugin_10032 {

// The Android business trip request detail: the detail panel (the request read-only, with its
// approval trail, comment area and the steps of the viewer's role) or the draft form of a
// draft or recalled request of the sent tab, which is also the re-apply form of the user's
// rejected request (the application details' screen, AndroidApplicationDetail). The fields are
// the state of one opening, and start from their declared values.
class InitPlugin : public vm::android::PluginScreen {
public:
    vm::android::ColumnViewPtr doColumnView(vm::android::Activity* act, vm::android::JSONObject& json) override;

private:
    using TextViewPtr = vm::android::TextViewPtr;

    void buildDetailPanel();
    void fillRecord(const vm::android::JSONObject& r);

    // The draft form: the new request form's rows and handlers (plugin 10033's AndroidTripForm),
    // filled from the stored request.
    void buildDraftForm();
    void fillDraftForm(const vm::android::JSONObject& r);
    std::vector<vm::common::PostField> formFields(vm::common::approval::FormSendKind kind) const;

    vm::android::Activity* act_ = nullptr;
    vm::common::approval::AndroidApplicationDetail detail_;
    // The item id as a number, as the draft's submission posts it.
    long long itemNumber_ = 0;

    vm::android::ImageViewPtr portrait_;
    TextViewPtr name_, status_, route_, submitTime_, travellers_, reason_, days_, start_, back_, prices_, work_;
    plugin_10033::AndroidTripForm form_;
};

}  // namespace plugin_10032
