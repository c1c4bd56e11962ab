/*
 * Names the iOS list view, Android plugin class and title of one menu entry.
 */
#include "android/initplugin.h"
#include "common/PluginEntry.h"
#include "ios/CompanyProjectOfApproveListView.h"

namespace plugin_10037 {
VM_MENU_PLUGIN_ENTRY(CompanyProjectOfApproveListView, InitPlugin, "项目申请")
}
