// Id lists that a screen reads from a record and posts again go out without empty entries
// ("1002,,1003," as "1002,1003,"), on both front-ends: each case opens a screen on a record of
// the demo whose lists hold empty entries, sends it and reads the lists posted.
#include <gtest/gtest.h>

#include <tuple>

#include "RobustnessSupport.h"
#include "host/testing/Session.h"

using namespace vm;
using namespace vm::harness;
using vm::harness::robustness::demoRecord;

namespace {


// One draft or record to send. The record registered is the demo's with `changes` laid over it,
// and `posted` names just the fields under test, so other posted fields are not looked at.
struct Case {
    const char* name;
    int plugin;
    Json column;
    const char* function;
    long long itemId;
    Json changes;      // the record's lists with empty entries, and what its checks need
    const char* send;  // the button that sends
    bool confirm;      // a question comes first
    // Field name and exact value expected. The name can differ from the one read: the schedule
    // reads `sharedUserId` and posts `sharedUsers`.
    std::vector<std::pair<std::string, std::string>> posted;
};

// Empty entries stand at the start, in the middle and at the end of lists. In minutesDraft
// ",1006," must go out as "1006," and "1005,," as "1005,": the comma after the last real id stays.
const std::vector<Case> kCases = {
    {"scheduleSharedUsers", 10003, {{"contentId", 102}}, "companyuserschedule", 102,
     {{"sharedUserId", "1002,,1003,"}}, "确定", false, {{"sharedUsers", "1002,1003,"}}},
    {"minutesDraft", 10030, {{"contentId", 6002}, {"pcatid", 0}, {"category", 0}}, "companymeeting", 6002,
     {{"toUserId", "1003,,1004,"}, {"recorderId", "1005,,"}, {"recorderName", "赵六,"}, {"absentId", ",1006,"},
      {"absentName", "钱七,"}},
     "发布", true, {{"toUserId", "1003,1004,"}, {"recorderId", "1005,"}, {"absentId", "1006,"}}},
    {"serviceTraceDraft", 10052, {{"contentId", 9603}, {"category", 0}}, "companyservicetracker", 9603,
     {{"pcatid", 0}, {"CC", "4004,,5005,,"}, {"CCName", "赵六,钱七,"}}, "提交申请", true, {{"CC", "4004,5005,"}}},
    {"leaveDraft", 10026, {{"contentId", 303}, {"pcatid", 0}, {"category", 0}}, "companyleaveapply", 303,
     {{"pcatid", 0}, {"days", "1天"}, {"approverID", "2002,,"}, {"approverName", "李四,"}, {"CC", "5005,,"},
      {"CCName", "钱七,"}},
     "提交申请", true, {{"approverID", "2002,"}, {"CC", "5005,"}}},
    {"tripDraft", 10032, {{"contentId", 7203}, {"pcatid", 0}, {"category", 0}}, "companybusiness", 7203,
     {{"destination", "北京"}, {"days", "1天"}, {"travelUser", ",1001,,1005,"}, {"travelUserName", "张三,钱七,"},
      {"approverID", "2002,,"}, {"approverName", "李四,"}, {"CC", "5005,,"}, {"CCName", "钱七,"}},
     "提交申请", true, {{"travelUser", "1001,1005,"}, {"approverID", "2002,"}, {"CC", "5005,"}}},
    {"projectApplicationDraft", 10038, {{"contentId", 8503}, {"pcatid", 0}, {"category", 0}}, "companyeventapply", 8503,
     {{"pcatid", 0}, {"eventStart", 1427850000}, {"mainUser", "1004,,"}, {"approverID", "1003,,"},
      {"approverName", "王五,"}, {"CC", "1006,,"}, {"CCName", "周杰,"}},
     "提交申请", true, {{"mainUser", "1004,"}, {"approverID", "1003,"}, {"CC", "1006,"}}},
};

// The parameter is an index into kCases, so the two front-ends and six cases give twelve tests.
class PostedIdLists : public ::testing::TestWithParam<std::tuple<sim::Os, size_t>> {};

TEST_P(PostedIdLists, HoldNoEmptyEntry) {
    const auto& [os, index] = GetParam();
    const Case& c = kCases[index];
    Session s = standardSession(os);
    // Registered before the screen opens, so that the opening reads the altered lists. If the demo
    // lacks the record, demoRecord reports a failure and hands back the changes alone.
    s.record(c.function, c.itemId, demoRecord(c.function, c.itemId, c.changes));
    s.open(c.plugin, c.column);
    s.tap(c.send);
    if (c.confirm) s.done();
    // Exactly one request, so a send that was refused and one that went out twice both fail. It is
    // an ASSERT because the loop below reads the last request; the last toast, if there is one,
    // goes into the message.
    ASSERT_EQ(s.requests().size(), 1u) << (s.toasts().empty() ? "" : s.toasts().back());
    for (auto& [key, value] : c.posted) EXPECT_EQ(s.lastRequest().field(key), value) << key;
}

INSTANTIATE_TEST_SUITE_P(Screens, PostedIdLists,
                         ::testing::Combine(::testing::Values(sim::Os::Ios, sim::Os::Android),
                                            ::testing::Range<size_t>(0, kCases.size())),
                         [](const auto& info) {
                             // This becomes part of the test's name, so a case name has to be
                             // unique and made of letters, digits and underscores.
                             return std::string(sim::osName(std::get<0>(info.param))) + "_" +
                                    kCases[std::get<1>(info.param)].name;
                         });

}  // namespace
