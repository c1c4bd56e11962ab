#include "android/initplugin.h"
#include "common/PluginEntry.h"
#include "ios/CompanyProjectOfApproveListView.h"

namespace plugin_10037 {
VM_PLUGIN_ENTRY(CompanyProjectOfApproveListView, InitPlugin)
}
