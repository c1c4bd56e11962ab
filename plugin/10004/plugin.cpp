#include "android/initplugin.h"
#include "common/PluginEntry.h"
#include "ios/CompanyAttendanceRecord.h"

namespace plugin_10004 {
VM_PLUGIN_ENTRY(CompanyAttendanceRecord, InitPlugin)
}
