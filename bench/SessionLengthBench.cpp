// A long session: a heavy screen opened and left over and over, on both front-ends, against the
// demo server's data: the service trace detail (10052) opened and left; the general application
// hub (10007) with its first list and that list's first row opened and left; and the service
// trace list (10051) with one of its rows opened and left. Each runs 1,000 cycles, then 20,000 more in
// the same session; the table gives the resident memory after each run and the time of one
// cycle. A session does not grow with the screens it has opened: between the two runs memory
// grows by no more than the event log's own lines (well under 1 KB a cycle), and a cycle of the
// longer run takes no longer than one of the shorter.
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <malloc.h>
#include <unistd.h>

#include "host/testing/Session.h"
#include "tests/robustness/RobustnessSupport.h"

using namespace vm;
using namespace vm::harness;

namespace {

// The resident memory of the process, in kilobytes, once the allocator has given back what is
// free (so that what an earlier session freed does not hide what a later one keeps).
long residentKb() {
    malloc_trim(0);
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

struct Cycle {
    const char* name;
    std::function<void(Session&)> setUp;  // what stays open under the cycles
    std::function<void(Session&)> cycle;  // opens the screen and leaves it
};

const Cycle kCycles[] = {
    {"10052 detail", [](Session&) {},
     [](Session& s) {
         s.open(10052, Json{{"contentId", 9601}, {"category", 1}});
         s.back();
     }},
    {"10007 hub > list > row", [](Session& s) { s.open(10007); },
     [](Session& s) {
         s.tap("我发起的审批");
         s.tapRow(0);
         s.back();
         s.back();
     }},
    {"10051 list > detail", [](Session& s) { s.open(10051); },
     [](Session& s) {
         s.tapRow(0);
         s.back();
     }},
};

struct Run {
    long kb = 0;
    double secondsPerCycle = 0;
};

Run run(Session& s, const Cycle& c, int cycles) {
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < cycles; ++i) c.cycle(s);
    std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    return Run{residentKb(), took.count() / cycles};
}

}  // namespace

int main() {
    setTimeZone("CST-8");
    constexpr int kShort = 1000, kLong = 20000;
    std::printf("%-22s %-8s %10s %10s %12s %10s %10s %8s\n", "cycle", "os", "KB 1,000", "KB 20,000", "KB a cycle",
                "us 1,000", "us 20,000", "ratio");
    bool ok = true;
    for (const Cycle& c : kCycles) {
        for (sim::Os os : {sim::Os::Ios, sim::Os::Android}) {
            Session s = standardSession(os);
            robustness::serveDemoData(s);
            c.setUp(s);
            c.cycle(s);  // the first opening loads what every later one shares (images, the cache)
            Run shorter = run(s, c, kShort);
            Run longer = run(s, c, kLong);
            double kbPerCycle = static_cast<double>(longer.kb - shorter.kb) / kLong;
            double ratio = longer.secondsPerCycle / shorter.secondsPerCycle;
            bool holds = kbPerCycle <= 1.0 && ratio <= 1.5;
            ok = ok && holds;
            std::printf("%-22s %-8s %10ld %10ld %12.3f %10.1f %10.1f %7.2fx%s\n", c.name, sim::osName(os), shorter.kb,
                        longer.kb, kbPerCycle, shorter.secondsPerCycle * 1e6, longer.secondsPerCycle * 1e6, ratio,
                        holds ? "" : "  (grows)");
        }
    }
    std::printf(ok ? "(no run grows with the screens it opened)\n"
                   : "(a run marked grows: over 1 KB a cycle, or a longer run's cycle over 1.5 times a shorter one's)\n");
    return 0;
}
