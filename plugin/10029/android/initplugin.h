#pragma once

#include "common/android/FormSend.h"
#include "common/meeting/AndroidMinutesForm.h"
#include "host/android/PluginScreen.h"

namespace plugin_10029 {

// The new minutes form on Android: the ten rows of the minutes, "发布" (checked and confirmed)
// and "保存草稿" (only confirmed); the screen closes once its request went through, and keeps
// what the user entered after a failed or refused one.
class InitPlugin : public vm::android::PluginScreen {
public:
    vm::android::ColumnViewPtr doColumnView(vm::android::Activity* act, vm::android::JSONObject& json) override;
    void createFilter(vm::android::FunctionEmptyView& cv);
    // The date-time dialog of the time row.
    void getDateAndTime();

private:
    void onSendClick();
    void onSaveDraftsClick();
    void send(bool draft);

    vm::android::FunctionEmptyView* view_ = nullptr;
    vm::common::meeting::AndroidMinutesForm form_;
    vm::common::FormSend send_;
};

}  // namespace plugin_10029
