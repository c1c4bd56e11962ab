// The approval request helpers the leave screens add to the shared record.
#include <gtest/gtest.h>

#include "LeaveSupport.h"
#include "common/approval/ApprovalRecord.h"

using namespace vm;
using namespace vm::common::approval;

namespace {

TEST(LeaveRecord, TheIosListTitlesADetailByOwnerAndStatus) {
    // In order: the title of an own request that is unsubmitted or recalled, the title of an own
    // request further on, and the suffix put after another proposer's name.
    const DetailTitles titles{"请假条", "我的请假审批", "的请假条"};
    struct Case {
        Json row;
        const char* title;
    } cases[] = {
        {{{"proposerID", 1001}, {"applystatus", 5}, {"proposerName", "张三"}}, "请假条"},
        {{{"proposerID", "1001"}, {"applystatus", "0"}}, "请假条"},
        {{{"proposerID", 1001}, {"applystatus", 4}}, "我的请假审批"},
        {{{"proposerID", 1002}, {"applystatus", 0}, {"proposerName", "李四"}}, "李四的请假条"},
        {{{"proposerID", nullptr}, {"proposerName", nullptr}}, "的请假条"},
        {nullptr, "的请假条"},
    };
    // A null id, or a null row, counts as somebody else's with an empty name, which leaves the
    // bare suffix.
    for (auto& c : cases) EXPECT_EQ(iosDetailTitle(c.row, Json("1001"), titles), c.title) << c.row;
    // Another feature's keys.
    DetailTitles trip{"出差申请单", "我的出差审批", "的出差申请", "businessstatus"};
    // The fourth title field names the key the status is read from. Status "3" as a string gives
    // the second title.
    EXPECT_EQ(iosDetailTitle(Json{{"proposerID", 1001}, {"businessstatus", "3"}}, Json("1001"), trip), "我的出差审批");
}

TEST(LeaveRecord, TimesOfARecordAreLocalAndEmptyWhenNotSet) {
    // POSIX zone strings count westwards, so "CST-8" is eight hours ahead of UTC.
    harness::setTimeZone("CST-8");
    Json record{{"submitTime", harness::kMarch4At1430}, {"text", "1425450600"}, {"none", nullptr}, {"blank", ""}};
    EXPECT_EQ(timeOfKey(record, "submitTime", "%m月%d日"), "03月04日");
    EXPECT_EQ(timeOfKey(record, "text", "%H:%M"), "14:30");
    EXPECT_EQ(timeOfKey(record, "none", "%H:%M"), "");
    EXPECT_EQ(timeOfKey(record, "blank", "%H:%M"), "");
    EXPECT_EQ(timeOfKey(record, "missing", "%H:%M"), "");
    harness::setTimeZone("UTC0");
    // The same stamp, 1425450600, reads 14:30 above and 06:30 here, so the zone in force at the
    // call counts.
    EXPECT_EQ(timeOfKey(record, "submitTime", "%H:%M"), "06:30");
}

}  // namespace
