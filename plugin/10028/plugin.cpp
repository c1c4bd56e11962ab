/*
 * Registers the iOS list screen and the Android InitPlugin as one menu entry.
 */
#include "android/initplugin.h"
#include "common/PluginEntry.h"
#include "ios/CompanyMeetingListView.h"

namespace plugin_10028 {
VM_MENU_PLUGIN_ENTRY(CompanyMeetingListView, InitPlugin, "会议纪要")
}
