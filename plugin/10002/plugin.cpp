#include "android/initplugin.h"
#include "common/PluginEntry.h"
#include "ios/CompanyUserSchedule.h"

namespace plugin_10002 {
VM_PLUGIN_ENTRY(CompanyUserSchedule, InitPlugin)
}
