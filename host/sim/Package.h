#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "host/sim/PluginDescriptor.h"
#include "host/ui/Image.h"

namespace vm::sim {

// A package that cannot be used; the message names the entry at fault.
class PackageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The system lacks what loading modules needs, whatever the package holds: the process's own
// /proc (a module is opened by its memory file's path there) and memory files that may be
// executed. The message says so in one sentence, with what failed.
class UnsupportedSystem : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct LoadedPlugin {
    int id = 0;
    const PluginDescriptor* descriptor = nullptr;
    std::map<std::string, ui::ImagePtr> images;   // by file name
};

// pluginpackage.zip, read with libzip: one folder plugin/<id>/ per plugin holding module.so
// and images/. Every entry's name, kind and size are checked before anything is loaded, and
// its data (checksum included) as it is read, a module's ELF headers before the system's
// loader maps it; modules are loaded from memory, never written to a file.
class Package {
public:
    // Loads a package; a package already loaded by this process from the same unchanged file
    // is shared. Throws PackageError for a package that cannot be used, and UnsupportedSystem
    // where no module can be loaded. A load that fails keeps nothing of what it loaded, except
    // a module the system cannot unload; a package refused once its modules were loading is
    // refused again from memory while its file is unchanged, with the same message, unless what
    // failed was the system's (descriptors, memory, room for a module's memory file): then the
    // next load tries again.
    static std::shared_ptr<Package> load(const std::string& path);

    const std::string& path() const { return path_; }
    std::vector<int> pluginIds() const;
    const LoadedPlugin* plugin(int id) const;
    // The image of the plugin's own folder; null when the folder has no such file or the name
    // is not a plain file name.
    ui::ImagePtr image(int pluginId, const std::string& name) const;

private:
    std::string path_;
    std::map<int, LoadedPlugin> plugins_;
};

}  // namespace vm::sim
