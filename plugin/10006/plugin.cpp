/*
 * Joins the iOS form and the Android sign-in screen in one plugin entry.
 */
#include "android/initplugin.h"
#include "common/PluginEntry.h"
#include "ios/VacateDetail.h"

namespace plugin_10006 {
VM_PLUGIN_ENTRY(VacateDetail, InitPlugin)
}
