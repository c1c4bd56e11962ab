#include "android/initplugin.h"
#include "common/PluginEntry.h"
#include "ios/VMKProgressOfApproveView.h"

namespace plugin_10007 {
VM_PLUGIN_ENTRY(VMKProgressOfApproveView, InitPlugin)
}
