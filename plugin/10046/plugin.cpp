/*
 * Names the iOS editor and the Android screen as the plugin's two entries.
 */
#include "android/initplugin.h"
#include "common/PluginEntry.h"
#include "ios/VMKTaskPlanEdit.h"

namespace plugin_10046 {
VM_PLUGIN_ENTRY(VMKTaskPlanEdit, InitPlugin)
}
