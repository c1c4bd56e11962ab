/*
 * Wraps a plugin's picture and forwards toasts, both through the simulator's current services; a
 * missing picture gives null.
 */
#include "host/android/VMPlugin.h"

#include "host/sim/Services.h"

namespace vm::android {

DrawablePtr detail::pluginImageOf(int pluginId, const std::string& name) {
    auto image = sim::Services::current().pluginImage(pluginId, name);
    if (!image) return nullptr;
    auto d = std::make_shared<Drawable>();
    // The bounds start at the picture's full size with the corner at 0,0.
    d->image = image;
    d->right = image->width;
    d->bottom = image->height;
    return d;
}

void Toast::show(const std::string& text, bool longDuration) { sim::Services::current().toast(text, longDuration); }

}  // namespace vm::android
