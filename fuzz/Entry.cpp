// The libFuzzer entry of one fuzz program; VM_FUZZ_TARGET names its target.
#include "fuzz/FuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return vm::fuzz::VM_FUZZ_TARGET(data, size);
}
