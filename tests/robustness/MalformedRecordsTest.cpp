// Every screen of the package, fed rows and records whose values have the wrong type (null, a
// text, a number, an array, an object, or rows that are no records at all), then every control
// the user can reach tapped once: nothing may crash, throw or trip the sanitizers.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <tuple>

#include "RobustnessSupport.h"
#include "host/testing/Explore.h"
#include "host/testing/Session.h"

using namespace vm;
using namespace vm::harness;
using namespace vm::harness::robustness;

namespace {

using Mutation = std::function<Json(const Json&)>;

// Replaces every value of a record, nested records included, by what `leaf` makes of it.
Json mapValues(const Json& value, const std::function<Json(const Json&)>& leaf, bool deep) {
    if (value.is_object()) {
        Json out = Json::object();
        for (auto& [k, v] : value.items()) out[k] = (deep && (v.is_object() || v.is_array())) ? mapValues(v, leaf, deep) : leaf(v);
        return out;
    }
    if (value.is_array() && deep) {
        Json out = Json::array();
        for (auto& v : value) out.push_back(mapValues(v, leaf, deep));
        return out;
    }
    return leaf(value);
}

struct Variant {
    std::string name;
    Mutation record;   // a record or a row
    bool rowsAreNoRecords = false;
};

const std::vector<Variant>& variants() {
    static const std::vector<Variant> v = {
        {"nulls", [](const Json& r) { return mapValues(r, [](const Json&) { return Json(nullptr); }, false); }},
        {"texts", [](const Json& r) { return mapValues(r, [](const Json&) { return Json("x,y,"); }, false); }},
        {"numbers", [](const Json& r) { return mapValues(r, [](const Json&) { return Json(-7); }, false); }},
        {"fractions", [](const Json& r) { return mapValues(r, [](const Json&) { return Json(1e300); }, false); }},
        {"arrays", [](const Json& r) { return mapValues(r, [](const Json&) { return Json::array({1, "a"}); }, false); }},
        {"objects", [](const Json& r) { return mapValues(r, [](const Json&) { return Json{{"a", 1}}; }, false); }},
        {"deepNulls", [](const Json& r) { return mapValues(r, [](const Json&) { return Json(nullptr); }, true); }},
        {"deepTexts", [](const Json& r) { return mapValues(r, [](const Json&) { return Json(""); }, true); }},
        {"empty", [](const Json&) { return Json::object(); }},
        {"noRecord", [](const Json&) { return Json::array({3}); }, true},
    };
    return v;
}

void explore(sim::Os os, const Target& t, const Variant& v) {
    SCOPED_TRACE(std::string(sim::osName(os)) + " " + std::to_string(t.plugin) + " " + t.column.dump() + " " + v.name);
    Session s = standardSession(os);
    serveDemoData(s, v.record, v.rowsAreNoRecords);
    try {
        s.open(t.plugin, t.column);
        exploreEverything(s);
    } catch (const HarnessError&) {
        // A step the screen does not offer: not a fault.
    } catch (const std::exception& e) {
        ADD_FAILURE() << "threw: " << e.what();
    }
    // A JSON null reads as the text "null" on Android; no screen posts that word back.
    bool nulls = v.name.find("null") != std::string::npos || v.name.find("Null") != std::string::npos;
    if (os == sim::Os::Android && nulls) {
        for (auto& r : s.requests())
            for (auto& [key, value] : r.fields) EXPECT_NE(value, "null") << r.action << " posts " << key;
    }
}

// The keys of a feature's rows and records in the demo data.
std::set<std::string> keysOf(const std::string& function) {
    std::set<std::string> keys;
    auto add = [&](const Json& r) {
        if (r.is_object())
            for (auto& [k, v] : r.items()) keys.insert(k);
    };
    for (auto& [fn, cat, rows] : demoData().rows)
        if (fn == function)
            for (auto& r : rows) add(r);
    for (auto& [fn, id, record] : demoData().records)
        if (fn == function) add(record);
    return keys;
}

// One key at a time with a value of the wrong kind, everything else as the demo has it.
std::vector<Variant> singleKeyVariants(const std::string& function) {
    std::vector<Variant> out;
    static const std::vector<std::pair<const char*, Json>> bad = {
        {"null", nullptr}, {"text", "x,,y"}, {"negative", -7}, {"array", Json::array({1})}, {"object", Json{{"a", 1}}}};
    for (auto& key : keysOf(function))
        for (auto& [kind, value] : bad) {
            Json v = value;
            std::string k = key;
            out.push_back(Variant{key + "=" + kind, [k, v](const Json& r) {
                                      if (!r.is_object() || !r.contains(k)) return r;
                                      Json copy = r;
                                      copy[k] = v;
                                      return copy;
                                  }});
        }
    return out;
}


// One test per front-end and target, so that the runs can be shared out between processes.
class MalformedRecords : public ::testing::TestWithParam<std::tuple<sim::Os, size_t>> {};

TEST_P(MalformedRecords, NoScreenCrashesOnThem) {
    const auto& [os, index] = GetParam();
    const Target& target = kTargets[index];
    const Variant asIs{"asIs", [](const Json& r) { return r; }};
    explore(os, target, asIs);
    for (auto& v : variants()) explore(os, target, v);
    for (auto& v : singleKeyVariants(target.function)) explore(os, target, v);
}

INSTANTIATE_TEST_SUITE_P(Screens, MalformedRecords,
                         ::testing::Combine(::testing::Values(sim::Os::Ios, sim::Os::Android),
                                            ::testing::Range<size_t>(0, kTargets.size())),
                         [](const auto& info) {
                             size_t index = std::get<1>(info.param);
                             return std::string(sim::osName(std::get<0>(info.param))) + "_" +
                                    std::to_string(kTargets[index].plugin) + "_" + std::to_string(index);
                         });

}  // namespace
