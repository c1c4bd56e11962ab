#pragma once

#include <memory>
#include <type_traits>
#include <vector>

#include "host/android/Module.h"

namespace vm::common {

namespace detail {
struct NoModuleValues {};
template <class Screen>
struct ModuleValuesOf {
    using type = NoModuleValues;
};
template <class Screen>
    requires requires { typename Screen::ModuleValues; }
struct ModuleValuesOf<Screen> {
    using type = typename Screen::ModuleValues;
};
}  // namespace detail

// The Android module object of a plugin, as the host keeps it while the module is loaded. Each
// opening builds its screen on a new Screen object (the plugin's InitPlugin), so that every value
// of the screen, the shared parts it holds included (forms, member strips, comment areas), starts
// from the starting value its class gives it. The values that a module keeps from one opening to
// the next are the Screen's ModuleValues, where it declares them: they live here, and each Screen
// is made with them (`explicit InitPlugin(ModuleValues& module)`).
//
// A screen's handlers name its Screen object, and the host keeps closed activities: each Screen
// object lives as long as the module.
template <class Screen>
class ScreenModule final : public android::Module {
public:
    android::ColumnViewPtr doColumnView(android::Activity* act, android::JSONObject& json) override {
        if constexpr (kKeepsValues) screens_.push_back(std::make_unique<Screen>(values_));
        else screens_.push_back(std::make_unique<Screen>());
        // The screen may open another of this module while it is built.
        Screen* screen = screens_.back().get();
        return screen->doColumnView(act, json);
    }

private:
    using Values = typename detail::ModuleValuesOf<Screen>::type;
    static constexpr bool kKeepsValues = !std::is_same_v<Values, detail::NoModuleValues>;

    [[no_unique_address]] Values values_;
    std::vector<std::unique_ptr<Screen>> screens_;
};

}  // namespace vm::common
