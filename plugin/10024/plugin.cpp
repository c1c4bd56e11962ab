/*
 * Ties the iOS list view and the Android entry class to the menu text.
 */
#include "android/initplugin.h"
#include "common/PluginEntry.h"
#include "ios/CompanyVacationOfApproveListView.h"

namespace plugin_10024 {
VM_MENU_PLUGIN_ENTRY(CompanyVacationOfApproveListView, InitPlugin, "请假")
}
