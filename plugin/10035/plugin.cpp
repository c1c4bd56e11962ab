/*
 * Names the iOS form and the Android screen as the plugin's entries.
 */
#include "android/initplugin.h"
#include "common/PluginEntry.h"
#include "ios/VMKNewProjectManagement.h"

namespace plugin_10035 {
VM_PLUGIN_ENTRY(VMKNewProjectManagement, InitPlugin)
}
