#pragma once

#include <gtest/gtest.h>

#include "host/testing/Session.h"

namespace leavedetail {

using vm::Json;
using vm::harness::member;
using vm::harness::Session;
using vm::harness::standardSession;

// Times in China Standard Time.
constexpr long long kSubmitted = 1425517200;   // 2015-03-05 09:00, a Thursday
constexpr long long kBegin = 1425862800;       // 2015-03-09 09:00, a Monday
constexpr long long kEnd = 1425981600;         // 2015-03-10 18:00
constexpr long long kSunday = 1425776700;      // 2015-03-08 09:05

// A leave request of 李四 (2002) with two approvers, one of whom has agreed, and one copy-to
// person; the keys given replace or add to it.
inline Json leaveRecord(const Json& changes = Json::object()) {
    Json r = {
        {"itemid", 88},
        {"proposerID", 2002},
        {"proposerName", "李四"},
        {"personType", "1"},
        {"applystatus", 1},
        {"type", 1},
        {"submittime", kSubmitted},
        {"begintime", kBegin},
        {"endtime", kEnd},
        {"days", "2"},
        {"workConnect", "交给王五"},
        {"reason", "看病"},
        {"approverID", "3003,4004,"},
        {"approverName", "王五,赵六,"},
        {"CC", "5005,"},
        {"CCName", "钱七,"},
        {"replylist", Json::array({{{"replystatus", "1"}, {"replyBody", "准假"}, {"replytime", kSunday}, {"userName", "王五"}}})},
        {"messagelist", Json::array()},
    };
    for (auto& [k, v] : changes.items()) r[k] = v;
    return r;
}

}  // namespace leavedetail
