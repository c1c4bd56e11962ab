/*
 * Names FrameList and InitPlugin as the screen classes of this plugin's entry.
 */
#include "android/initplugin.h"
#include "common/PluginEntry.h"
#include "ios/FrameList.h"

namespace frame_list {
VM_PLUGIN_ENTRY(FrameList, InitPlugin)
}
