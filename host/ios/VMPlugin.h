#pragma once

#include <string>

#include "host/ios/Geometry.h"

// Defined once in every plugin module by its entry (common/PluginEntry.h): the module's id.
extern "C" int vm_this_plugin_id();

namespace vm::ios {

namespace detail {
ImagePtr pluginImageOf(int pluginId, const std::string& name);
std::string pluginUrl(const std::string& action, const std::string& query);
}  // namespace detail

// The plugin's window onto its own package folder and the request address. Compiled into
// each plugin module, so pluginImage serves that plugin's own images.
struct VMPlugin {
    static ImagePtr pluginImage(const std::string& name) { return detail::pluginImageOf(vm_this_plugin_id(), name); }
    static ImagePtr stretchableImage(const std::string& name, int leftCap, int topCap) {
        return ui::stretchable(pluginImage(name), leftCap, topCap);
    }
    // The address of an item request; the host adds the server and the login values.
    static std::string pluginUrl_params(const std::string& action, const std::string& query) {
        return detail::pluginUrl(action, query);
    }
};

}  // namespace vm::ios
