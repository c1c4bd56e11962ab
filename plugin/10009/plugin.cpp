/*
 * Binds the plugin's iOS controller and Android screen into one entry.
 */
#include "android/initplugin.h"
#include "common/PluginEntry.h"
#include "ios/VMKNewProgressOfApproveView.h"

namespace plugin_10009 {
VM_PLUGIN_ENTRY(VMKNewProgressOfApproveView, InitPlugin)
}
