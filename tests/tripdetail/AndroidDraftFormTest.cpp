// The draft form of the Android business trip request detail: a draft or recalled request of
// the sent tab, and the re-apply form of the user's rejected request.
#include "TripDetailSupport.h"
#include "host/android/TextView.h"
#include "tests/ApprovalFormSupport.h"

using namespace tripdetail;
using vm::harness::addAndroidApprover;
using vm::harness::androidMemberRows;
using vm::harness::pick;
using vm::harness::rowOf;
using vm::harness::tapDeleteOfSlot;
using vm::sim::Os;

namespace {

// Expected requests are compared as whole strings, so the order of the fields behind this prefix
// is checked along with their values.
const std::string kAdd = "request item_add - func=companybusiness&ticket=***&";
// The trailing spaces are part of the caption; a member row reads caption, "|", name, and fails to
// match if the padding changes.
const std::string kMember = "审批人          ";

// The record is stored under 88 before the detail opens, because the opening carries only that id.
// `changes` overrides single fields of the user's own record.
Session openDraft(int status, const Json& changes = Json::object()) {
    Session s = standardSession(Os::Android);
    s.record("companybusiness", 88, ownRecord(status, changes));
    s.open(10032, Json{{"contentId", 88}, {"category", 0}});
    return s;
}

// Both captions are passed because the add row reads "继续添加" while the chain has approvers and
// "审批人" once it is empty.
void addApprover(Session& s, const std::string& id, const std::string& name) {
    addAndroidApprover(s, {"继续添加", "审批人"}, id, name);
}

TEST(AndroidDraftForm, IsFilledFromTheRecordWithTheDetailsCaptions) {
    Session s = openDraft(0, {{"startTime", kSunday}, {"backTime", nullptr}, {"days", nullptr}, {"prices", "500"}});
    EXPECT_EQ(s.screenTitle(), "出差申请单");
    EXPECT_EQ(rowOf(s, "出差人员      "), "出差人员      |李四 王五 ");
    EXPECT_EQ(rowOf(s, "开始时间      "), "开始时间      |2015-03-08 09:05 星期日");
    // A null value leaves the bare caption: no "|" and no placeholder such as "null".
    EXPECT_EQ(rowOf(s, "结束时间      "), "结束时间      ");
    EXPECT_EQ(rowOf(s, "出差时长："), "出差时长：");
    EXPECT_EQ(rowOf(s, "借款金额："), "借款金额：|￥500");
    EXPECT_EQ(rowOf(s, "抄送人          "), "抄送人          |钱七 ");
    EXPECT_EQ(androidMemberRows(s, kMember), (std::vector<std::string>{kMember + "|王五", kMember + "|赵六"}));
    EXPECT_TRUE(s.shows("继续添加"));
    EXPECT_FALSE(s.shows("必填"));
    EXPECT_FALSE(s.shows(" 评论(0)"));
}

// Deleting slot 1 takes out 3003 and the new approver goes to the end, so the stored chain
// 3003,4004 is posted as 4004,6006. The item id makes this an update of request 88; the re-apply
// form posts none.
TEST(AndroidDraftForm, SubmitPostsTheStoredRequestWithItsItemIdLastAsANumber) {
    Session s = openDraft(5, {{"itemid", "88"}, {"days", ""}});
    tapDeleteOfSlot(s, 1);
    addApprover(s, "6006", "孙八");
    s.tap("提交申请");
    // An assertion, because done() answers this question and everything after it depends on the
    // dialog being open.
    ASSERT_TRUE(s.shows("确定提交吗？"));
    s.done();
    // The times are seconds since the epoch: 1425862800 is 2015-03-09 09:00 and 1426154400 is
    // 2015-03-12 18:00, both at UTC+8. The empty duration is posted as it is, not worked out from
    // the two times.
    EXPECT_EQ(s.requestLines(),
              (std::vector<std::string>{kAdd + "starting=上海&destination=北京&startTime=1425862800&backTime=1426154400"
                                               "&travelUser=2002,3003,&reason=参加展会&workConnect=交给赵六&prices=3000"
                                               "&approverID=4004,6006,&CC=5005,&days=&itemid=88"}));
    // This run also adds an approver and sees two closes, in this order; the re-apply test adds
    // none and sees just that of 10032.
    EXPECT_EQ(s.closes(), (std::vector<std::string>{"close 105", "close 10032"}));
}

// `record` holds the changes that blank one requirement of an otherwise complete draft, so the
// expected toast can be traced to that requirement alone.
struct Check {
    const char* name;
    Json record;
    const char* toast;
};

class AndroidDraftChecks : public ::testing::TestWithParam<Check> {};

// Comparing the whole toast list proves that checking stops at the first failure: a second message
// would break the equality.
TEST_P(AndroidDraftChecks, TheFirstFailedCheckSendsNothing) {
    Session s = openDraft(0, GetParam().record);
    s.tap("提交申请");
    EXPECT_EQ(s.toasts(), (std::vector<std::string>{toast(GetParam().toast)}));
    EXPECT_TRUE(s.requestLines().empty());
}

// Places and times are checked in pairs: a missing destination alone, or a missing end time alone,
// already gives the message that names both halves.
INSTANTIATE_TEST_SUITE_P(
    Cases, AndroidDraftChecks,
    ::testing::Values(Check{"noTravellers", Json{{"travelUserName", nullptr}}, "出差人员不能为空！"},
                      Check{"noReason", Json{{"reason", ""}}, "出差事由不能为空！"},
                      Check{"noDestination", Json{{"destination", nullptr}}, "出发地点和到达地点不能为空！"},
                      Check{"noBackTime", Json{{"backTime", nullptr}}, "开始和结束时间不能为空！"},
                      Check{"noApprover", Json{{"approverName", ""}, {"approverID", ""}}, "审批人不能为空！"}),
    [](const auto& info) { return std::string(info.param.name); });

struct DraftRefusal {
    const char* name;
    bool approver;   // the add row, else the copy-to value
    Json picked;
    const char* toast;
};

class AndroidDraftRefusals : public ::testing::TestWithParam<DraftRefusal> {};

// The chain and the copy-to row are both checked after either kind of pick, so a refusal that
// altered the other list would show too.
TEST_P(AndroidDraftRefusals, ARefusedPickChangesNothing) {
    const DraftRefusal& c = GetParam();
    Session s = openDraft(0);
    if (c.approver) s.tap("继续添加");
    else s.tapValue("抄送人          ");
    s.members(c.picked);
    EXPECT_EQ(s.toasts(), (std::vector<std::string>{toast(c.toast)}));
    EXPECT_EQ(androidMemberRows(s, kMember).size(), 2u);
    EXPECT_EQ(rowOf(s, "抄送人          "), "抄送人          |钱七 ");
}

// In the copy-to cases an acceptable person comes first and the refused one second. The row must
// still read 钱七, so one bad member rejects the whole pick instead of being filtered out.
INSTANTIATE_TEST_SUITE_P(
    Cases, AndroidDraftRefusals,
    ::testing::Values(
        DraftRefusal{"approverSelf", true, Json::array({member("1001", "张三")}), "审批人不能为本人！"},
        DraftRefusal{"approverTwice", true, Json::array({member("3003", "王五")}), "该审批人已存在！"},
        DraftRefusal{"approverIsCopyTo", true, Json::array({member("5005", "钱七")}), "该用户已是抄送人！"},
        DraftRefusal{"copyToWithSelf", false, Json::array({member("7007", "周九"), member("1001", "张三")}), "抄送人不能为本人！"},
        DraftRefusal{"copyToWithApprover", false, Json::array({member("7007", "周九"), member("4004", "赵六")}),
                "审批人已存在，不能添加为抄送人！"}),
    [](const auto& info) { return std::string(info.param.name); });

// A record without copy-to names still has its copy-to people: the draft and the re-apply form
// post them and refuse one of them as approver.
TEST(AndroidDraftForm, TheCopyToIdsComeFromTheRecordWhateverItsNamesHold) {
    struct Case {
        const char* name;
        int status;
        const char* button;   // after "重新申请" for a rejected request
    } cases[] = {{"draft", 0, "提交申请"}, {"reapply", 4, "提交申请"}, {"reapplyDraft", 4, "保存草稿"}};
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The names are null while the ids hold 78, so the row shows nobody and only the ids can
        // produce the refusal below.
        Session s = openDraft(c.status, {{"CCName", nullptr}, {"CC", "78,"}});
        // A rejected request opens as a plain detail; its form appears after this tap.
        if (c.status == 4) s.tap("重新申请");
        EXPECT_EQ(rowOf(s, "抄送人          "), "抄送人          ");
        addApprover(s, "78", "周九");
        EXPECT_EQ(s.toasts(), (std::vector<std::string>{toast("该用户已是抄送人！")}));
        s.tap(c.button);
        s.done();
        EXPECT_EQ(s.lastRequest().field("CC"), "78,");
        // The refused 78 must not have slipped into the chain, which is still the stored one.
        EXPECT_EQ(s.lastRequest().field("approverID"), "3003,4004,");
    }
}

// The second delete addresses slot 2 although slot 1 is already gone: a slot keeps its number when
// an earlier one is removed.
TEST(AndroidDraftForm, DeletingEveryApproverBringsBackTheAddRowsCaption) {
    Session s = openDraft(0);
    tapDeleteOfSlot(s, 1);
    tapDeleteOfSlot(s, 2);
    EXPECT_TRUE(s.shows("审批人"));
    EXPECT_FALSE(s.shows("继续添加"));
    s.tap("提交申请");
    EXPECT_EQ(s.toasts(), (std::vector<std::string>{toast("审批人不能为空！")}));
}

// A stored start time is shown with its weekday, a freshly picked one without. The deletion that
// follows in the same session posts the item id alone, so the unsaved start time goes nowhere.
TEST(AndroidDraftForm, TheDateTimeDialogWritesTheMomentWithoutItsWeekday) {
    Session s = openDraft(0, {{"startTime", nullptr}});
    s.tapValue("开始时间      ");
    ASSERT_TRUE(s.shows("请选择日期/时间"));
    s.date("2015-03-02 09:05");
    s.done();
    EXPECT_EQ(rowOf(s, "开始时间      "), "开始时间      |2015-03-02 09:05");
    s.tap("删除");
    ASSERT_TRUE(s.shows("确定删除吗？"));
    s.done();
    EXPECT_EQ(s.requestLines(), (std::vector<std::string>{"request item_delete - func=companybusiness&ticket=***&itemid=88"}));
}

// The missing end time separates the two ways out: submitting is refused until it is filled in,
// saving a draft is not.
TEST(AndroidReapply, TheRejectedRequestBecomesANewRequestOrANewDraft) {
    for (bool draft : {false, true}) {
        SCOPED_TRACE(draft);
        Session s = openDraft(4, {{"backTime", nullptr}});
        s.tap("重新申请");
        EXPECT_EQ(s.screenTitle(), "出差申请单");
        EXPECT_FALSE(s.shows(" 评论(0)"));
        EXPECT_FALSE(s.shows("删除"));
        if (!draft) {
            s.tap("提交申请");
            EXPECT_EQ(s.toasts(), (std::vector<std::string>{toast("开始和结束时间不能为空！")}));
            s.tapValue("结束时间      ");
            s.date("2015-03-13 18:00");
            s.done();
            s.tap("提交申请");
            s.done();
            // The new end time is one day after the stored one (1426154400 + 86400 = 1426240800),
            // yet the duration stays "3天": picking a time does not recompute it. Without an item
            // id the server gets a new request.
            EXPECT_EQ(s.requestLines(),
                      (std::vector<std::string>{kAdd + "starting=上海&destination=北京&startTime=1425862800&backTime=1426240800"
                                                       "&travelUser=2002,3003,&reason=参加展会&workConnect=交给赵六&prices=3000"
                                                       "&approverID=3003,4004,&CC=5005,&days=3天"}));
        } else {
            s.tap("保存草稿");
            ASSERT_TRUE(s.shows("确定保存吗？"));
            s.done();
            // An unset end time is left out of the draft altogether rather than posted empty, and
            // the closing status=0 is what sets a saved draft apart from a submitted request.
            EXPECT_EQ(s.requestLines(),
                      (std::vector<std::string>{kAdd + "starting=上海&destination=北京&startTime=1425862800"
                                                       "&travelUser=2002,3003,&reason=参加展会&workConnect=交给赵六&prices=3000"
                                                       "&approverID=3003,4004,&CC=5005,&days=3天&status=0"}));
        }
        EXPECT_EQ(s.closes(), (std::vector<std::string>{"close 10032"}));
    }
}

}  // namespace
