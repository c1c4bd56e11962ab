/*
 * Hands the plugin's iOS controller and Android screen to the entry macro.
 */
#include "android/initplugin.h"
#include "common/PluginEntry.h"
#include "ios/PNRAttendEmployeeList.h"

namespace plugin_10027 {
VM_PLUGIN_ENTRY(PNRAttendEmployeeList, InitPlugin)
}
