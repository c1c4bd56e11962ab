/*
 * Registers the iOS application form and the Android InitPlugin for plugin 10039.
 */
#include "common/PluginEntry.h"
#include "plugin/10039/android/initplugin.h"
#include "plugin/10039/ios/VMKNewCompanyProjectOfApproveView.h"

namespace plugin_10039 {
VM_PLUGIN_ENTRY(VMKNewCompanyProjectOfApproveView, InitPlugin)
}
