#pragma once

#include "host/android/PluginScreen.h"

namespace plugin_10007 {

// The general application hub on Android ("流程审批"): three entries, each opening the
// application list of one list tab when the finger is lifted from it.
class InitPlugin : public vm::android::PluginScreen {
public:
    vm::android::ColumnViewPtr doColumnView(vm::android::Activity* act, vm::android::JSONObject& json) override;
};

}  // namespace plugin_10007
