#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/testing/Session.h"
#include "tests/FormSupport.h"

namespace taskplans {

using vm::Json;
using vm::harness::member;
using vm::harness::Session;
using vm::harness::shownTexts;

constexpr const char* kTaskPlan = "companyproject";

// The Android forms' "发布": its question, confirmed.
inline void confirmPublish(Session& s) {
    s.tapBar(true);
    EXPECT_TRUE(s.shows("确定发布吗？"));
    s.done();
}
constexpr long long kProjectId = 9001;
constexpr long long kTaskId = 9011;

// Times in China Standard Time.
constexpr long long kNow = 1425517200;            // 2015-03-05 09:00, a Thursday
constexpr long long kToday1030 = 1425522600;      // 2015-03-05 10:30
constexpr long long kYesterday = 1425430800;      // 2015-03-04 09:00
constexpr long long kTomorrow = 1425603600;       // 2015-03-06 09:00
constexpr long long kMarch7At0905 = 1425690300;   // a Saturday
constexpr long long kMarch8At0905 = 1425776700;   // a Sunday
constexpr long long kMarch9At1800 = 1425895200;   // a Monday

// A session as user 1001 张三 at 2015-03-05 09:00 in China Standard Time.
inline Session taskSession(vm::sim::Os os) { return vm::harness::standardSession(os); }

inline Json with(Json base, const Json& changes) {
    for (auto& [k, v] : changes.items()) base[k] = v;
    return base;
}

// A row of the task plan list; the keys given replace or add to it.
inline Json taskRow(const Json& changes = Json::object()) {
    return with(Json{{"id", kTaskId},
                     {"projectName", "拆除旧隔断"},
                     {"projectStart", kMarch7At0905},
                     {"projectEnd", kMarch9At1800},
                     {"status", 1},
                     {"isMilestone", 1},
                     {"mainUserName", "张三"},
                     {"submitTime", kYesterday}},
                changes);
}

// Task plan 9011 of the open project 9001, whose person in charge is the signed-in user, with
// two members; the keys given replace or add to it.
inline Json taskRecord(const Json& changes = Json::object()) {
    return with(Json{{"itemid", kTaskId},
                     {"pcatid", kProjectId},
                     {"projectName", "拆除旧隔断"},
                     {"projectStart", kMarch7At0905},
                     {"projectEnd", kMarch9At1800},
                     {"projectStatus", 1},
                     {"isMilestone", 1},
                     {"mainUser", 1001},
                     {"mainUserName", "张三"},
                     {"member", "2002,3003,"},
                     {"memberName", "李四,王五,"},
                     {"remarks", "三层东侧的隔断"},
                     {"isMain", 1},
                     {"isEnd", 0}},
                changes);
}

using vm::harness::closings;
using vm::harness::postedFields;
using vm::harness::rowOf;
using vm::harness::shownImage;

}  // namespace taskplans
