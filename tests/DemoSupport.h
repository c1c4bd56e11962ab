#pragma once

#include <fstream>
#include <sstream>
#include <string>

#include "host/testing/Session.h"
#include "tools/plugin-host/DemoData.h"
#include "tools/plugin-host/ScenarioRunner.h"

namespace vm::harness {

struct DemoRun {
    bool ok = false;
    std::string out;
};

// Runs one scenario file of the built-in demo (a name under demo/) on the real package with the
// demo server's data, in China Standard Time, and returns what the command-line host printed.
inline DemoRun runDemoPart(const std::string& name) {
    setTimeZone("CST-8");
    std::ifstream file(std::string(VM_SOURCE_DIR) + "/demo/" + name);
    if (!file) return DemoRun{false, "no demo file " + name};
    std::stringstream text;
    text << file.rdbuf();
    std::ostringstream out;
    tool::ScenarioRunner runner(defaultPackagePath(), tool::demoServerFiles(), out);
    runner.setPictureFolder(std::string(VM_SOURCE_DIR) + "/demo");
    bool ok = runner.runText(text.str());
    return DemoRun{ok, out.str()};
}

}  // namespace vm::harness
