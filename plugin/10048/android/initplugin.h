#pragma once

#include "host/android/PluginScreen.h"
#include "plugin/10048/android/AndroidEventForm.h"

namespace plugin_10048 {

// The new progress event on Android: the form's rows from now, no milestone and the signed-in
// user in charge; "发布" sends the event to the project it was opened for and closes.
class InitPlugin : public vm::android::PluginScreen {
public:
    vm::android::ColumnViewPtr doColumnView(vm::android::Activity* act, vm::android::JSONObject& json) override;

    AndroidEventForm form;
};

}  // namespace plugin_10048
