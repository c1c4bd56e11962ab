/*
 * Names the iOS controller and the Android screen that open the budget itemiser.
 */
#include "android/initplugin.h"
#include "common/PluginEntry.h"
#include "ios/VMKCompanyProjectBudgetDetail.h"

namespace plugin_10045 {
VM_PLUGIN_ENTRY(VMKCompanyProjectBudgetDetail, InitPlugin)
}
