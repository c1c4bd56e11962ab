/*
 * Passes location requests on to the current platform and makes a placeholder map picture once a
 * location is known. Both request methods ask for the same fix.
 */
#include "host/ios/AppDelegate.h"

#include "host/ios/Platform.h"

namespace vm::ios {

AppDelegate& AppDelegate::shared() {
    static AppDelegate app;
    return app;
}

void AppDelegate::requestLocationAddress() { Platform::current().requestLocationFix(); }

void AppDelegate::getReverseGeocoder() { Platform::current().requestLocationFix(); }

ImagePtr AppDelegate::getStaticMapImage() {
    if (Platform::current().currentLocation().is_null()) return nullptr;
    // Each call makes a new image, 200 by 120.
    auto image = std::make_shared<ui::Image>();
    image->name = "staticmap";
    image->width = 200;
    image->height = 120;
    return image;
}

}  // namespace vm::ios
