#pragma once

#include "host/android/PluginScreen.h"

namespace plugin_10027 {

// One employee's attendance records on Android; the employee travels as the opening category.
class InitPlugin : public vm::android::PluginScreen {
public:
    vm::android::ColumnViewPtr doColumnView(vm::android::Activity* act, vm::android::JSONObject& json) override;
};

}  // namespace plugin_10027
