/*
 * Names the iOS editor and the Android InitPlugin as the plugin's entry classes.
 */
#include "android/initplugin.h"
#include "common/PluginEntry.h"
#include "ios/CompanyUserScheduleEdit.h"

namespace plugin_10003 {
VM_PLUGIN_ENTRY(CompanyUserScheduleEdit, InitPlugin)
}
