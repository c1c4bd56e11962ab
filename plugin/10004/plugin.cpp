/*
 * Hands the iOS list, the Android screen and the menu caption to the plugin entry.
 */
#include "android/initplugin.h"
#include "common/PluginEntry.h"
#include "ios/CompanyAttendanceRecord.h"

namespace plugin_10004 {
VM_MENU_PLUGIN_ENTRY(CompanyAttendanceRecord, InitPlugin, "考勤")
}
