#pragma once

#include <gtest/gtest.h>

#include "host/testing/Session.h"

namespace vm::harness {

// A session on the test package, in China Standard Time, at 2015-03-05 09:00.
inline Session frameSession(sim::Os os) {
    setTimeZone("CST-8");
    Session s(os, VM_TEST_PACKAGE);
    s.now("2015-03-05 09:00").user("1001", "张三");
    return s;
}

}  // namespace vm::harness
