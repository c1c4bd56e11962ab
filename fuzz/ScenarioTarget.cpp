// The command-line host's scenario runner on the input as a scenario text, run the way standard
// input is: a failed line is reported and the next one runs. The demo server's data is loaded,
// as the command-line host does.
//
// The runner (with the demo server's files parsed) and the package are made once per process;
// each input starts on a fresh host and its host is gone when the input ends, as with a runner
// of its own.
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

struct Runner {
    NullBuffer buffer;
    std::ostream out{&buffer};
    tool::ScenarioRunner runner{harness::defaultPackagePath(), tool::demoServerFiles(), out};

    Runner() { harness::setTimeZone("CST-8"); }
};

}  // namespace

int scenarioInput(const std::uint8_t* data, std::size_t size) {
    static Runner process;
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    process.runner.runInteractive(in);
    process.runner.endSession();
    return 0;
}

}  // namespace vm::fuzz
