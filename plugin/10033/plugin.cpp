/*
 * Names the iOS form and the Android screen in one entry.
 */
#include "android/initplugin.h"
#include "common/PluginEntry.h"
#include "ios/VMKNewBusinessOfApproveView.h"

namespace plugin_10033 {
VM_PLUGIN_ENTRY(VMKNewBusinessOfApproveView, InitPlugin)
}
