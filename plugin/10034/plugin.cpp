/*
 * Enters both platforms' list screens under one menu title.
 */
#include "android/initplugin.h"
#include "common/PluginEntry.h"
#include "ios/CompanyProjectManagementListView.h"

namespace plugin_10034 {
VM_MENU_PLUGIN_ENTRY(CompanyProjectManagementListView, InitPlugin, "项目管理")
}
