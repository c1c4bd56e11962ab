#include "android/initplugin.h"
#include "common/PluginEntry.h"
#include "ios/CompanyOnBusinessOfApproveListView.h"

namespace plugin_10031 {
VM_PLUGIN_ENTRY(CompanyOnBusinessOfApproveListView, InitPlugin)
}
