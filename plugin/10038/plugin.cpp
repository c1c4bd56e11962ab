/*
 * Names the iOS detail screen and InitPlugin as the plugin's entry.
 */
#include "common/PluginEntry.h"
#include "plugin/10038/android/initplugin.h"
#include "plugin/10038/ios/CompanyProjectApplicationDetail.h"

namespace plugin_10038 {
VM_PLUGIN_ENTRY(CompanyProjectApplicationDetail, InitPlugin)
}
