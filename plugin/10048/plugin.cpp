/*
 * Registers the iOS form and the Android screen as the plugin's entry.
 */
#include "android/initplugin.h"
#include "common/PluginEntry.h"
#include "ios/VMKNewProjectEvent.h"

namespace plugin_10048 {
VM_PLUGIN_ENTRY(VMKNewProjectEvent, InitPlugin)
}
