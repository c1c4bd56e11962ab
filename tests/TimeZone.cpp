// Every test program runs in China Standard Time, the zone the tests' moments are written in,
// also when a test is run alone or the tests are shuffled.
#include "host/testing/Session.h"

namespace {
struct ChinaStandardTime {
    ChinaStandardTime() { vm::harness::setTimeZone("CST-8"); }
};
__attribute__((init_priority(101))) const ChinaStandardTime kZone;
}  // namespace
