#pragma once

#include <memory>
#include <string>

namespace vm::android {

class Activity;
class ColumnView;
class CommandParam;
class Intent;

// What the Android host contract needs of the running host application beyond its services
// (sim::Services): opening and finishing activities, the member picker, the commands to a
// screen's filter, the picture chooser and location. The host application implements it (with
// the services).
class Platform {
public:
    static Platform& current();
    static Platform* currentOrNull();

    virtual void startFunctionActivity(Activity* from, int function, int pluginId, long long category,
                                       long long itemId) = 0;
    virtual void finishActivity(Activity* activity) = 0;
    // While doColumnView runs: the activity being built.
    virtual Activity* buildingActivity() const = 0;
    virtual bool isBuildingAndroidScreen() const = 0;
    virtual void startAndroidMemberPicker(Activity* caller, int function, int mode, const std::string& ticked) = 0;
    // A command to the activity's command filter; false when the screen is gone.
    virtual bool deliverCommand(Activity* target, int command, const CommandParam& p1, const Intent* p2) = 0;
    virtual void requestPicture(Activity* caller) = 0;
    virtual void requestAndroidLocation(ColumnView* view, std::weak_ptr<void> owner) = 0;
    // The coordinates of the last location fix.
    virtual double lastLatitude() const = 0;
    virtual double lastLongitude() const = 0;

protected:
    Platform() = default;
    virtual ~Platform() = default;
};

}  // namespace vm::android
