/*
 * Registers the iOS and Android basic information editors for plugin 10041.
 */
#include "android/initplugin.h"
#include "common/PluginEntry.h"
#include "ios/VMKNewEditProjectManagementBasicInformation.h"

namespace plugin_10041 {
VM_PLUGIN_ENTRY(VMKNewEditProjectManagementBasicInformation, InitPlugin)
}
