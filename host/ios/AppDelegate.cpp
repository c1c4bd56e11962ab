#include "host/ios/AppDelegate.h"

#include "host/sim/Host.h"

namespace vm::ios {

AppDelegate& AppDelegate::shared() {
    static AppDelegate app;
    return app;
}

void AppDelegate::requestLocationAddress() { ++sim::Host::current().location().iosRequests; }

void AppDelegate::getReverseGeocoder() { ++sim::Host::current().location().iosRequests; }

ImagePtr AppDelegate::getStaticMapImage() {
    auto& loc = sim::Host::current().location();
    if (loc.iosCurrent.is_null()) return nullptr;
    auto image = std::make_shared<ui::Image>();
    image->name = "staticmap";
    image->width = 200;
    image->height = 120;
    return image;
}

}  // namespace vm::ios
