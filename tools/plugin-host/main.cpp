// plugin-host [--package FILE] [SCENARIO | -]
//
// Runs a scenario file (no argument: the built-in demo; "-": commands typed on standard input)
// and prints, for each step, what the screen shows and every request sent.
#include <pthread.h>
#include <signal.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <thread>

#include "host/sim/Package.h"
#include "host/ui/Widget.h"
#include "tools/plugin-host/DemoData.h"
#include "tools/plugin-host/ScenarioRunner.h"

#ifndef VM_DEFAULT_PACKAGE
#define VM_DEFAULT_PACKAGE "pluginpackage.zip"
#endif
#ifndef VM_DEMO_DIR
#define VM_DEMO_DIR "demo"
#endif

namespace {

// SIGINT and SIGTERM end the host as they would, but not before the folder the package's
// modules were extracted into is gone. The two signals are blocked in every thread and taken
// by one thread of their own with sigwait, so the clean-up runs as ordinary code, not in a
// signal handler; the signal is then raised again with its default action. A signal that the
// host was started with ignored (a background job's SIGINT) stays ignored.
void endOnSignalsAfterCleanUp() {
    sigset_t signals;
    sigemptyset(&signals);
    for (int s : {SIGINT, SIGTERM}) {
        struct sigaction action {};
        if (sigaction(s, nullptr, &action) == 0 && action.sa_handler != SIG_IGN) sigaddset(&signals, s);
    }
    if (!sigismember(&signals, SIGINT) && !sigismember(&signals, SIGTERM)) return;
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    std::thread([signals] {
        int received = 0;
        if (sigwait(&signals, &received) != 0) return;
        vm::sim::Package::endAndRemoveCacheFolder();
        signal(received, SIG_DFL);
        sigset_t one;
        sigemptyset(&one);
        sigaddset(&one, received);
        pthread_sigmask(SIG_UNBLOCK, &one, nullptr);
        raise(received);
    }).detach();
}

}  // namespace

int main(int argc, char** argv) {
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
    endOnSignalsAfterCleanUp();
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
