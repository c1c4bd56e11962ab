// Every screen of the package, fed rows and records whose values have the wrong type (null, a
// text, a number, an array, an object, or rows that are no records at all), then every control
// the user can reach tapped once: nothing may crash, throw or trip the sanitizers.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <tuple>

#include "host/testing/Explore.h"
#include "host/testing/Session.h"
#include "tools/plugin-host/DemoData.h"

using namespace vm;
using namespace vm::harness;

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

struct DemoData {
    std::vector<std::tuple<std::string, long long, Json>> rows, records, counts;
};

const DemoData& demoData() {
    static const DemoData d = [] {
        DemoData out;
        for (auto& text : tool::demoServerFiles()) {
            Json j = parseJson(text);
            for (const char* kind : {"rows", "records", "counts"}) {
                if (!j.contains(kind)) continue;
                for (auto& e : j[kind]) {
                    std::string fn = e.value("function", "");
                    if (std::string(kind) == "rows") out.rows.emplace_back(fn, e.value("category", 0LL), e["rows"]);
                    else if (std::string(kind) == "records") out.records.emplace_back(fn, e.value("itemid", 0LL), e["record"]);
                    else out.counts.emplace_back(fn, e.value("category", 0LL), e["counts"]);
                }
            }
        }
        return out;
    }();
    return d;
}

void serveMutated(Session& s, const Variant& v) {
    for (auto& [fn, cat, rows] : demoData().rows) {
        Json mutated = Json::array();
        if (v.rowsAreNoRecords) mutated = Json::array({1, "x", nullptr, Json::array()});
        else
            for (auto& r : rows) mutated.push_back(v.record(r));
        s.rows(fn, cat, mutated);
    }
    for (auto& [fn, id, record] : demoData().records) s.record(fn, id, v.record(record));
    for (auto& [fn, cat, counts] : demoData().counts) s.counts(fn, cat, v.record(counts));
}

struct Target {
    int plugin;
    Json column;
    const char* function;
};

void explore(sim::Os os, const Target& t, const Variant& v) {
    SCOPED_TRACE(std::string(sim::osName(os)) + " " + std::to_string(t.plugin) + " " + t.column.dump() + " " + v.name);
    Session s = standardSession(os);
    serveMutated(s, v);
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

const std::vector<Target> kTargets = {
    {10002, Json::object(), "companyuserschedule"},
    {10003, {{"contentId", 102}}, "companyuserschedule"},
    {10003, {{"category", 1}, {"contentId", 1425517200}, {"currentTime", 1425517200}}, "companyuserschedule"},
    {10024, Json::object(), "companyleaveapply"},
    {10025, Json::object(), "companyleaveapply"},
    {10025, {{"contentId", 301}}, "companyleaveapply"},
    {10026, {{"contentId", 301}, {"pcatid", 1}, {"category", 1}}, "companyleaveapply"},
    {10026, {{"contentId", 302}, {"pcatid", 0}, {"category", 0}}, "companyleaveapply"},
    {10026, {{"contentId", 303}, {"pcatid", 0}, {"category", 0}}, "companyleaveapply"},
    {10026, {{"contentId", 304}, {"pcatid", 1}, {"category", 1}}, "companyleaveapply"},
    {10032, {{"contentId", 7201}, {"pcatid", 1}, {"category", 1}}, "companybusiness"},
    {10032, {{"contentId", 7202}, {"pcatid", 0}, {"category", 0}}, "companybusiness"},
    {10032, {{"contentId", 7203}, {"pcatid", 0}, {"category", 0}}, "companybusiness"},
    {10032, {{"contentId", 7204}, {"pcatid", 0}, {"category", 0}}, "companybusiness"},
    {10032, {{"contentId", 7205}, {"pcatid", 1}, {"category", 1}}, "companybusiness"},
    {10004, Json::object(), "companyattendancerecord"},
    {10005, {{"contentId", 11}}, "companyattendancerecord"},
    {10006, {{"contentId", 1}}, "companyattendancerecord"},
    {10027, {{"category", 11}, {"userid", 11}, {"type", "someone"}}, "companyattendancerecord"},
    {10007, Json::object(), "companyapply"},
    {10008, {{"category", 0}}, "companyapply"},
    {10008, {{"category", 1}}, "companyapply"},
    {10008, {{"category", 2}}, "companyapply"},
    {10009, Json::object(), "companyapply"},
    {10010, {{"contentId", 5011}}, "companyapply"},
    {10010, {{"contentId", 5012}}, "companyapply"},
    {10010, {{"contentId", 5022}}, "companyapply"},
    {10028, Json::object(), "companymeeting"},
    {10029, Json::object(), "companymeeting"},
    {10030, {{"contentId", 6002}, {"pcatid", 0}, {"category", 0}}, "companymeeting"},
    {10030, {{"contentId", 6011}, {"pcatid", 1}, {"category", 1}}, "companymeeting"},
    {10034, Json::object(), "companyevent"},
    {10035, Json::object(), "companyevent"},
    {10036, {{"contentId", 8001}, {"pcatid", 0}, {"category", 0}}, "companyevent"},
    {10036, {{"contentId", 8003}, {"pcatid", 1}, {"category", 1}}, "companyevent"},
    {10040, {{"contentId", 8001}}, "companyevent"},
    {10041, {{"contentId", 8001}}, "companyevent"},
    {10031, Json::object(), "companybusiness"},
    {10033, Json::object(), "companybusiness"},
    {10033, {{"contentId", 7003}}, "companybusiness"},
    {10037, Json::object(), "companyeventapply"},
    {10038, {{"contentId", 8501}, {"pcatid", 1}, {"category", 1}}, "companyeventapply"},
    {10038, {{"contentId", 8503}, {"pcatid", 0}, {"category", 0}}, "companyeventapply"},
    {10038, {{"contentId", 8504}, {"pcatid", 0}, {"category", 0}}, "companyeventapply"},
    {10038, {{"contentId", 8505}, {"pcatid", 1}, {"category", 1}}, "companyeventapply"},
    {10039, Json::object(), "companyeventapply"},
    {10039, {{"contentId", 8303}}, "companyeventapply"},
    {10045, Json::object(), "companyeventapply"},
    {10045, {{"budgetName", "租金~~"}, {"budgetPrice", "8~9~10~"}, {"budgetEvent", "~"}}, "companyeventapply"},
    {10045, {{"contentId", 8303}}, "companyeventapply"},
    {10042, {{"pcatid", 9001}, {"isEnd", 0}, {"category", 9001}}, "companyproject"},
    {10043, {{"pcatid", 9001}, {"category", 9001}}, "companyproject"},
    {10044, {{"contentId", 9011}, {"isEnd", 0}}, "companyproject"},
    {10044, {{"contentId", 9012}, {"isEnd", 0}}, "companyproject"},
    {10046, {{"contentId", 9011}}, "companyproject"},
    {10047, {{"pcatid", 9301}, {"isEnd", 0}, {"category", 9301}}, "companyevolve"},
    {10048, {{"pcatid", 9301}, {"category", 9301}}, "companyevolve"},
    {10049, {{"contentId", 9311}, {"isEnd", 0}}, "companyevolve"},
    {10049, {{"contentId", 9312}, {"isEnd", 1}}, "companyevolve"},
    {10050, {{"contentId", 9311}}, "companyevolve"},
    {10051, Json::object(), "companyservicetracker"},
    {10052, {{"contentId", 9601}, {"category", 1}}, "companyservicetracker"},
    {10052, {{"contentId", 9602}, {"category", 0}}, "companyservicetracker"},
    {10052, {{"contentId", 9603}, {"category", 0}}, "companyservicetracker"},
    {10052, {{"contentId", 9604}, {"category", 1}}, "companyservicetracker"},
    {10052, {{"contentId", 9605}, {"category", 1}}, "companyservicetracker"},
    {10052, {{"contentId", 9606}, {"category", 1}}, "companyservicetracker"},
    {10053, Json::object(), "companyservicetracker"},
};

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
