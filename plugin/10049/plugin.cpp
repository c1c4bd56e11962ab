/*
 * Hands the plugin's two screens to the entry macro, the iOS controller first and the Android one
 * second.
 */
#include "android/initplugin.h"
#include "common/PluginEntry.h"
#include "ios/VMKProjectEventDetail.h"

namespace plugin_10049 {
VM_PLUGIN_ENTRY(VMKProjectEventDetail, InitPlugin)
}
