/*
 * Registers the project hub and InitPlugin as the plugin's entry.
 */
#include "android/initplugin.h"
#include "common/PluginEntry.h"
#include "ios/VMKProjectManagementDetail.h"

namespace plugin_10036 {
VM_PLUGIN_ENTRY(VMKProjectManagementDetail, InitPlugin)
}
