#pragma once

#include "host/android/PluginScreen.h"
#include "plugin/10048/android/AndroidEventForm.h"

namespace plugin_10050 {

// The progress event editor on Android: the new event's form filled from the loaded record;
// "发布" sends every field as an edit of the event, and the editor closes once it went through.
class InitPlugin : public vm::android::PluginScreen {
public:
    vm::android::ColumnViewPtr doColumnView(vm::android::Activity* act, vm::android::JSONObject& json) override;

    plugin_10048::AndroidEventForm form;

private:
    void showResult(vm::android::JSONObject& r);
};

}  // namespace plugin_10050
