#pragma once

#include <cstddef>
#include <cstdint>

// The fuzz targets: each takes one input, returns 0 when it was used and -1 when it is not of
// the target's form (such an input is not kept in the working corpus). A fault the sanitizers do
// not catch themselves (an unexpected exception) aborts, so that the fuzzer and the replay test
// both stop on it.
namespace vm::fuzz {

// One screen of the package fed a row list, category record, detail record and reply, then
// every reachable control tapped.
int screenInput(const std::uint8_t* data, std::size_t size);
// The package loader on the bytes of a package file.
int packageInput(const std::uint8_t* data, std::size_t size);
// The command-line host's scenario runner on a scenario text.
int scenarioInput(const std::uint8_t* data, std::size_t size);

}  // namespace vm::fuzz
