/*
 * Names the iOS screen and the Android class for the plugin's entry.
 */
#include "android/initplugin.h"
#include "common/PluginEntry.h"
#include "ios/VMKNewVacationOfApproveView.h"

namespace plugin_10025 {
VM_PLUGIN_ENTRY(VMKNewVacationOfApproveView, InitPlugin)
}
