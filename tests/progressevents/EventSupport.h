#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/testing/Session.h"
#include "tests/FormSupport.h"

namespace progressevents {

using vm::Json;
using vm::harness::member;
using vm::harness::Session;
using vm::harness::shownTexts;

constexpr const char* kEvent = "companyevolve";
constexpr long long kProjectId = 9301;
constexpr long long kEventId = 9311;

// Times in China Standard Time.
constexpr long long kNow = 1425517200;         // 2015-03-05 09:00, a Thursday
constexpr long long kYesterday = 1425430800;   // 2015-03-04 09:00
constexpr long long kMarch4At1430 = 1425450600;   // a Wednesday

// A session as user 1001 张三 at 2015-03-05 09:00 in China Standard Time.
inline Session eventSession(vm::sim::Os os) { return vm::harness::standardSession(os); }

inline Json with(Json base, const Json& changes) {
    for (auto& [k, v] : changes.items()) base[k] = v;
    return base;
}

// A row of the progress event list; the keys given replace or add to it.
inline Json eventRow(const Json& changes = Json::object()) {
    return with(Json{{"id", kEventId},
                     {"evolveName", "主体结构封顶"},
                     {"submitTime", kYesterday},
                     {"isMilestone", 1},
                     {"mainUserName", "张三"},
                     {"isPraise", 0},
                     {"praiseTotal", 2},
                     {"replyTotal", 1}},
                changes);
}

// Event 9311 of the open project 9301, whose person in charge is the signed-in user, with one
// message that has one reply; the keys given replace or add to it.
inline Json eventRecord(const Json& changes = Json::object()) {
    Json message{{"messageid", 9321},
                 {"messageUserID", "2002"},
                 {"messageUserName", "李四"},
                 {"messageBody", "辛苦了"},
                 {"messagetime", kNow - 3600},
                 {"commentlist", Json::array({Json{{"commentid", 9331},
                                                   {"commentUserID", "1001"},
                                                   {"commentUserName", "张三"},
                                                   {"commentbody", "谢谢"},
                                                   {"commentTime", kNow - 1800}}})}};
    return with(Json{{"itemid", kEventId},
                     {"evolveName", "主体结构封顶"},
                     {"evolveTime", kMarch4At1430},
                     {"address", "上海市浦东新区张江路88号"},
                     {"isMilestone", 1},
                     {"mainUser", "1001"},
                     {"mainUserName", "张三"},
                     {"remarks", "十八层全部浇筑完成"},
                     {"isMain", 1},
                     {"isEnd", 0},
                     {"praiseName", "李四,王五"},
                     {"replyToal", 1},
                     {"itemList", Json::array({message})}},
                changes);
}

using vm::harness::closings;
using vm::harness::postedFields;
using vm::harness::rowOf;
using vm::harness::shownImage;

}  // namespace progressevents
