/*
 * Registers the plugin's iOS detail screen together with its Android InitPlugin.
 */
#include "android/initplugin.h"
#include "common/PluginEntry.h"
#include "ios/CompanyServiceTraceDetailView.h"

namespace plugin_10052 {
VM_PLUGIN_ENTRY(CompanyServiceTraceDetailView, InitPlugin)
}
