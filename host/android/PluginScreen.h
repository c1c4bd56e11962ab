#pragma once

#include "host/android/Activity.h"
#include "host/android/ColumnView.h"
#include "host/android/JSONObject.h"

namespace vm::android {

// The Android screen of one opening of a plugin (its InitPlugin class): doColumnView builds the
// column view of the opening, once, on a new object. The object belongs to the activity that
// shows it (Activity::keepScreen) and goes with it; its fields are the state of that one
// screen, starting from the values their class gives them. What the platform keeps from one
// opening to the next is not the screen's: it lives with the plugin's Module.
class PluginScreen {
public:
    virtual ~PluginScreen() = default;
    virtual ColumnViewPtr doColumnView(Activity* act, JSONObject& json) = 0;
};

}  // namespace vm::android
