// The command-line host's scenario runner on the input as a scenario text, run the way standard
// input is: a failed line is reported and the next one runs. The demo server's data is loaded,
// as the command-line host does.
#include <ostream>
#include <sstream>
#include <streambuf>
#include <string>

#include "fuzz/FuzzTargets.h"
#include "tools/plugin-host/DemoData.h"
#include "tools/plugin-host/ScenarioRunner.h"

namespace vm::fuzz {

namespace {

// Output nobody reads.
class NullBuffer : public std::streambuf {
protected:
    int overflow(int c) override { return traits_type::not_eof(c); }
    std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

}  // namespace

int scenarioInput(const std::uint8_t* data, std::size_t size) {
    static const std::vector<std::string> serverFiles = tool::demoServerFiles();
    harness::setTimeZone("CST-8");
    NullBuffer buffer;
    std::ostream out(&buffer);
    tool::ScenarioRunner runner(harness::defaultPackagePath(), serverFiles, out);
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    runner.runInteractive(in);
    return 0;
}

}  // namespace vm::fuzz
