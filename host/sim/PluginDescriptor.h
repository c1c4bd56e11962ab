#pragma once

namespace vm::ios {
class VMViewController;
}
namespace vm::android {
class Module;
}

namespace vm::sim {

// Raised whenever the layout of the descriptor or of the host types it names changes.
constexpr int kPluginAbi = 2;

// What a plugin module tells the host about itself: its id, its iOS entry class, a factory
// for its Android module and, for a plugin of the host menu, the menu's title of it (the
// title of its first screen on iOS; empty for the others). Every module exports one C
// function returning it.
struct PluginDescriptor {
    int abi;
    int pluginId;
    const char* iosEntryClass;
    ios::VMViewController* (*createIosEntry)();
    android::Module* (*createAndroidModule)();
    const char* menuTitle;
};

// 10002 to 10010 and 10024 to 10053.
bool isPluginId(int id);

}  // namespace vm::sim

extern "C" {
using vm_plugin_describe_fn = const vm::sim::PluginDescriptor* (*)();
}

#define VM_PLUGIN_ENTRY_SYMBOL "vm_plugin_describe"
