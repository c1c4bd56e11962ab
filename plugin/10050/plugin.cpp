/*
 * Hands the plugin's two editors to the entry macro, the iOS controller first and the Android one
 * second.
 */
#include "android/initplugin.h"
#include "common/PluginEntry.h"
#include "ios/VMKProjectEventEdit.h"

namespace plugin_10050 {
VM_PLUGIN_ENTRY(VMKProjectEventEdit, InitPlugin)
}
