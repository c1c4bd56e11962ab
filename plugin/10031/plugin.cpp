/*
 * Registers the iOS trip list and the Android InitPlugin through the menu entry macro.
 */
#include "android/initplugin.h"
#include "common/PluginEntry.h"
#include "ios/CompanyOnBusinessOfApproveListView.h"

namespace plugin_10031 {
VM_MENU_PLUGIN_ENTRY(CompanyOnBusinessOfApproveListView, InitPlugin, "出差")
}
