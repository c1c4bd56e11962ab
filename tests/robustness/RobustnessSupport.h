/*
 * Parses the demo server's JSON files once, into three tables of rows, records and counts, and
 * feeds them to a test session, either as they are or altered by a callback. A test serves the
 * data first and then opens one of the screens in the target table, so that the screen's loads
 * find it. The parsed data is shared by every test in the process and is handed out read-only;
 * whoever alters a record works on a copy. The server function's name ties the parts together: it
 * keys the served data and is also kept with each target.
 */
#pragma once

// The screens of the package as the robustness tests open them, and the demo server's data that
// gives each screen its rows and records.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "host/testing/Session.h"
#include "tools/plugin-host/DemoData.h"

namespace vm::harness::robustness {

// Each entry is the function, a number and the JSON payload. The number is a category for rows and
// counts but an item id for records. Entries keep the order of the files, and repeated keys are
// not merged.
struct DemoData {
    std::vector<std::tuple<std::string, long long, Json>> rows, records, counts;
};

inline const DemoData& demoData() {
    // Built on the first call and kept until the program ends, so references into it stay valid
    // across tests.
    static const DemoData d = [] {
        DemoData out;
        for (auto& text : tool::demoServerFiles()) {
            Json j = parseJson(text);
            for (const char* kind : {"rows", "records", "counts"}) {
                // A file may hold just some of the three kinds.
                if (!j.contains(kind)) continue;
                for (auto& e : j[kind]) {
                    // An entry without a function gets an empty name, and further down one without
                    // a category or item id gets 0. The defaults there are 0LL so that the number
                    // is read as a long long.
                    std::string fn = e.value("function", "");
                    // `kind` is a char pointer, so it is made a string to compare text and not
                    // addresses. The payload's key is "rows" or "counts" as in the outer list, but
                    // the singular "record" for records.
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

// Serves the demo data, each row, record and count record as `change` makes it (as it is without
// one); rowsAreNoRecords serves rows that are no records at all in place of every list.
inline void serveDemoData(Session& s, const std::function<Json(const Json&)>& change = {}, bool rowsAreNoRecords = false) {
    // Calling an empty std::function throws, so the missing callback is tested here and the value
    // passed through unchanged.
    auto changed = [&](const Json& r) { return change ? change(r) : r; };
    for (auto& [fn, cat, rows] : demoData().rows) {
        // `change` sees one row at a time, never the list, so a list keeps its length and an empty
        // one stays empty.
        Json served = Json::array();
        // A number, a text, a null and an array: four rows for each list, however many the demo
        // has there, even none. `change` is not called for rows in this mode.
        if (rowsAreNoRecords) served = Json::array({1, "x", nullptr, Json::array()});
        else
            for (auto& r : rows) served.push_back(changed(r));
        s.rows(fn, cat, served);
    }
    // Records and counts go through `change` even when rowsAreNoRecords is set, so a caller that
    // wants those malformed too has to pass a callback that does it.
    for (auto& [fn, id, record] : demoData().records) s.record(fn, id, changed(record));
    for (auto& [fn, cat, counts] : demoData().counts) s.counts(fn, cat, changed(counts));
}

// The demo's record of the function and item, the keys given replaced or added.
inline Json demoRecord(const std::string& function, long long itemId, const Json& changes) {
    // A linear search in file order; the first entry with both the function and the id wins.
    for (auto& [fn, id, record] : demoData().records) {
        if (fn != function || id != itemId) continue;
        // A copy, because the demo data is shared: changing it in place would carry over into
        // later tests.
        Json r = record;
        // Replacement is by whole top-level value: a nested object in `changes` takes the place of
        // the old one and is not merged into it.
        for (auto& [k, v] : changes.items()) r[k] = v;
        return r;
    }
    // A FAIL or ASSERT returns without a value and can't be used in a function that returns one.
    // This marks the test failed and lets it run on with the changes as the whole record.
    ADD_FAILURE() << "no demo record " << function << " " << itemId;
    return changes;
}

// One screen: its plugin, the column record it is opened with, and its feature's server function.
struct Target {
    int plugin;
    Json column;
    // Points at a string literal of the table below, which lives as long as the program, so
    // copying a Target is fine.
    const char* function;
};

// One row of the table below, its column record as JSON text (as initializer lists of records,
// the table took the compiler some twenty seconds in each file that includes this header).
struct TargetText {
    // Only numbers and literal pointers, which is what lets the table be constexpr.
    int plugin;
    const char* column;
    const char* function;
};

// Every screen of the package, each detail with the demo records that reach its different
// controls.
inline const std::vector<Target> kTargets = [] {
    // Plugins repeat with different columns, so a plugin number does not identify an entry; its
    // position does. Tests take that position as their parameter and put it in their names, so
    // inserting or moving a row renames the tests after it.
    static constexpr TargetText texts[] = {
        {10002, R"({})", "companyuserschedule"},
        {10003, R"({"contentId": 102})", "companyuserschedule"},
        {10003, R"({"category": 1, "contentId": 1425517200, "currentTime": 1425517200})", "companyuserschedule"},
        {10024, R"({})", "companyleaveapply"},
        {10025, R"({})", "companyleaveapply"},
        {10025, R"({"contentId": 301})", "companyleaveapply"},
        {10026, R"({"contentId": 301, "pcatid": 1, "category": 1})", "companyleaveapply"},
        {10026, R"({"contentId": 302, "pcatid": 0, "category": 0})", "companyleaveapply"},
        {10026, R"({"contentId": 303, "pcatid": 0, "category": 0})", "companyleaveapply"},
        {10026, R"({"contentId": 304, "pcatid": 1, "category": 1})", "companyleaveapply"},
        {10032, R"({"contentId": 7201, "pcatid": 1, "category": 1})", "companybusiness"},
        {10032, R"({"contentId": 7202, "pcatid": 0, "category": 0})", "companybusiness"},
        {10032, R"({"contentId": 7203, "pcatid": 0, "category": 0})", "companybusiness"},
        {10032, R"({"contentId": 7204, "pcatid": 0, "category": 0})", "companybusiness"},
        {10032, R"({"contentId": 7205, "pcatid": 1, "category": 1})", "companybusiness"},
        {10004, R"({})", "companyattendancerecord"},
        {10005, R"({"contentId": 11})", "companyattendancerecord"},
        {10006, R"({"contentId": 1})", "companyattendancerecord"},
        {10027, R"({"category": 11, "userid": 11, "type": "someone"})", "companyattendancerecord"},
        {10007, R"({})", "companyapply"},
        {10008, R"({"category": 0})", "companyapply"},
        {10008, R"({"category": 1})", "companyapply"},
        {10008, R"({"category": 2})", "companyapply"},
        {10009, R"({})", "companyapply"},
        {10010, R"({"contentId": 5011})", "companyapply"},
        {10010, R"({"contentId": 5012})", "companyapply"},
        {10010, R"({"contentId": 5022})", "companyapply"},
        {10028, R"({})", "companymeeting"},
        {10029, R"({})", "companymeeting"},
        {10030, R"({"contentId": 6002, "pcatid": 0, "category": 0})", "companymeeting"},
        {10030, R"({"contentId": 6011, "pcatid": 1, "category": 1})", "companymeeting"},
        {10034, R"({})", "companyevent"},
        {10035, R"({})", "companyevent"},
        {10036, R"({"contentId": 8001, "pcatid": 0, "category": 0})", "companyevent"},
        {10036, R"({"contentId": 8003, "pcatid": 1, "category": 1})", "companyevent"},
        {10040, R"({"contentId": 8001})", "companyevent"},
        {10041, R"({"contentId": 8001})", "companyevent"},
        {10031, R"({})", "companybusiness"},
        {10033, R"({})", "companybusiness"},
        {10033, R"({"contentId": 7003})", "companybusiness"},
        {10037, R"({})", "companyeventapply"},
        {10038, R"({"contentId": 8501, "pcatid": 1, "category": 1})", "companyeventapply"},
        {10038, R"({"contentId": 8503, "pcatid": 0, "category": 0})", "companyeventapply"},
        {10038, R"({"contentId": 8504, "pcatid": 0, "category": 0})", "companyeventapply"},
        {10038, R"({"contentId": 8505, "pcatid": 1, "category": 1})", "companyeventapply"},
        {10039, R"({})", "companyeventapply"},
        {10039, R"({"contentId": 8303})", "companyeventapply"},
        {10045, R"({})", "companyeventapply"},
        {10045, R"({"budgetName": "租金~~", "budgetPrice": "8~9~10~", "budgetEvent": "~"})", "companyeventapply"},
        {10045, R"({"contentId": 8303})", "companyeventapply"},
        {10042, R"({"pcatid": 9001, "isEnd": 0, "category": 9001})", "companyproject"},
        {10043, R"({"pcatid": 9001, "category": 9001})", "companyproject"},
        {10044, R"({"contentId": 9011, "isEnd": 0})", "companyproject"},
        {10044, R"({"contentId": 9012, "isEnd": 0})", "companyproject"},
        {10046, R"({"contentId": 9011})", "companyproject"},
        {10047, R"({"pcatid": 9301, "isEnd": 0, "category": 9301})", "companyevolve"},
        {10048, R"({"pcatid": 9301, "category": 9301})", "companyevolve"},
        {10049, R"({"contentId": 9311, "isEnd": 0})", "companyevolve"},
        {10049, R"({"contentId": 9312, "isEnd": 1})", "companyevolve"},
        {10050, R"({"contentId": 9311})", "companyevolve"},
        {10051, R"({})", "companyservicetracker"},
        {10052, R"({"contentId": 9601, "category": 1})", "companyservicetracker"},
        {10052, R"({"contentId": 9602, "category": 0})", "companyservicetracker"},
        {10052, R"({"contentId": 9603, "category": 0})", "companyservicetracker"},
        {10052, R"({"contentId": 9604, "category": 1})", "companyservicetracker"},
        {10052, R"({"contentId": 9605, "category": 1})", "companyservicetracker"},
        {10052, R"({"contentId": 9606, "category": 1})", "companyservicetracker"},
        {10053, R"({})", "companyservicetracker"},
    };
    std::vector<Target> out;
    // The columns are parsed while the program starts, before any test runs, so a malformed text
    // here affects every test program that includes this header.
    for (const TargetText& t : texts) out.push_back({t.plugin, parseJson(t.column), t.function});
    return out;
}();

}  // namespace vm::harness::robustness
