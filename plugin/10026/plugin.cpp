/*
 * Hands the plugin's iOS controller and Android screen to the entry macro.
 */
#include "android/initplugin.h"
#include "common/PluginEntry.h"
#include "ios/CompanyAskForVacationDetail.h"

namespace plugin_10026 {
VM_PLUGIN_ENTRY(CompanyAskForVacationDetail, InitPlugin)
}
