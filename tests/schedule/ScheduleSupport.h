#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/DateFormat.h"
#include "host/testing/Session.h"

namespace schedule_test {

using vm::Json;
using vm::harness::Session;
using vm::harness::standardSession;
using vm::sim::Os;

inline constexpr const char* kFunction = "companyuserschedule";

// Seconds of a local "yyyy-MM-dd HH:mm".
inline long long at(const std::string& moment) { return vm::common::secondsOfLocalText(moment).value(); }

// A schedule item as the server keeps it, created by user 1001.
inline Json item(long long id, const std::string& begin, const std::string& content) {
    return Json{{"itemid", id},         {"beginTime", at(begin)}, {"content", content}, {"priority", 1},
                {"remindWay", 1},       {"remindTime", 2},        {"repeat", 2},        {"sharedUsers", "李四,王五,"},
                {"sharedUserId", "7,9,"}, {"userid", "1001"},      {"nickname", "张三"}};
}

}  // namespace schedule_test
