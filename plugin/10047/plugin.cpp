/*
 * Names the iOS list and the Android list as the plugin's two entries.
 */
#include "android/initplugin.h"
#include "common/PluginEntry.h"
#include "ios/CompanyProjectTrackingListView.h"

namespace plugin_10047 {
VM_PLUGIN_ENTRY(CompanyProjectTrackingListView, InitPlugin)
}
