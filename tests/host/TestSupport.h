#pragma once

#include <gtest/gtest.h>

#include "host/testing/Session.h"

namespace vm::harness {

// A session on the test package, in China Standard Time, at 2015-03-05 09:00.
inline Session frameSession(sim::Os os) {
    return standardSession(os, VM_TEST_PACKAGE);
}

}  // namespace vm::harness
