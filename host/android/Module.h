#pragma once

#include <memory>

#include "host/android/Activity.h"
#include "host/android/ColumnView.h"
#include "host/android/JSONObject.h"

namespace vm::android {

// What the host keeps of a plugin's Android front-end (its initplugin module) for the session:
// one object per plugin, made by the plugin's entry at its first opening and kept as long as
// the host lives, with the values the platform keeps at the module's top level between
// openings. The host calls doColumnView once per opening; the module builds that opening on a
// new PluginScreen, which the opening's activity keeps, and returns the screen's column view
// (common::ScreenModule).
class Module {
public:
    virtual ~Module() = default;
    virtual ColumnViewPtr doColumnView(Activity* act, JSONObject& json) = 0;
};

}  // namespace vm::android
