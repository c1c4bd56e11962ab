#pragma once

#include <string>
#include <vector>

namespace vm::tool {

// The demo server's JSON files (demo/server/*.json) and the built-in demo (demo/*.scenario in
// name order), as the build embedded them.
std::vector<std::string> demoServerFiles();
std::string demoScenario();

}  // namespace vm::tool
