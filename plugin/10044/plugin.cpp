/*
 * Names the iOS controller and the Android screen that open this plugin.
 */
#include "android/initplugin.h"
#include "common/PluginEntry.h"
#include "ios/VMKTaskPlanDetail.h"

namespace plugin_10044 {
VM_PLUGIN_ENTRY(VMKTaskPlanDetail, InitPlugin)
}
