#pragma once

#include "host/android/Module.h"

namespace frame_list {

class InitPlugin : public vm::android::Module {
public:
    vm::android::ColumnViewPtr doColumnView(vm::android::Activity* act, vm::android::JSONObject& json) override;
    // A module-level value: it lives as long as the host keeps the module.
    int openings = 0;
    int holdersBuilt = 0;
};

}  // namespace frame_list
