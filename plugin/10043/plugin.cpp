/*
 * Registers the plugin's two entry classes, the iOS form and the Android InitPlugin.
 */
#include "android/initplugin.h"
#include "common/PluginEntry.h"
#include "ios/VMKNewTaskPlan.h"

namespace plugin_10043 {
VM_PLUGIN_ENTRY(VMKNewTaskPlan, InitPlugin)
}
