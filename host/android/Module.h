#pragma once

#include <memory>

#include "host/android/Activity.h"
#include "host/android/ColumnView.h"
#include "host/android/JSONObject.h"

namespace vm::android {

// A plugin's Android front-end (its initplugin module): doColumnView builds the screen of one
// opening. The host keeps one object per plugin for as long as the host lives, and calls
// doColumnView once per opening; what the object keeps between openings are the module-level
// values.
class Module {
public:
    virtual ~Module() = default;
    virtual ColumnViewPtr doColumnView(Activity* act, JSONObject& json) = 0;
};

}  // namespace vm::android
