// 10,000 rows bound through a list on each front-end, against a baseline that only parses the
// same rows' JSON. Prints rows per second for each, the ratio of binding to parsing, and the
// widgets created while binding, which stay at one screenful's worth because rows are reused.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

#include "host/android/Activity.h"
#include "host/android/ColumnView.h"
#include "host/ios/FunctionListController.h"
#include "host/testing/Session.h"

using namespace vm;

namespace {

constexpr int kRows = 10000;

std::string rowsText() {
    Json rows = Json::array();
    for (int i = 1; i <= kRows; ++i)
        rows.push_back({{"id", i}, {"title", "第" + std::to_string(i) + "行"}, {"beginTime", 1425517500 + i * 60}});
    return rows.dump();
}

const std::string& text() {
    static const std::string t = rowsText();
    return t;
}

void BM_ParseRows(benchmark::State& state) {
    for (auto _ : state) {
        Json rows = parseJson(text());
        benchmark::DoNotOptimize(rows.size());
    }
    state.counters["rows/s"] = benchmark::Counter(static_cast<double>(kRows), benchmark::Counter::kIsIterationInvariantRate);
}

// One pass: load the rows (parsing their JSON as the server's reply) and scroll through all of
// them, a screenful at a time, so every row is bound once.
void bindAll(benchmark::State& state, sim::Os os) {
    long long widgets = 0;
    for (auto _ : state) {
        harness::Session s(os, VM_TEST_PACKAGE);
        s.host().settings().pageSize = 0;
        s.rows("framelist", 0, parseJson(text()));
        long long before = ui::Widget::createdCount();
        s.open(10008);
        if (os == sim::Os::Ios) {
            auto* list = dynamic_cast<ios::FunctionListController*>(s.host().topIosController());
            for (int row = 0; row < kRows; row += 8) list->scrollToRow(row);
            list->scrollToRow(kRows - 1);
            if (list->rowsBound() < kRows) state.SkipWithError("not every row was bound");
        } else {
            auto* view = dynamic_cast<android::FunctionListView*>(s.host().topActivity()->columnView().get());
            auto list = view->getListView();
            for (int row = 0; row < kRows; row += 10) list->scrollToRow(row);
            list->scrollToRow(kRows - 1);
            if (list->rowsBound() < kRows) state.SkipWithError("not every row was bound");
        }
        widgets = ui::Widget::createdCount() - before;
    }
    state.counters["rows/s"] = benchmark::Counter(static_cast<double>(kRows), benchmark::Counter::kIsIterationInvariantRate);
    state.counters["widgets"] = static_cast<double>(widgets);
}

void BM_BindIos(benchmark::State& state) { bindAll(state, sim::Os::Ios); }
void BM_BindAndroid(benchmark::State& state) { bindAll(state, sim::Os::Android); }

BENCHMARK(BM_ParseRows)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BindIos)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BindAndroid)->Unit(benchmark::kMillisecond);

// Collects the results so that the summary can set them side by side.
class Collector : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (auto& r : runs) {
            auto rate = r.counters.find("rows/s");
            if (rate != r.counters.end()) rows[r.benchmark_name()] = rate->second.value;
            auto w = r.counters.find("widgets");
            if (w != r.counters.end()) widgets[r.benchmark_name()] = w->second.value;
        }
    }
    std::map<std::string, double> rows, widgets;
};

}  // namespace

int main(int argc, char** argv) {
    harness::setTimeZone("CST-8");
    benchmark::Initialize(&argc, argv);
    Collector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    double parse = collector.rows["BM_ParseRows"];
    std::printf("\n%-28s %14s %12s %10s\n", "", "rows/s", "vs parsing", "widgets");
    for (const char* name : {"BM_ParseRows", "BM_BindIos", "BM_BindAndroid"}) {
        double r = collector.rows[name];
        std::printf("%-28s %14.0f %11.2fx %10.0f\n", name, r, parse > 0 ? r / parse : 0.0, collector.widgets[name]);
    }
    benchmark::Shutdown();
    return 0;
}
