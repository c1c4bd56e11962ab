#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/testing/Session.h"
#include "tests/FormSupport.h"

namespace projects {

using vm::Json;
using vm::harness::member;
using vm::harness::Session;
using vm::harness::postedFields;
using vm::harness::rowOf;
using vm::harness::shownTexts;

constexpr const char* kProject = "companyevent";

// Times in China Standard Time.
constexpr long long kNow = 1425517200;       // 2015-03-05 09:00, a Thursday
constexpr long long kMarch7At0905 = 1425690300;   // a Saturday
constexpr long long kMarch8At0905 = 1425776700;   // a Sunday
constexpr long long kMarch9At1800 = 1425895200;   // a Monday
constexpr long long kMarch4At1430 = 1425450600;

// A session as user 1001 张三 at 2015-03-05 09:00 in China Standard Time.
inline Session projectSession(vm::sim::Os os) { return vm::harness::standardSession(os); }

// An open project 8801 whose person in charge is the signed-in user, with two members, one
// task and one event; the keys given replace or add to it.
inline Json projectRecord(const Json& changes = Json::object()) {
    Json r = {
        {"itemid", 8801},
        {"pcatid", 0},
        {"eventName", "新办公楼装修"},
        {"eventStart", kMarch7At0905},
        {"eventEnd", kMarch9At1800},
        {"address", "世纪大道100号"},
        {"budget", "200000"},
        {"mainUser", 1001},
        {"mainUserName", "张三"},
        {"member", "2002,3003,"},
        {"memberName", "李四,王五,"},
        {"remarks", "装修与搬迁"},
        {"proposerName", "李四"},
        {"submitTime", kMarch7At0905},
        {"schedule", 60},
        {"isEnd", 0},
        {"isMain", 1},
        {"isproposer", 0},
        {"projectTotal", 1},
        {"evolveTotal", 1},
        {"memberTotal", 2},
        {"projectlist", Json::array({{{"projectid", 8811}, {"projectuser", 2002}, {"projectusername", "李四"},
                                      {"projectstart", kMarch7At0905}, {"projectend", kMarch9At1800},
                                      {"projectcontent", "拆除旧隔断"}, {"projectstatus", 1}}})},
        {"evolvelist", Json::array({{{"evolveid", 8821}, {"evolveuser", 3003}, {"evolveusername", "王五"},
                                     {"evolvename", "图纸已确认"}, {"evolvetime", kMarch4At1430}, {"istoday", 0}}})},
    };
    for (auto& [k, v] : changes.items()) r[k] = v;
    return r;
}


// The names under the shown member tiles of an Android project screen.
inline std::vector<std::string> tileNames(Session& s) {
    std::vector<std::string> out;
    for (auto& tile : s.get("添加干系人").parent()->parent()->children())
        if (tile->isShown()) out.push_back(tile->children().back()->shownText());
    return out;
}

}  // namespace projects
