/*
 * Binds the iOS detail controller and the Android screen into one entry.
 */
#include "android/initplugin.h"
#include "common/PluginEntry.h"
#include "ios/CompanyProgressOfApproveDetail.h"

namespace plugin_10010 {
VM_PLUGIN_ENTRY(CompanyProgressOfApproveDetail, InitPlugin)
}
