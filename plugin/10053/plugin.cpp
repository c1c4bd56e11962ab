/*
 * Names the plugin's two entry classes, one for each platform.
 */
#include "android/initplugin.h"
#include "common/PluginEntry.h"
#include "ios/newCompanyServiceTraceView.h"

namespace plugin_10053 {
VM_PLUGIN_ENTRY(newCompanyServiceTraceView, InitPlugin)
}
