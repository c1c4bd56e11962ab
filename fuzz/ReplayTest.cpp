// Every seed and every input a fuzzer once found a fault with, replayed through its target in
// the normal builds: each must run through without a crash, an exception or a sanitizer report.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz/FuzzTargets.h"

namespace fs = std::filesystem;

namespace {

struct Target {
    const char* name;   // the folder of its inputs under fuzz/seeds/ and fuzz/regressions/
    int (*run)(const std::uint8_t*, std::size_t);
};

std::vector<fs::path> inputsOf(const std::string& name) {
    std::vector<fs::path> out;
    for (const char* kind : {"seeds", "regressions"}) {
        fs::path dir = fs::path(VM_SOURCE_DIR) / "fuzz" / kind / name;
        if (!fs::is_directory(dir)) continue;
        for (auto& e : fs::directory_iterator(dir))
            if (e.is_regular_file()) out.push_back(e.path());
    }
    std::sort(out.begin(), out.end());
    return out;
}

class Replay : public ::testing::TestWithParam<Target> {};

TEST_P(Replay, EveryKeptInputRunsThrough) {
    auto inputs = inputsOf(GetParam().name);
    if (inputs.empty()) GTEST_SKIP() << "no kept inputs";
    for (auto& path : inputs) {
        // Said before the run: a crash ends the program before gtest could name the input.
        std::cerr << "replaying " << path.string() << "\n";
        std::ifstream in(path, std::ios::binary);
        std::string bytes(std::istreambuf_iterator<char>(in), {});
        GetParam().run(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    }
}

INSTANTIATE_TEST_SUITE_P(Targets, Replay,
                         ::testing::Values(Target{"screens", vm::fuzz::screenInput},
                                           Target{"package", vm::fuzz::packageInput},
                                           Target{"scenario", vm::fuzz::scenarioInput}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
