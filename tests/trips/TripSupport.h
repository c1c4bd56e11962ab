#pragma once

#include <gtest/gtest.h>

#include "host/testing/Session.h"

namespace vm::harness {

inline constexpr const char* kTrip = "companybusiness";
// 2015-03-04 14:30 in China Standard Time, a Wednesday.
inline constexpr long long kMarch4At1430 = 1425450600;

}  // namespace vm::harness
