/*
 * Hands the iOS list class and the Android screen class to the plugin entry macro.
 */
#include "android/initplugin.h"
#include "common/PluginEntry.h"
#include "ios/CompanyProgressOfApproveListView.h"

namespace plugin_10008 {
VM_PLUGIN_ENTRY(CompanyProgressOfApproveListView, InitPlugin)
}
