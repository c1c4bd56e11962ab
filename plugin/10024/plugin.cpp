#include "android/initplugin.h"
#include "common/PluginEntry.h"
#include "ios/CompanyVacationOfApproveListView.h"

namespace plugin_10024 {
VM_PLUGIN_ENTRY(CompanyVacationOfApproveListView, InitPlugin)
}
