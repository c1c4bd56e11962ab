/*
 * Registers the iOS form and the Android InitPlugin as one plugin.
 */
#include "android/initplugin.h"
#include "common/PluginEntry.h"
#include "ios/VMKNewMeetingView.h"

namespace plugin_10029 {
VM_PLUGIN_ENTRY(VMKNewMeetingView, InitPlugin)
}
