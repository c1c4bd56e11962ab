/*
 * Joins the iOS list and the Android detail in one menu entry.
 */
#include "android/initplugin.h"
#include "common/PluginEntry.h"
#include "ios/CompanyServiceTraceListView.h"

namespace plugin_10051 {
VM_MENU_PLUGIN_ENTRY(CompanyServiceTraceListView, InitPlugin, "服务跟踪")
}
