/*
 * Joins the iOS and Android schedule screens under one menu title.
 */
#include "android/initplugin.h"
#include "common/PluginEntry.h"
#include "ios/CompanyUserSchedule.h"

namespace plugin_10002 {
VM_MENU_PLUGIN_ENTRY(CompanyUserSchedule, InitPlugin, "日程安排")
}
