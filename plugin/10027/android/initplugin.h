#pragma once

#include "host/android/Module.h"

namespace plugin_10027 {

// One employee's attendance records on Android; the employee travels as the opening category.
class InitPlugin : public vm::android::Module {
public:
    vm::android::ColumnViewPtr doColumnView(vm::android::Activity* act, vm::android::JSONObject& json) override;
};

}  // namespace plugin_10027
