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
#include <fstream>
#include <iostream>
#include <sstream>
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

int run(int argc, char** argv) {
    std::string package = VM_DEFAULT_PACKAGE;
    std::string scenario;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--package" && i + 1 < argc) {
            package = argv[++i];
        } else if (a == "--help" || a == "-h") {
            std::cout << "usage: plugin-host [--package FILE] [SCENARIO | -]\n";
            return 0;
        } else if (scenario.empty()) {
            scenario = a;
        } else {
            std::cerr << "plugin-host: unexpected argument " << vm::ui::escapeControls(a) << "\n";
            return 2;
        }
    }
    vm::tool::ScenarioRunner runner(package, vm::tool::demoServerFiles(), std::cout);
    runner.setPictureFolder(VM_DEMO_DIR);
    if (scenario == "-") return runner.runInteractive(std::cin) ? 0 : 1;
    if (scenario.empty()) return runner.runDemo(vm::tool::demoScenarios()) ? 0 : 1;
    std::error_code ec;
    if (std::filesystem::is_directory(scenario, ec)) {
        runner.report(vm::tool::ScenarioError{0, scenario + " is a folder, not a scenario file"});
        return 1;
    }
    std::ifstream in(scenario, std::ios::binary);
    if (!in) {
        std::cerr << "plugin-host: cannot read " << vm::ui::escapeControls(scenario) << "\n";
        return 2;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return runner.runText(text.str()) ? 0 : 1;
}

// Output that cannot be written is a failure of the run, told on standard error in one line.
int cannotWrite(const std::string& why) {
    std::cerr << "plugin-host: cannot write the output (" << why << ")\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    // Checked first: a file the host opens would otherwise take the closed descriptor's number
    // and receive the output.
    if (::fcntl(STDOUT_FILENO, F_GETFD) == -1) return cannotWrite("standard output is closed");
    int status = 0;
    try {
        status = run(argc, argv);
    } catch (const vm::sim::UnsupportedSystem& e) {
        // What the host needs of the system is missing: no scenario can run.
        std::cout.flush();
        std::cerr << "plugin-host: " << vm::ui::escapeControls(e.what()) << "\n";
        return 2;
    }
    // The runner stops at the first write that fails, so what it failed with is still in errno
    // (a failed stream writes no more), or is put there by this last flush.
    std::cout.flush();
    int error = errno;
    if (!std::cout) return cannotWrite(error ? std::strerror(error) : "a write failed");
    return status;
}
