// plugin-host [--package FILE] [SCENARIO | -]
//
// Runs a scenario file (no argument: the built-in demo; "-": commands typed on standard input)
// and prints, for each step, what the screen shows and every request sent.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <iterator>
#include <streambuf>
#include <string>

#include "host/ui/PrintedText.h"
#include "tools/plugin-host/DemoData.h"
#include "tools/plugin-host/ScenarioRunner.h"

#ifndef VM_DEFAULT_PACKAGE
#define VM_DEFAULT_PACKAGE "pluginpackage.zip"
#endif
#ifndef VM_DEMO_DIR
#define VM_DEMO_DIR "demo"
#endif

namespace {

// The text of a file as it is read: standard input as the scenario's lines come, read as they
// arrive, or a scenario file. A read that fails is kept, so that it is not taken for the end of
// the text.
class InputFile : public std::streambuf {
public:
    explicit InputFile(int fd) : fd_(fd) {}
    int error() const { return error_; }

protected:
    int_type underflow() override {
        ssize_t n = 0;
        do {
            n = ::read(fd_, buffer_, sizeof buffer_);
        } while (n < 0 && errno == EINTR);
        if (n <= 0) {
            if (n < 0) error_ = errno;
            return traits_type::eof();
        }
        setg(buffer_, buffer_, buffer_ + n);
        return traits_type::to_int_type(buffer_[0]);
    }

private:
    int fd_;
    char buffer_[4096];
    int error_ = 0;
};

// A run that fails as a whole (a wrong argument, input that cannot be read, output that cannot
// be written, a system that cannot load modules) says why in one line on standard error,
// "plugin-host: <what>", its controls escaped, and ends with status 2.
int failure(const std::string& what) {
    std::cerr << "plugin-host: " << vm::ui::escapeControls(what) << "\n";
    return 2;
}

// Runs the commands typed on standard input; `closed`: standard input was closed when the host
// started.
int runInput(vm::tool::ScenarioRunner& runner, bool closed) {
    if (closed) return failure("cannot read standard input (it is closed)");
    InputFile buffer(STDIN_FILENO);
    std::istream in(&buffer);
    in.tie(&std::cout);
    bool ok = runner.runInteractive(in);
    if (buffer.error())
        return failure(std::string("cannot read standard input (") + std::strerror(buffer.error()) + ")");
    return ok ? 0 : 1;
}

int run(int argc, char** argv, bool inputClosed) {
    std::string package = VM_DEFAULT_PACKAGE;
    std::string scenario;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--package" && i + 1 < argc) {
            package = argv[++i];
            if (package.empty()) return failure("an empty argument names no package file");
        } else if (a == "--help" || a == "-h") {
            std::cout << "usage: plugin-host [--package FILE] [SCENARIO | -]\n";
            return 0;
        } else if (a.empty()) {
            return failure("an empty argument names no scenario file");
        } else if (scenario.empty()) {
            scenario = a;
        } else {
            return failure("unexpected argument " + a);
        }
    }
    vm::tool::ScenarioRunner runner(package, vm::tool::demoServerFiles(), std::cout);
    runner.setPictureFolder(VM_DEMO_DIR);
    if (scenario == "-") return runInput(runner, inputClosed);
    if (scenario.empty()) return runner.runDemo(vm::tool::demoScenarios()) ? 0 : 1;
    std::error_code ec;
    if (std::filesystem::is_directory(scenario, ec)) {
        runner.report(vm::tool::ScenarioError{0, scenario + " is a folder, not a scenario file"});
        return 1;
    }
    int fd = ::open(scenario.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return failure("cannot read " + scenario);
    InputFile file(fd);
    std::string text{std::istreambuf_iterator<char>(&file), std::istreambuf_iterator<char>()};
    ::close(fd);
    if (file.error()) return failure("cannot read " + scenario + " (" + std::strerror(file.error()) + ")");
    return runner.runText(text) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    // Checked first: a file the host opens would otherwise take the closed descriptor's number
    // and receive the output.
    if (::fcntl(STDOUT_FILENO, F_GETFD) == -1) return failure("cannot write the output (standard output is closed)");
    // Standard input too: that file would be read as the scenario typed on it.
    bool inputClosed = ::fcntl(STDIN_FILENO, F_GETFD) == -1;
    int status = 0;
    try {
        status = run(argc, argv, inputClosed);
    } catch (const vm::sim::UnsupportedSystem& e) {
        // What the host needs of the system is missing: no scenario can run.
        std::cout.flush();
        return failure(e.what());
    }
    // The runner stops at the first write that fails, so what it failed with is still in errno
    // (a failed stream writes no more), or is put there by this last flush.
    std::cout.flush();
    int error = errno;
    // Output that cannot be written is a failure of the run.
    if (!std::cout) {
        std::string why = error ? std::strerror(error) : "a write failed";
        return failure("cannot write the output (" + why + ")");
    }
    return status;
}
