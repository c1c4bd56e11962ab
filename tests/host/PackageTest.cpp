#include <dlfcn.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <link.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>
#include <zip.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "host/sim/Host.h"
#include "host/sim/Package.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VM_ADDRESS_SANITIZER 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define VM_ADDRESS_SANITIZER 1
#endif
#ifdef VM_ADDRESS_SANITIZER
#include <sanitizer/common_interface_defs.h>
#endif

using namespace vm;
namespace fs = std::filesystem;

namespace {

const std::string kListModule = std::string(VM_MODULE_DIR) + "/testpackage/10008/module.so";
const std::string kDetailModule = std::string(VM_MODULE_DIR) + "/testpackage/10010/module.so";
const std::string kTraceFormModule = std::string(VM_MODULE_DIR) + "/pluginpackage/10053/module.so";

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The files this process has open.
std::size_t openFiles() {
    std::size_t n = 0;
    for (auto it = fs::directory_iterator("/proc/self/fd"); it != fs::directory_iterator(); ++it) ++n;
    return n;
}

// The file a loaded module was mapped from, as the loader and the symbolizer name it.
std::string moduleFileOf(const void* address) {
    Dl_info info{};
    return ::dladdr(address, &info) && info.dli_fname ? info.dli_fname : "";
}

struct Entry {
    std::string name;
    std::string data;           // empty with a trailing "/" name: a folder
    unsigned mode = 0100644;
    bool damaged = false;       // stored uncompressed, its last byte changed after the checksum
};

// Writes a zip of the entries into a fresh temporary folder and returns its path. An entry whose
// name an earlier one has is written under a stand-in name of the same length (libzip writes no
// two of one name), which is then changed back in the archive's bytes.
class ZipFixture : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("vmpkgtest-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string write(const std::vector<Entry>& entries) {
        std::string path = (dir_ / ("p" + std::to_string(++n_) + ".zip")).string();
        int err = 0;
        zip_t* z = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
        std::set<std::string> written;
        std::vector<std::pair<std::string, std::string>> standIns;   // (stand-in, name)
        for (auto e : entries) {
            if (!written.insert(e.name).second) {
                std::string standIn = e.name;
                standIn[0] = 'q';
                standIns.emplace_back(standIn, e.name);
                e.name = standIn;
            }
            zip_int64_t index;
            if (!e.name.empty() && e.name.back() == '/') {
                index = zip_dir_add(z, e.name.c_str(), 0);
            } else {
                char* copy = static_cast<char*>(malloc(e.data.size() + 1));
                memcpy(copy, e.data.data(), e.data.size());
                zip_source_t* src = zip_source_buffer(z, copy, e.data.size(), 1);
                index = zip_file_add(z, e.name.c_str(), src, ZIP_FL_OVERWRITE);
                if (e.damaged) zip_set_file_compression(z, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0);
            }
            zip_file_set_external_attributes(z, static_cast<zip_uint64_t>(index), 0, ZIP_OPSYS_UNIX, e.mode << 16);
        }
        zip_close(z);
        if (!standIns.empty()) {
            std::string bytes = readFile(path);
            for (auto& [standIn, name] : standIns)
                for (std::size_t at = bytes.find(standIn); at != std::string::npos; at = bytes.find(standIn, at))
                    bytes.replace(at, name.size(), name);
            std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
        }
        for (auto& e : entries) {
            if (!e.damaged) continue;
            std::string bytes = readFile(path);
            std::size_t at = bytes.find(e.data);
            bytes[at + e.data.size() - 1] ^= 0x5a;
            std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
        }
        return path;
    }

    std::string png() { return readFile(std::string(VM_SOURCE_DIR) + "/tests/frame_plugin/list/images/row.png"); }

    fs::path dir_;
    int n_ = 0;
};

TEST_F(ZipFixture, AGoodPackageLoadsItsModulesAndServesEachPluginItsOwnImages) {
    auto path = write({{"plugin/", ""},
                       {"plugin/10008/", ""},
                       {"plugin/10008/module.so", readFile(kListModule)},
                       {"plugin/10008/images/row.png", png()},
                       {"plugin/10010/module.so", readFile(kDetailModule)}});
    auto pkg = sim::Package::load(path);
    EXPECT_EQ(pkg->pluginIds(), (std::vector<int>{10008, 10010}));
    EXPECT_STREQ(pkg->plugin(10008)->descriptor->iosEntryClass, "FrameList");
    auto image = pkg->image(10008, "row.png");
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->width, 20);
    EXPECT_EQ(pkg->image(10010, "row.png"), nullptr);  // not its folder
    EXPECT_EQ(pkg->image(10008, "../10008/row.png"), nullptr);
    EXPECT_EQ(pkg->image(10008, ".."), nullptr);
    // Each module was loaded from a file of memory, named by this process's open file, and
    // written nowhere.
    for (int id : pkg->pluginIds()) {
        std::string file = moduleFileOf(reinterpret_cast<const void*>(pkg->plugin(id)->descriptor->createIosEntry));
        EXPECT_EQ(file.rfind("/proc/" + std::to_string(::getpid()) + "/fd/", 0), 0u) << file;
        std::error_code ec;
        EXPECT_EQ(fs::read_symlink(file, ec).string().rfind("/memfd:", 0), 0u) << file;
    }
}

struct Refusal {
    const char* name;
    std::vector<Entry> entries;
    const char* entryNamed;
};

class PackageRefusals : public ZipFixture, public ::testing::WithParamInterface<Refusal> {};

TEST_P(PackageRefusals, AreRefusedWithAnErrorNamingTheEntry) {
    std::vector<Entry> entries = GetParam().entries;
    for (auto& e : entries)
        if (e.data == "LIST") e.data = readFile(kListModule);
        else if (e.data == "DETAIL") e.data = readFile(kDetailModule);
        else if (e.data == "PNG") e.data = png();
    auto path = write(entries);
    try {
        sim::Package::load(path);
        FAIL() << "loaded";
    } catch (const sim::PackageError& e) {
        EXPECT_NE(std::string(e.what()).find(GetParam().entryNamed), std::string::npos) << e.what();
    }
    EXPECT_FALSE(fs::exists(dir_ / "evil.so"));
    EXPECT_FALSE(fs::exists(fs::temp_directory_path() / "evil.so"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PackageRefusals,
    ::testing::Values(
        Refusal{"dotdot", {{"plugin/10008/module.so", "LIST"}, {"plugin/10008/../../evil.so", "LIST"}}, "plugin/10008/../../evil.so"},
        Refusal{"absolute", {{"/plugin/10008/module.so", "LIST"}}, "/plugin/10008/module.so"},
        Refusal{"link", {{"plugin/10008/module.so", "/etc/passwd", 0120777}}, "plugin/10008/module.so"},
        Refusal{"notAnId", {{"plugin/abc/module.so", "LIST"}}, "plugin/abc/module.so"},
        Refusal{"idOutsideTheRange", {{"plugin/10020/module.so", "LIST"}}, "plugin/10020/module.so"},
        Refusal{"leadingZero", {{"plugin/010008/module.so", "LIST"}}, "plugin/010008/module.so"},
        Refusal{"outsidePlugin", {{"plugin/10008/module.so", "LIST"}, {"readme.txt", "hello"}}, "readme.txt"},
        Refusal{"unexpectedFile", {{"plugin/10008/module.so", "LIST"}, {"plugin/10008/notes.txt", "x"}}, "plugin/10008/notes.txt"},
        Refusal{"missingModule", {{"plugin/10008/images/row.png", "PNG"}}, "plugin/10008/"},
        Refusal{"brokenModule", {{"plugin/10008/module.so", "not a shared object"}}, "plugin/10008/module.so"},
        Refusal{"damagedModule", {{"plugin/10008/module.so", "LIST", 0100644, true}}, "plugin/10008/module.so"},
        Refusal{"anotherPluginsModule", {{"plugin/10009/module.so", "DETAIL"}}, "plugin/10009/module.so"},
        Refusal{"notAnImage", {{"plugin/10008/module.so", "LIST"}, {"plugin/10008/images/x.png", "text"}}, "plugin/10008/images/x.png"},
        Refusal{"doubledImage",
                {{"plugin/10008/module.so", "LIST"}, {"plugin/10008/images/row.png", "PNG"}, {"plugin/10008/images/row.png", "PNG"}},
                "plugin/10008/images/row.png: the entry is doubled"},
        Refusal{"doubledModule", {{"plugin/10008/module.so", "LIST"}, {"plugin/10008/module.so", "LIST"}},
                "plugin/10008/module.so: the entry is doubled"},
        Refusal{"doubledFolder", {{"plugin/10008/", ""}, {"plugin/10008/", ""}, {"plugin/10008/module.so", "LIST"}},
                "plugin/10008/: the entry is doubled"}),
    [](const auto& info) { return std::string(info.param.name); });

// A module cut short, as an interrupted copy or build leaves it in a sound zip, is refused as a
// broken module wherever it ends, before the system's loader maps it (a segment mapped past the
// end of its file would fault the process).
TEST_F(ZipFixture, AModuleCutShortIsABrokenModule) {
    const std::string module = readFile(kTraceFormModule);
    ElfW(Ehdr) header{};
    ASSERT_GT(module.size(), sizeof header);
    std::memcpy(&header, module.data(), sizeof header);
    struct Cut {
        const char* name;
        std::size_t length;
    } cuts[] = {
        {"a few bytes", 3},
        {"within the ELF header", sizeof header / 2},
        {"the ELF header alone", sizeof header},
        {"within the program headers", header.e_phoff + header.e_phnum / 2 * header.e_phentsize},
        {"6,000 bytes", 6000},
        {"one byte short of the whole", module.size() - 1},
    };
    for (auto& cut : cuts) {
        SCOPED_TRACE(cut.name);
        auto path = write({{"plugin/10053/module.so", module.substr(0, cut.length)}});
        try {
            sim::Package::load(path);
            ADD_FAILURE() << "loaded";
        } catch (const sim::PackageError& e) {
            EXPECT_EQ(std::string(e.what()).rfind("plugin/10053/module.so: broken module (", 0), 0u) << e.what();
        }
    }
}

// A load that fails keeps nothing: session after session on a package whose later module is
// broken, the host holds no more files open than after the first (at most the file of the sound
// module before it, where the system cannot unload that one), and the error names the broken
// entry every time.
TEST_F(ZipFixture, APackageRefusedAfterItsFirstModuleKeepsNothingOfItsLoad) {
    auto path = write({{"plugin/10008/module.so", readFile(kListModule)},
                       {"plugin/10010/module.so", "not a shared object"}});
    const std::size_t before = openFiles();
    std::size_t afterFirst = 0;
    for (int session = 0; session < 40; ++session) {
        SCOPED_TRACE(session);
        sim::Host host(sim::Os::Android);
        try {
            host.loadPackage(path);
            ADD_FAILURE() << "loaded";
        } catch (const sim::PackageError& e) {
            EXPECT_EQ(std::string(e.what()).rfind("plugin/10010/module.so: broken module (", 0), 0u) << e.what();
        }
        EXPECT_FALSE(host.hasPlugin(10008));
        if (session == 0) afterFirst = openFiles();
        EXPECT_EQ(openFiles(), afterFirst);
    }
    EXPECT_LE(afterFirst, before + 1);
}

// The number of the free descriptor that the n-th descriptor opened from now on (counted from 0)
// would take.
int freeDescriptor(int n) {
    std::vector<int> fds;
    for (int i = 0; i <= n; ++i) fds.push_back(::open("/dev/null", O_RDONLY | O_CLOEXEC));
    int number = fds.back();
    for (int fd : fds) ::close(fd);
    return number;
}

// A failure of the system at a module's load (a limit lowered for the time of one load) refuses
// that load, with the module's file closed, and is not remembered: the same unchanged package
// loads once the limit is back. The load opens the package first, then the module's file of
// memory, which the loader then opens by its path.
TEST_F(ZipFixture, ASystemFailureAtAModulesLoadIsNotRememberedAsThePackagesRefusal) {
    struct Case {
        const char* name;
        int resource;
        rlim_t (*limit)();
        const char* error;   // how the error starts
    } cases[] = {
        {"a file of memory past the limit of a file's size", RLIMIT_FSIZE, [] { return rlim_t{4096}; },
         "plugin/10008/module.so: cannot be loaded into memory"},
        {"no descriptor for the file of memory", RLIMIT_NOFILE, [] { return rlim_t(freeDescriptor(1)); },
         "plugin/10008/module.so: cannot be loaded into memory"},
        {"no descriptor for the loader to open it", RLIMIT_NOFILE, [] { return rlim_t(freeDescriptor(2)); },
         "plugin/10008/module.so: broken module ("},
    };
    struct sigaction ignore {}, was {};
    ignore.sa_handler = SIG_IGN;
    ::sigaction(SIGXFSZ, &ignore, &was);
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto path = write({{"plugin/10008/module.so", readFile(kListModule)}});
        const std::size_t before = openFiles();
        struct rlimit limit {};
        ::getrlimit(c.resource, &limit);
        struct rlimit lowered = limit;
        lowered.rlim_cur = c.limit();
        ::setrlimit(c.resource, &lowered);
        // Nothing is asked of the refusal before the limit is back: the sanitizers' checks need
        // descriptors of their own.
        std::exception_ptr refusal;
        try {
            sim::Package::load(path);
        } catch (...) {
            refusal = std::current_exception();
        }
        ::setrlimit(c.resource, &limit);
        std::string error;
        try {
            if (refusal) std::rethrow_exception(refusal);
        } catch (const sim::PackageError& e) {
            error = e.what();
        }
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
        EXPECT_EQ(openFiles(), before);
        try {
            EXPECT_TRUE(sim::Package::load(path)->plugin(10008));
        } catch (const sim::PackageError& e) {
            ADD_FAILURE() << "refused again: " << e.what();
        }
    }
    ::sigaction(SIGXFSZ, &was, nullptr);
}

TEST_F(ZipFixture, APackageWithoutPluginsLoads) {
    auto pkg = sim::Package::load(write({{"plugin/", ""}}));
    EXPECT_TRUE(pkg->pluginIds().empty());
}

TEST(Package, AMissingFileIsRefused) {
    EXPECT_THROW(sim::Package::load("/nonexistent/pluginpackage.zip"), sim::PackageError);
}

// A sanitizer's report names a plugin's frames by function and file: its symbolizer (a process
// of its own) reads the module from the file of memory it was loaded from.
TEST(Package, TheSanitizersNameAPluginsFrames) {
#ifndef VM_ADDRESS_SANITIZER
    GTEST_SKIP() << "not a sanitizer build";
#else
    auto pkg = sim::Package::load(VM_TEST_PACKAGE);
    // A frame's address is where its call returns to: the symbolizer looks one byte before it,
    // so the frame of a function's first instruction is given as the byte after.
    auto* code = reinterpret_cast<char*>(pkg->plugin(10010)->descriptor->createIosEntry);
    char frame[1024] = "";
    __sanitizer_symbolize_pc(code + 1, "%f %s", frame, sizeof frame);
    EXPECT_NE(std::string(frame).find("vmCreateIosEntry"), std::string::npos) << frame;
    EXPECT_NE(std::string(frame).find("tests/frame_plugin/detail/plugin.cpp"), std::string::npos) << frame;
#endif
}

TEST(Package, TheHostServesImagesThroughThePackage) {
    sim::Host host(sim::Os::Ios);
    host.loadPackage(VM_TEST_PACKAGE);
    EXPECT_TRUE(host.hasPlugin(10008));
    EXPECT_FALSE(host.hasPlugin(10002));
    EXPECT_EQ(host.iosEntryClass(10010), "FrameDetail");
    EXPECT_NE(host.pluginImage(10010, "back.png"), nullptr);
    EXPECT_EQ(host.pluginImage(10010, "missing.png"), nullptr);
}

TEST(Package, AnOpeningOfAPluginThePackageLacksIsToldWithItsColumnRecord) {
    for (sim::Os os : {sim::Os::Ios, sim::Os::Android}) {
        sim::Host host(os);
        host.loadPackage(VM_TEST_PACKAGE);
        if (os == sim::Os::Ios) host.openFromIos(Json{{"functionExt", 10032}, {"function", 0}, {"contentId", 7}}, "详情");
        else host.startFunctionActivity(nullptr, 0, 10032, 2, 7);
        std::string column = os == sim::Os::Ios ? R"("详情" {"contentId":7,"function":0,"functionExt":10032})"
                                                : R"("" {"category":2,"contentId":7,"function":0,"functionExt":10032})";
        EXPECT_EQ(host.events().lines(sim::Event::Kind::Open), (std::vector<std::string>{"open 10032 " + column}));
        EXPECT_EQ(host.events().lines(sim::Event::Kind::Info), (std::vector<std::string>{"info no plugin 10032"}));
        EXPECT_TRUE(host.screens().empty());
    }
}

}  // namespace
