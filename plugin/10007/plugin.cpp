/*
 * Hands the iOS hub class, the Android screen class and the menu text to the plugin entry macro.
 */
#include "android/initplugin.h"
#include "common/PluginEntry.h"
#include "ios/VMKProgressOfApproveView.h"

namespace plugin_10007 {
VM_MENU_PLUGIN_ENTRY(VMKProgressOfApproveView, InitPlugin, "通用审批")
}
