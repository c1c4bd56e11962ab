#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/testing/Session.h"

namespace projectapplydetail {

using vm::Json;
using vm::harness::member;
using vm::harness::Session;
using vm::harness::standardSession;

constexpr int kDetail = 10038;
constexpr const char* kFunction = "companyeventapply";
constexpr long long kItem = 8501;

// Times in China Standard Time.
constexpr long long kSubmitted = 1425450600;   // 2015-03-04 14:30
constexpr long long kStart = 1426813200;       // 2015-03-20 09:00, a Friday
constexpr long long kEnd = 1435658400;         // 2015-06-30 18:00, a Tuesday
constexpr long long kSunday = 1425776700;      // 2015-03-08 09:05

// An application of 李四 (1002) waiting for its second approver, with one copy-to person, as
// the user 张三 (1001) sees it from the received tab as an approver; the keys given replace or
// add to it.
inline Json projectRecord(const Json& changes = Json::object()) {
    Json r = {
        {"itemid", kItem},
        {"pcatid", 1},
        {"eventStatus", "2"},
        {"personalType", "1"},
        {"proposer", 1002},
        {"proposerName", "李四"},
        {"submitTime", kSubmitted},
        {"eventName", "仓库搬迁"},
        {"eventStart", kStart},
        {"eventEnd", kEnd},
        {"address", "杭州市西湖区文三路398号"},
        {"budget", "500"},
        {"mainUser", "1002,1004,"},
        {"mainUserName", "李四,赵六,"},
        {"remarks", "搬到新仓库"},
        {"approverID", "1003,1001,"},
        {"approverName", "王五,张三,"},
        {"CC", "1006,"},
        {"CCName", "周杰,"},
        {"replylist", Json::array({{{"replystatus", "1"}, {"replyBody", "可以"}, {"replytime", kSunday}, {"userName", "王五"}}})},
        {"messagelist", Json::array()},
    };
    for (auto& [k, v] : changes.items()) r[k] = v;
    return r;
}

// The proposer's own application (the user 张三 1001 as proposer) seen from the sent tab.
inline Json ownRecord(const Json& changes = Json::object()) {
    Json r = projectRecord({{"pcatid", 0},
                            {"proposer", 1001},
                            {"proposerName", "张三"},
                            {"personalType", "1"},
                            {"approverID", "1003,1005,"},
                            {"approverName", "王五,钱七,"},
                            {"replylist", Json::array()}});
    for (auto& [k, v] : changes.items()) r[k] = v;
    return r;
}

// Opens the detail on the record: iOS with the column keys the list hands over, Android with
// the tab as the category.
inline Session openDetail(vm::sim::Os os, const Json& record) {
    Session s = standardSession(os);
    s.record(kFunction, kItem, record);
    int tab = record.value("pcatid", Json(0)).is_number() ? record["pcatid"].get<int>() : 0;
    if (os == vm::sim::Os::Ios)
        s.open(kDetail, Json{{"contentId", kItem}, {"category", tab}, {"pcatid", tab}}, "李四的项目申请");
    else
        s.open(kDetail, Json{{"contentId", kItem}, {"category", tab}});
    return s;
}

inline Session openAndroid(const Json& record) { return openDetail(vm::sim::Os::Android, record); }

inline std::string noticeAlert(const std::string& text) { return "alert \"提示\" \"" + text + "\""; }

}  // namespace projectapplydetail
