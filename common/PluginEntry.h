#pragma once

#include "common/android/ScreenModule.h"
#include "host/ios/VMViewController.h"
#include "host/sim/PluginDescriptor.h"

#ifndef VM_PLUGIN_ID
#error "a plugin module is built with VM_PLUGIN_ID set to its plugin id"
#endif

// The one exported entry of a plugin module: its id (the folder's), its iOS entry class and
// its Android screen class (a PluginScreen). Used once, in the plugin's plugin.cpp, inside the
// plugin's namespace: VM_PLUGIN_ENTRY for a plugin that other screens open,
// VM_MENU_PLUGIN_ENTRY with the menu's title for one of the host menu ("请假"). The host keeps
// the plugin's Android module (a ScreenModule) for the session, and the module builds each
// opening on a new AndroidScreenClass object.
#define VM_PLUGIN_ENTRY(IosEntryClass, AndroidScreenClass) VM_MENU_PLUGIN_ENTRY(IosEntryClass, AndroidScreenClass, "")

#define VM_MENU_PLUGIN_ENTRY(IosEntryClass, AndroidScreenClass, menuTitle)                             \
    static ::vm::ios::VMViewController* vmCreateIosEntry() { return new IosEntryClass(); }            \
    static ::vm::android::Module* vmCreateAndroidModule() {                                            \
        return new ::vm::common::ScreenModule<AndroidScreenClass>();                                   \
    }                                                                                                  \
    static const ::vm::sim::PluginDescriptor vmDescriptor{::vm::sim::kPluginAbi, VM_PLUGIN_ID,         \
                                                          #IosEntryClass, &vmCreateIosEntry,           \
                                                          &vmCreateAndroidModule, menuTitle};          \
    extern "C" __attribute__((visibility("default"))) const ::vm::sim::PluginDescriptor*              \
    vm_plugin_describe() {                                                                             \
        return &vmDescriptor;                                                                          \
    }                                                                                                  \
    extern "C" __attribute__((visibility("hidden"))) int vm_this_plugin_id() { return VM_PLUGIN_ID; }
