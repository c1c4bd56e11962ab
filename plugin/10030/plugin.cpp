/*
 * Registers the iOS meeting detail and the Android InitPlugin through one entry macro.
 */
#include "android/initplugin.h"
#include "common/PluginEntry.h"
#include "ios/VMKMineSendMeetingDetail.h"

namespace plugin_10030 {
VM_PLUGIN_ENTRY(VMKMineSendMeetingDetail, InitPlugin)
}
