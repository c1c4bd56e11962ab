/*
 * Joins the iOS and the Android record screen in one plugin entry.
 */
#include "android/initplugin.h"
#include "common/PluginEntry.h"
#include "ios/CompanyAttendanceRecordDetail.h"

namespace plugin_10005 {
VM_PLUGIN_ENTRY(CompanyAttendanceRecordDetail, InitPlugin)
}
