#pragma once

#include <concepts>
#include <memory>
#include <type_traits>

#include "host/android/Module.h"
#include "host/android/PluginScreen.h"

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

// The Android module of a plugin, as the host keeps it for the session (made by the plugin's
// entry, common/PluginEntry.h). Each opening builds its screen on a new Screen object (the
// plugin's InitPlugin, a PluginScreen), so that every value of the screen, the shared parts it
// holds included (forms, member strips, comment areas), starts from the starting value its
// class gives it. The values that a plugin keeps from one opening to the next are the Screen's
// ModuleValues, where it declares them: they live here, and each Screen is made with them
// (`explicit InitPlugin(ModuleValues& module)`).
//
// The Screen object belongs to the activity of its opening and goes with it: once the activity
// has finished and its callbacks have ended, nothing keeps the screen, its widgets or its record.
template <class Screen>
    requires std::derived_from<Screen, android::PluginScreen>
class ScreenModule final : public android::Module {
public:
    android::ColumnViewPtr doColumnView(android::Activity* act, android::JSONObject& json) override {
        std::shared_ptr<Screen> screen;
        if constexpr (kKeepsValues) screen = std::make_shared<Screen>(values_);
        else screen = std::make_shared<Screen>();
        act->keepScreen(screen);
        return screen->doColumnView(act, json);
    }

private:
    using Values = typename detail::ModuleValuesOf<Screen>::type;
    static constexpr bool kKeepsValues = !std::is_same_v<Values, detail::NoModuleValues>;

    [[no_unique_address]] Values values_;
};

}  // namespace vm::common
