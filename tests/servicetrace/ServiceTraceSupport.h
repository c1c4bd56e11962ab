#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "host/ios/ImageView.h"
#include "host/testing/Session.h"

namespace servicetrace {

using vm::Json;
using vm::harness::member;
using vm::harness::Session;
using vm::harness::standardSession;

inline constexpr const char* kTrace = "companyservicetracker";

// Times in China Standard Time.
constexpr long long kSubmitted = 1425517200;   // 2015-03-05 09:00, a Thursday
constexpr long long kDeadline = 1425808800;    // 2015-03-08 18:00, a Sunday
constexpr long long kAssigned = 1425609000;    // 2015-03-06 10:30, a Friday
constexpr long long kCompleted = 1425708000;   // 2015-03-07 14:00, a Saturday
constexpr long long kConfirmed = 1425715200;   // 2015-03-07 16:00

inline std::string picture(int fid) { return "http://10.0.0.2/upload/file.jsp?fid=" + std::to_string(fid) + "&n=1"; }

// A trace of 李四 (2002) whose person in charge is the signed-in user 张三 (1001), with two
// co-handlers, two stored pictures and two process entries, waiting at status 1; the keys
// given replace or add to it.
inline Json traceRecord(const Json& changes = Json::object()) {
    Json r = {
        {"itemid", 9601},
        {"proposer", 2002},
        {"proposerName", "李四"},
        {"title", "打印机维修"},
        {"explain", "三楼打印机卡纸"},
        {"submitTime", kSubmitted},
        {"endTime", kDeadline},
        {"serviceTrackerstatus", 1},
        {"personalType", "1"},
        {"mainUser", "1001"},
        {"mainUserName", "张三"},
        {"CC", "3003,4004,"},
        {"CCName", "王五,赵六,"},
        {"disposename", nullptr},
        {"result", nullptr},
        {"image", picture(71) + "," + picture(72)},
        {"imageID", "71,72"},
        {"processList", Json::array({{{"fromID", 2002}, {"fromName", "李四"}, {"content", "发起了服务跟踪"},
                                      {"prosubmitTime", kAssigned}},
                                     {{"fromID", 1001}, {"fromName", "张三"}, {"content", "完成了服务"},
                                      {"prosubmitTime", kCompleted}}})},
        {"messagelist", Json::array()},
    };
    for (auto& [k, v] : changes.items()) r[k] = v;
    return r;
}

inline bool contains(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

inline std::string alert(const std::string& text) { return "alert \"提示\" \"" + text + "\""; }
inline std::string toast(const std::string& text) { return "toast \"" + text + "\""; }

// The start of the trace upload line.
inline const std::string kPage = "upload servicetracker https://10.0.0.2/companyservicetracker.do?cid= ";

// The iOS delete marks shown, stored pictures first.
inline std::vector<vm::ios::ImageView*> iosMarks(Session& s) {
    std::vector<vm::ios::ImageView*> out;
    for (auto* img : s.findAll<vm::ios::ImageView>())
        if (img->isShown() && img->image() && img->image()->name == "delImg.png") out.push_back(img);
    return out;
}

}  // namespace servicetrace
