#pragma once

#include <string>
#include <vector>

namespace vm::tool {

// The demo server's JSON files (demo/server/*.json) and the built-in demo's scenarios
// (demo/*.scenario in name order), as the build embedded them.
std::vector<std::string> demoServerFiles();
std::vector<std::string> demoScenarios();

}  // namespace vm::tool
