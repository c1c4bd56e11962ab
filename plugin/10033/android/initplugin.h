#pragma once

#include "common/android/FormSend.h"
#include "host/android/PluginScreen.h"
#include "plugin/10033/android/AndroidTripForm.h"

namespace plugin_10033 {

// The new business trip request form on Android: the rows of the trip form, "提交申请" and
// "保存草稿" under them; it asks for a location fix that it does not use. The form closes once
// its request went through.
class InitPlugin : public vm::android::PluginScreen {
public:
    vm::android::ColumnViewPtr doColumnView(vm::android::Activity* act, vm::android::JSONObject& json) override;
    void createFilter(vm::android::FunctionEmptyView& view);
    // The date-time dialog of the start and end rows, on the target noted before.
    void getDateAndTime() { form.getDateAndTime(); }

    AndroidTripForm form;

private:
    void onSendClick();
    void onSaveDraftsClick();
    void send(bool draft);

    vm::android::FunctionEmptyView* view_ = nullptr;
    vm::common::FormSend send_;
};

}  // namespace plugin_10033
