#pragma once

#include <memory>
#include <string>

#include "host/sim/Json.h"

namespace vm::ios {

class VMViewController;
class FunctionDetailEmptyController;

// What the iOS host contract needs of the running host application beyond its services
// (sim::Services): the navigation stack and its modal screens, the picture chooser and the
// location fix. The host application implements it (with the services).
class Platform {
public:
    static Platform& current();

    // A screen opens a plugin's screen above it (the title the opener hands over).
    virtual void openFromIos(const Json& column, const std::string& title) = 0;
    virtual void closeIos(VMViewController* screen) = 0;
    virtual void popTopIos() = 0;
    virtual VMViewController* topIosController() const = 0;
    virtual void presentModal(VMViewController* presenter, const std::shared_ptr<VMViewController>& screen) = 0;
    virtual void dismissModal(VMViewController* caller) = 0;
    virtual void requestPicture(FunctionDetailEmptyController* caller) = 0;
    // The current location record (null while there is no fix), and a request for a new fix.
    virtual Json currentLocation() const = 0;
    virtual void requestLocationFix() = 0;

protected:
    Platform() = default;
    virtual ~Platform() = default;
};

}  // namespace vm::ios
