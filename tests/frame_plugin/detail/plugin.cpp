/*
 * Names FrameDetail and InitPlugin as the screen classes of this plugin's entry.
 */
#include "android/initplugin.h"
#include "common/PluginEntry.h"
#include "ios/FrameDetail.h"

namespace frame_detail {
VM_PLUGIN_ENTRY(FrameDetail, InitPlugin)
}
