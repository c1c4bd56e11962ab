#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/DateFormat.h"
#include "host/testing/Session.h"

namespace schedule_test {

using vm::Json;
using vm::harness::Session;
using vm::sim::Os;

inline constexpr const char* kFunction = "companyuserschedule";

// A user's session on the real package, in China Standard Time, on Thursday 2015-03-05 09:00.
inline Session session(Os os, const std::string& now = "2015-03-05 09:00") {
    Session s = vm::harness::standardSession(os);
    s.now(now);
    return s;
}

// Seconds of a local "yyyy-MM-dd HH:mm".
inline long long at(const std::string& moment) { return vm::common::secondsOfLocalText(moment).value(); }

// The texts of the shown widgets of kind T below the top screen, in tree order.
template <class T>
std::vector<std::string> shownTexts(const Session& s) {
    std::vector<std::string> out;
    for (T* w : s.findAll<T>())
        if (w->isShown()) out.push_back(w->shownText());
    return out;
}

// A schedule item as the server keeps it, created by user 1001.
inline Json item(long long id, const std::string& begin, const std::string& content) {
    return Json{{"itemid", id},         {"beginTime", at(begin)}, {"content", content}, {"priority", 1},
                {"remindWay", 1},       {"remindTime", 2},        {"repeat", 2},        {"sharedUsers", "李四,王五,"},
                {"sharedUserId", "7,9,"}, {"userid", "1001"},      {"nickname", "张三"}};
}

}  // namespace schedule_test
