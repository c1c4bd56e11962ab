/*
 * Registers CompanyAskForBusinessDetail and InitPlugin as the entry of this plugin.
 */
#include "android/initplugin.h"
#include "common/PluginEntry.h"
#include "ios/CompanyAskForBusinessDetail.h"

namespace plugin_10032 {
VM_PLUGIN_ENTRY(CompanyAskForBusinessDetail, InitPlugin)
}
