#pragma once

#include "host/android/PluginScreen.h"

namespace frame_list {

class InitPlugin : public vm::android::PluginScreen {
public:
    // Kept by the module: it lives as long as the host keeps the module. The title's tag shows
    // it, counting this opening.
    struct ModuleValues {
        int openings = 0;
    };

    explicit InitPlugin(ModuleValues& module) : module_(module) {}
    vm::android::ColumnViewPtr doColumnView(vm::android::Activity* act, vm::android::JSONObject& json) override;

private:
    ModuleValues& module_;
};

}  // namespace frame_list
