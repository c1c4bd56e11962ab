/*
 * Names this plugin's entry classes: the iOS controller and the Android screen.
 */
#include "android/initplugin.h"
#include "common/PluginEntry.h"
#include "ios/CompanyTaskPlanListView.h"

namespace plugin_10042 {
VM_PLUGIN_ENTRY(CompanyTaskPlanListView, InitPlugin)
}
