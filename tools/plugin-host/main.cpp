// plugin-host [--package FILE] [SCENARIO | -]
//
// Runs a scenario file (no argument: the built-in demo; "-": commands typed on standard input)
// and prints, for each step, what the screen shows and every request sent.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "tools/plugin-host/DemoData.h"
#include "tools/plugin-host/ScenarioRunner.h"

#ifndef VM_DEFAULT_PACKAGE
#define VM_DEFAULT_PACKAGE "pluginpackage.zip"
#endif
#ifndef VM_DEMO_DIR
#define VM_DEMO_DIR "demo"
#endif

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
            std::cerr << "plugin-host: unexpected argument " << a << "\n";
            return 2;
        }
    }
    vm::tool::ScenarioRunner runner(package, vm::tool::demoServerFiles(), std::cout);
    runner.setPictureFolder(VM_DEMO_DIR);
    if (scenario == "-") return runner.runInteractive(std::cin) ? 0 : 1;
    std::string text;
    if (scenario.empty()) {
        text = vm::tool::demoScenario();
    } else {
        std::ifstream in(scenario, std::ios::binary);
        if (!in) {
            std::cerr << "plugin-host: cannot read " << scenario << "\n";
            return 2;
        }
        std::ostringstream buf;
        buf << in.rdbuf();
        text = buf.str();
    }
    return runner.runText(text) ? 0 : 1;
}
