#include "host/sim/Package.h"

#include <dlfcn.h>
#include <elf.h>
#include <link.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <set>

// The ELF header of this very library, where the linker places it (GNU ld, gold and lld define
// the symbol): what a module must be built for.
extern "C" const ElfW(Ehdr) __ehdr_start __attribute__((visibility("hidden")));

namespace vm::sim {

bool isPluginId(int id) { return (id >= 10002 && id <= 10010) || (id >= 10024 && id <= 10053); }

namespace {

bool isPlainName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\\') == std::string::npos && name.find('\0') == std::string::npos;
}

bool hasImageSuffix(const std::string& name) {
    auto ends = [&](const char* s) {
        std::size_t n = std::strlen(s);
        return name.size() > n && name.compare(name.size() - n, n, s) == 0;
    };
    return ends(".png") || ends(".jpg") || ends(".jpeg");
}

struct Entry {
    std::string name;
    zip_uint64_t index = 0;
    bool directory = false;
};

struct Zip {
    zip_t* z = nullptr;
    ~Zip() {
        if (z) zip_discard(z);
    }
};

// No entry of a package comes near this (a module of the sanitizer build is about 10 MiB); a
// larger one is refused before it is read, so that a forged or inflated entry cannot exhaust
// the host's memory.
constexpr zip_uint64_t kMaxEntrySize = zip_uint64_t{256} << 20;

zip_uint64_t entrySize(zip_t* z, const Entry& e) {
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat_index(z, e.index, 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE))
        throw PackageError(e.name + ": cannot be read");
    if (st.size > kMaxEntrySize) throw PackageError(e.name + ": too large");
    return st.size;
}

std::string readEntry(zip_t* z, const Entry& e) {
    zip_uint64_t size = entrySize(z, e);
    zip_file_t* f = zip_fopen_index(z, e.index, 0);
    if (!f) throw PackageError(e.name + ": cannot be read");
    std::string data;
    data.resize(static_cast<std::size_t>(size));
    zip_int64_t got = data.empty() ? 0 : zip_fread(f, data.data(), data.size());
    // One read past the end: the data must end where the entry says, and libzip checks the
    // entry's checksum there, so a damaged module is never written or loaded.
    char extra = 0;
    zip_int64_t more = zip_fread(f, &extra, 1);
    zip_fclose(f);
    if (got < 0 || static_cast<zip_uint64_t>(got) != size || more != 0) throw PackageError(e.name + ": cannot be read");
    return data;
}

// Whether `count` items of `size` bytes from `offset` lie inside a file of `fileSize` bytes.
bool liesInside(std::uint64_t offset, std::uint64_t count, std::uint64_t size, std::uint64_t fileSize) {
    return offset <= fileSize && (size == 0 || count <= (fileSize - offset) / size);
}

// What is wrong with a module's bytes as the system's loader reads them, or null when nothing
// is. The loader maps a module's loadable segments from its file and reads them through that
// mapping: a segment whose bytes are not all in the file (a file cut short, as an interrupted
// copy or build leaves it) faults the process inside the loader (SIGBUS) instead of failing the
// load. So a module must be an ELF file of this library's class, byte order and machine whose
// program headers, every loadable segment's bytes and section headers lie inside it; the
// section headers come last in a linked module, so that a module cut anywhere is refused here.
const char* moduleFault(const std::string& data) {
    using Ehdr = ElfW(Ehdr);
    using Phdr = ElfW(Phdr);
    const std::uint64_t size = data.size();
    if (size < EI_NIDENT || data.compare(0, SELFMAG, ELFMAG) != 0) return "not an ELF file";
    if (static_cast<unsigned char>(data[EI_CLASS]) != __ehdr_start.e_ident[EI_CLASS] ||
        static_cast<unsigned char>(data[EI_DATA]) != __ehdr_start.e_ident[EI_DATA])
        return "an ELF file of another machine";
    if (size < sizeof(Ehdr)) return "cut short: its ELF header is not whole";
    Ehdr header;
    std::memcpy(&header, data.data(), sizeof header);
    if (header.e_machine != __ehdr_start.e_machine) return "an ELF file of another machine";
    if (header.e_phentsize != sizeof(Phdr)) return "program headers of another size";
    if (!liesInside(header.e_phoff, header.e_phnum, sizeof(Phdr), size))
        return "cut short: its program headers lie past its end";
    for (std::size_t i = 0; i < header.e_phnum; ++i) {
        Phdr segment;
        std::memcpy(&segment, data.data() + header.e_phoff + i * sizeof(Phdr), sizeof segment);
        if (segment.p_type == PT_LOAD && !liesInside(segment.p_offset, segment.p_filesz, 1, size))
            return "cut short: a loadable segment lies past its end";
    }
    if (header.e_shoff != 0 && !liesInside(header.e_shoff, header.e_shnum, header.e_shentsize, size))
        return "cut short: its section headers lie past its end";
    return nullptr;
}

// A descriptor that is closed when it goes, unless released.
struct OwnedFd {
    int fd = -1;
    OwnedFd() = default;
    OwnedFd(const OwnedFd&) = delete;
    OwnedFd& operator=(const OwnedFd&) = delete;
    ~OwnedFd() {
        if (fd >= 0) ::close(fd);
    }
};

// A load refused for want of what the system gives at this moment, not for what the package's
// bytes hold: a memory file that cannot be made or written (no descriptor, no memory, the limit
// of a file's size, no room), or a loader that finds no descriptor to open a module or no
// memory to map it (EMFILE, ENFILE, ENOMEM). It is told as the package's refusal is, but not
// remembered, so that the next load of the unchanged package tries again. Every other refusal
// (an entry, a module's ELF headers, the loader's verdict on them, the plugin entry, its ABI
// and id, an image) the bytes decide, and it is remembered.
class SystemFailure : public PackageError {
public:
    using PackageError::PackageError;
};

// Whether the loader failed for want of a descriptor or of memory. It does not leave the error
// number in errno, but ends its message with that number's text, as strerror gives it.
bool isWantOfResources(const std::string& loaderMessage) {
    for (int error : {EMFILE, ENFILE, ENOMEM}) {
        std::string text = std::string(": ") + std::strerror(error);
        if (loaderMessage.size() >= text.size() &&
            loaderMessage.compare(loaderMessage.size() - text.size(), text.size(), text) == 0)
            return true;
    }
    return false;
}

[[noreturn]] void unsupported(const std::string& what) {
    throw UnsupportedSystem("modules load from memory files, which need this process's /proc and memory files that "
                            "may be executed (" + what + ")");
}

// A module's bytes in an anonymous file of memory (memfd): the module is loaded from there, so
// the host writes no file, and no way of ending the process (a signal, SIGKILL, a crash) leaves
// one behind. The loader opens it, and the sanitizers' symbolizer reads it, by the path
// /proc/<pid>/fd/<n>: the symbolizer is a process of its own, in which /proc/self would name
// itself. Once its module is loaded, the file stays open for as long as the module may be:
// a report at the very end of the process (a leak) still names the module's frames, and the
// path never comes to name another file while the loader knows a module by it (it would hand
// out the module loaded first). Only the file of a module that never loaded, or that is
// verifiably gone again, is closed.
class ModuleFile {
public:
    ModuleFile(const std::string& data, const std::string& entry) {
        file_.fd = ::memfd_create("module.so", MFD_CLOEXEC);
        if (file_.fd < 0) {
            if (errno == ENOSYS || errno == EPERM || errno == EACCES)
                unsupported(std::string("no memory file: ") + std::strerror(errno));
            throw SystemFailure(entry + ": cannot be loaded into memory");
        }
        for (std::size_t done = 0; done < data.size();) {
            ssize_t n = ::write(file_.fd, data.data() + done, data.size() - done);
            if (n <= 0) throw SystemFailure(entry + ": cannot be loaded into memory");
            done += static_cast<std::size_t>(n);
        }
        path_ = "/proc/" + std::to_string(::getpid()) + "/fd/" + std::to_string(file_.fd);
        // The path must name this very file (without /proc, or with the /proc of another pid
        // namespace, it names nothing or another process's file), and the file must be one
        // that may be mapped as code.
        struct stat mine {}, named {};
        if (::fstat(file_.fd, &mine) != 0) unsupported(path_ + ": " + std::strerror(errno));
        if (::stat(path_.c_str(), &named) != 0) unsupported(path_ + ": " + std::strerror(errno));
        if (named.st_dev != mine.st_dev || named.st_ino != mine.st_ino) unsupported(path_ + ": names another file");
        void* code = ::mmap(nullptr, 1, PROT_READ | PROT_EXEC, MAP_PRIVATE, file_.fd, 0);
        if (code == MAP_FAILED && (errno == EPERM || errno == EACCES))
            unsupported(path_ + " cannot be mapped as code: " + std::strerror(errno));
        if (code != MAP_FAILED) ::munmap(code, 1);
    }

    const std::string& path() const { return path_; }
    // Its module may still be loaded: the file stays open for the life of the process.
    void keep() { file_.fd = -1; }

private:
    OwnedFd file_;
    std::string path_;
};

// A module of a load under way: its handle and its file.
struct LoadingModule {
    void* handle = nullptr;
    std::unique_ptr<ModuleFile> file;
};

// Unloads the modules of a load that failed, the last first. A module the system keeps loaded
// (one with symbols the dynamic loader makes unique, as GCC's C++ code has) keeps its file.
void unload(std::vector<LoadingModule>& modules) {
    for (auto it = modules.rbegin(); it != modules.rend(); ++it) {
        ::dlclose(it->handle);
        if (void* still = ::dlopen(it->file->path().c_str(), RTLD_NOW | RTLD_NOLOAD)) {
            ::dlclose(still);
            it->file->keep();
        }
    }
    ::dlerror();
    modules.clear();
}

std::mutex g_loadMutex;
// Packages stay loaded for the life of the process, like the modules they hold.
std::map<std::string, std::pair<std::string, std::shared_ptr<Package>>> g_loaded;  // path -> (stamp, package)
// Packages refused for what their bytes hold once their modules were loading, by path: while
// the file is unchanged it is refused from here with the same message, without loading its
// modules once more (a module the system keeps loaded would stay twice, and every load costs
// the time of loading them all).
std::map<std::string, std::pair<std::string, std::string>> g_refused;  // path -> (stamp, message)

std::string fileStamp(const std::string& path) {
    struct stat st;
    if (::stat(path.c_str(), &st) != 0) return {};
    return std::to_string(st.st_size) + ":" + std::to_string(st.st_mtim.tv_sec) + "." +
           std::to_string(st.st_mtim.tv_nsec) + ":" + std::to_string(st.st_ino);
}

}  // namespace

std::shared_ptr<Package> Package::load(const std::string& path) {
    std::lock_guard<std::mutex> lock(g_loadMutex);
    std::string stamp = fileStamp(path);
    if (stamp.empty()) throw PackageError(path + ": no such package");
    auto known = g_loaded.find(path);
    if (known != g_loaded.end() && known->second.first == stamp) {
        return known->second.second;
    }
    auto refused = g_refused.find(path);
    if (refused != g_refused.end() && refused->second.first == stamp) throw PackageError(refused->second.second);

    int err = 0;
    Zip zip;
    zip.z = zip_open(path.c_str(), ZIP_RDONLY, &err);
    if (!zip.z) throw PackageError(path + ": not a zip archive");

    // 1. Check every entry before anything is loaded.
    std::map<int, std::vector<Entry>> byPlugin;
    std::set<std::string> names;
    zip_int64_t count = zip_get_num_entries(zip.z, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* raw = zip_get_name(zip.z, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_RAW);
        std::string name = raw ? raw : "";
        auto refuse = [&](const std::string& why) { throw PackageError(name + ": " + why); };
        if (name.empty()) refuse("entry without a name");
        // Two entries of one name would leave it to the order of the archive which one counts.
        if (!names.insert(name).second) refuse("the entry is doubled (two entries of this name)");
        zip_uint8_t opsys = 0;
        zip_uint32_t attributes = 0;
        if (zip_file_get_external_attributes(zip.z, static_cast<zip_uint64_t>(i), 0, &opsys, &attributes) == 0 &&
            opsys == ZIP_OPSYS_UNIX) {
            unsigned mode = (attributes >> 16) & 0170000u;
            if (mode == 0120000u) refuse("links are not allowed in a package");
            if (mode != 0 && mode != 0100000u && mode != 0040000u) refuse("not a plain file or folder");
        }
        if (name[0] == '/' || name.find('\\') != std::string::npos) refuse("absolute or foreign path");
        bool directory = name.back() == '/';
        std::vector<std::string> parts;
        std::size_t start = 0;
        std::string trimmed = directory ? name.substr(0, name.size() - 1) : name;
        while (true) {
            std::size_t slash = trimmed.find('/', start);
            parts.push_back(trimmed.substr(start, slash == std::string::npos ? std::string::npos : slash - start));
            if (slash == std::string::npos) break;
            start = slash + 1;
        }
        for (auto& p : parts)
            if (!isPlainName(p)) refuse("path leaves its plugin folder");
        if (parts[0] != "plugin") refuse("entry outside plugin/");
        if (parts.size() == 1) continue;  // "plugin/"
        const std::string& idText = parts[1];
        bool digits = !idText.empty() && idText.size() <= 6 &&
                      idText.find_first_not_of("0123456789") == std::string::npos;
        int id = digits ? std::atoi(idText.c_str()) : 0;
        if (!digits || !isPluginId(id) || std::to_string(id) != idText) refuse("folder is not a plugin id");
        Entry e{name, static_cast<zip_uint64_t>(i), directory};
        if (!directory) entrySize(zip.z, e);
        if (parts.size() == 2) {
            if (!directory) refuse("a plugin id must be a folder");
        } else if (parts.size() == 3 && parts[2] == "module.so" && !directory) {
        } else if (parts.size() == 3 && parts[2] == "images" && directory) {
        } else if (parts.size() == 4 && parts[2] == "images" && !directory && hasImageSuffix(parts[3])) {
        } else {
            refuse("unexpected entry in a plugin folder");
        }
        byPlugin[id].push_back(e);
    }
    for (auto& [id, entries] : byPlugin) {
        bool module = false;
        for (auto& e : entries)
            if (e.name == "plugin/" + std::to_string(id) + "/module.so") module = true;
        if (!module) throw PackageError("plugin/" + std::to_string(id) + "/: the plugin has no module");
    }

    // 2. Load the modules from memory; read the images. A failure unloads what was loaded.
    auto pkg = std::shared_ptr<Package>(new Package());
    pkg->path_ = path;
    std::vector<LoadingModule> loading;
    loading.reserve(byPlugin.size());   // a module loaded is always noted
    try {
        for (auto& [id, entries] : byPlugin) {
            LoadedPlugin plugin;
            plugin.id = id;
            for (auto& e : entries) {
                if (e.directory) continue;
                std::string data = readEntry(zip.z, e);
                if (e.name.size() > 9 && e.name.compare(e.name.size() - 9, 9, "module.so") == 0) {
                    if (const char* fault = moduleFault(data))
                        throw PackageError(e.name + ": broken module (" + fault + ")");
                    auto file = std::make_unique<ModuleFile>(data, e.name);
                    void* handle = dlopen(file->path().c_str(), RTLD_NOW | RTLD_LOCAL);
                    if (!handle) {
                        // The bytes passed the check above: the loader's verdict is theirs,
                        // unless it found no descriptor or memory.
                        std::string said = dlerror();
                        std::string message = e.name + ": broken module (" + said + ")";
                        if (isWantOfResources(said)) throw SystemFailure(message);
                        throw PackageError(message);
                    }
                    loading.push_back(LoadingModule{handle, std::move(file)});
                    auto describe = reinterpret_cast<vm_plugin_describe_fn>(dlsym(handle, VM_PLUGIN_ENTRY_SYMBOL));
                    const PluginDescriptor* d = describe ? describe() : nullptr;
                    if (!d) throw PackageError(e.name + ": broken module (no plugin entry)");
                    if (d->abi != kPluginAbi) throw PackageError(e.name + ": broken module (built for another host)");
                    if (d->pluginId != id) throw PackageError(e.name + ": broken module (it describes plugin " +
                                                              std::to_string(d->pluginId) + ")");
                    if (!d->createIosEntry || !d->createAndroidModule)
                        throw PackageError(e.name + ": broken module (missing front-end)");
                    plugin.descriptor = d;
                } else {
                    auto image = std::make_shared<ui::Image>();
                    image->name = e.name.substr(e.name.rfind('/') + 1);
                    image->pluginId = id;
                    if (!ui::readImageSize(data, image->width, image->height))
                        throw PackageError(e.name + ": not a PNG or JPEG image");
                    plugin.images[image->name] = image;
                }
            }
            pkg->plugins_[id] = std::move(plugin);
        }
    } catch (const SystemFailure&) {
        unload(loading);
        throw;
    } catch (const PackageError& e) {
        // What the package's own bytes decide: refused again from memory while they stay.
        unload(loading);
        g_refused[path] = {stamp, e.what()};
        throw;
    } catch (...) {
        unload(loading);
        throw;
    }
    // Modules stay loaded for the life of the process: objects made by them may live until the
    // last host is gone.
    for (auto& m : loading) m.file->keep();
    g_refused.erase(path);
    g_loaded[path] = {stamp, pkg};
    return pkg;
}

std::vector<int> Package::pluginIds() const {
    std::vector<int> ids;
    for (auto& [id, p] : plugins_) ids.push_back(id);
    return ids;
}

const LoadedPlugin* Package::plugin(int id) const {
    auto it = plugins_.find(id);
    return it == plugins_.end() ? nullptr : &it->second;
}

ui::ImagePtr Package::image(int pluginId, const std::string& name) const {
    if (!isPlainName(name)) return nullptr;
    auto p = plugins_.find(pluginId);
    if (p == plugins_.end()) return nullptr;
    auto it = p->second.images.find(name);
    return it == p->second.images.end() ? nullptr : it->second;
}

}  // namespace vm::sim
