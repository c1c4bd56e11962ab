#pragma once

#include <gtest/gtest.h>

#include "host/testing/Session.h"

namespace vm::harness {

// 2015-03-04 14:30 in China Standard Time.
constexpr long long kMarch4At1430 = 1425450600;

}  // namespace vm::harness
