#pragma once

#include <gtest/gtest.h>

#include <string>

#include "host/testing/Session.h"

namespace tripdetail {

using vm::Json;
using vm::harness::member;
using vm::harness::Session;
using vm::harness::standardSession;

// Times in China Standard Time.
constexpr long long kSubmitted = 1425794700;   // 2015-03-08 14:05, a Sunday
constexpr long long kStart = 1425862800;       // 2015-03-09 09:00, a Monday
constexpr long long kBack = 1426154400;        // 2015-03-12 18:00, a Thursday
constexpr long long kSunday = 1425776700;      // 2015-03-08 09:05

// A business trip request of 李四 (2002), received by the signed-in user 张三 (1001) as an
// approver, with two approvers of whom the first has agreed and one copy-to person; the keys
// given replace or add to it.
inline Json tripRecord(const Json& changes = Json::object()) {
    Json r = {
        {"itemid", 88},
        {"pcatid", 1},
        {"proposerID", 2002},
        {"proposerName", "李四"},
        {"businessstatus", 2},
        {"personalType", "1"},
        {"submitTime", kSubmitted},
        {"starting", "上海"},
        {"destination", "北京"},
        {"startTime", kStart},
        {"backTime", kBack},
        {"days", "3天"},
        {"travelUser", "2002,3003,"},
        {"travelUserName", "李四,王五,"},
        {"prices", "3000"},
        {"reason", "参加展会"},
        {"workConnect", "交给赵六"},
        {"approverID", "3003,4004,"},
        {"approverName", "王五,赵六,"},
        {"CC", "5005,"},
        {"CCName", "钱七,"},
        {"replylist", Json::array({{{"replystatus", "1"}, {"replyBody", "准了"}, {"replytime", kSunday}, {"userName", "王五"}}})},
        {"messagelist", Json::array()},
    };
    for (auto& [k, v] : changes.items()) r[k] = v;
    return r;
}

// The proposer's own request of the sent tab in the status.
inline Json ownRecord(int status, const Json& changes = Json::object()) {
    Json r = tripRecord({{"pcatid", 0}, {"proposerID", 1001}, {"proposerName", "张三"}, {"businessstatus", status},
                         {"personalType", ""}});
    for (auto& [k, v] : changes.items()) r[k] = v;
    return r;
}

// The output lines of an Android toast and of an iOS alert titled "提示".
inline std::string toast(const std::string& text) { return "toast \"" + text + "\""; }
inline std::string alert(const std::string& text) { return "alert \"提示\" \"" + text + "\""; }

}  // namespace tripdetail
