/*
 * Passes plugin image lookups and request addresses on to the current host services, keeping that
 * dependency out of the header.
 */
#include "host/ios/VMPlugin.h"

#include "host/sim/Services.h"

namespace vm::ios::detail {

ImagePtr pluginImageOf(int pluginId, const std::string& name) { return sim::Services::current().pluginImage(pluginId, name); }

std::string pluginUrl(const std::string& action, const std::string& query) {
    return sim::Services::current().itemUrl(action, query);
}

}  // namespace vm::ios::detail
