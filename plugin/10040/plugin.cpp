/*
 * Registers the iOS and Android basic information screens for plugin 10040.
 */
#include "android/initplugin.h"
#include "common/PluginEntry.h"
#include "ios/VMKProjectManagementBasicInformation.h"

namespace plugin_10040 {
VM_PLUGIN_ENTRY(VMKProjectManagementBasicInformation, InitPlugin)
}
