// The package loader on the input as the bytes of a package file.
//
// The seeds hold the package's layout with stand-in bytes for the modules: a module is code, and
// a fuzzed one is never to be loaded. Since every entry's checksum is checked before it is
// written, fuzzed bytes cannot become a loadable module either.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <string>

#include "fuzz/FuzzTargets.h"
#include "host/sim/Package.h"

namespace vm::fuzz {

namespace {

// The one file every input is written to, in a folder of this process's own.
struct InputFile {
    std::string folder;
    std::string path;
    InputFile() {
        std::string base = std::filesystem::temp_directory_path().string() + "/vmfuzz-XXXXXX";
        if (!::mkdtemp(base.data())) {
            std::perror("mkdtemp");
            std::abort();
        }
        folder = base;
        path = folder + "/pluginpackage.zip";
    }
    ~InputFile() {
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
};

void writeInput(const std::string& path, const std::uint8_t* data, std::size_t size, long long serial) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) std::abort();
    for (std::size_t done = 0; done < size;) {
        ssize_t n = ::write(fd, data + done, size - done);
        if (n <= 0) std::abort();
        done += static_cast<std::size_t>(n);
    }
    // The loader knows a file again by its size and time stamp: every input gets a time of
    // its own, so that each one is read afresh.
    struct timespec times[2] = {{serial, 0}, {serial, 0}};
    if (::futimens(fd, times) != 0) std::abort();
    ::close(fd);
}

// The files this process has open: a module's file of memory stays open only once the module
// is loaded.
std::size_t openFiles() {
    std::error_code ec;
    std::size_t n = 0;
    std::filesystem::directory_iterator end;
    for (auto it = std::filesystem::directory_iterator("/proc/self/fd", ec); !ec && it != end; it.increment(ec)) ++n;
    return n;
}

}  // namespace

int packageInput(const std::uint8_t* data, std::size_t size) {
    static InputFile file;
    static long long serial = 0;
    writeInput(file.path, data, size, ++serial);
    std::size_t opened = openFiles();
    try {
        auto package = sim::Package::load(file.path);
        // No fuzzed module can load, so a package that loads has no plugins, and keeps no file
        // open.
        if (!package->pluginIds().empty()) {
            std::fprintf(stderr, "a package with a fuzzed module loaded\n");
            std::abort();
        }
        if (openFiles() != opened) {
            std::fprintf(stderr, "a package without plugins left a file open\n");
            std::abort();
        }
    } catch (const sim::PackageError& e) {
        // A package the host refuses, with a message naming the entry: what it should do, and
        // nothing of it stays open.
        if (openFiles() != opened) {
            std::fprintf(stderr, "a refused package left a file open (%s)\n", e.what());
            std::abort();
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "the loader threw: %s\n", e.what());
        std::abort();
    }
    return 0;
}

}  // namespace vm::fuzz
