// The Android draft form: the viewer's own draft or recalled request, and the re-apply form.
#include "LeaveDetailSupport.h"
#include "host/android/Activity.h"
#include "host/android/AlertDialog.h"
#include "host/android/ColumnView.h"
#include "host/android/TextView.h"

using namespace leavedetail;
using vm::sim::Os;

namespace {

// Expected request lines are this prefix plus the posted fields and are compared whole, so the
// field order and the comma after each id count.
const std::string kAdd = "request item_add - func=companyleaveapply&ticket=***&";

// Opens the detail on record 88 as one that user 1001, the viewer, has written and nobody has
// answered. Status 0 is a draft; a recalled request is opened the same way with 5.
Session openDraft(const Json& changes = Json::object(), int status = 0) {
    Session s = standardSession(Os::Android);
    Json record = leaveRecord({{"proposerID", 1001}, {"applystatus", status}, {"replylist", Json::array()}});
    // Applied last, so a test can override even the three values set above. A null value is stored
    // as null and does not remove the key.
    for (auto& [k, v] : changes.items()) record[k] = v;
    s.record("companyleaveapply", 88, record);
    // The record has to be on the server before this call, which asks for it by its contentId.
    s.open(10026, Json{{"contentId", 88}, {"category", 0}});
    return s;
}

TEST(AndroidDraftForm, IsFilledFromTheRecord) {
    Session s = openDraft({{"type", 3}, {"begintime", kSunday}});
    // The stored seconds appear as local date, time and weekday. The copy-to value keeps a space
    // after its name, and other tests tap it by that exact text.
    for (const char* text : {"请假条", "年休假", "2015-03-08 09:05 星期日", "2015-03-10 18:00 星期二", "王五", "赵六",
                             "钱七 ", "继续添加", "提交申请", "删除"})
        EXPECT_TRUE(s.shows(text)) << text;
    EXPECT_FALSE(s.shows("审批中"));   // no header, trail or comment area
    EXPECT_FALSE(s.shows(" 评论(0)"));
}

// A recalled request is submitted again under its own id, so itemid=88 closes the line; a
// re-applied one has no such field.
TEST(AndroidDraftForm, SubmitPostsTheFieldsInOrderWithTheItemId) {
    Session s = openDraft({}, 5);
    s.tap("提交申请");
    // Submitting takes two steps: the tap only raises the question, and done() confirms it.
    // Without the dialog there would be nothing to confirm.
    ASSERT_TRUE(s.shows("确定提交吗？"));
    s.done();
    // Moments are posted as epoch seconds and shown at UTC+8: endTime 1425981600 is the 2015-03-10
    // 18:00 seen in the form.
    EXPECT_EQ(s.requestLines(),
              (std::vector<std::string>{kAdd + "reason=看病&workConnect=交给王五&type=1&approverID=3003,4004,&CC=5005,"
                                                "&beginTime=1425862800&endTime=1425981600&days=2&itemid=88"}));
    EXPECT_EQ(s.closes(), (std::vector<std::string>{"close 10026"}));
}

// One incomplete draft: the record changes handed to openDraft, and the bare toast text, which the
// test wraps in the event format.
struct Check {
    const char* name;
    Json record;
    const char* toast;
};

class AndroidDraftChecks : public ::testing::TestWithParam<Check> {};

TEST_P(AndroidDraftChecks, AFailedCheckSendsNothing) {
    Session s = openDraft(GetParam().record);
    s.tap("提交申请");
    // The whole list is compared, so several missing fields must still give a single toast.
    EXPECT_EQ(s.toasts(), (std::vector<std::string>{std::string("toast \"") + GetParam().toast + "\""}));
    EXPECT_FALSE(s.shows("确定提交吗？"));
    EXPECT_TRUE(s.requestLines().empty());
}

// In allMissing the time, the reason and the approver name are all absent and the toast is about
// the time, so that check runs first and stops the others. A missing begin and a missing end share
// one message.
INSTANTIATE_TEST_SUITE_P(Cases, AndroidDraftChecks,
                         ::testing::Values(Check{"noEnd", Json{{"endtime", nullptr}}, "开始和结束时间不能为空！"},
                                           Check{"noReason", Json{{"reason", ""}}, "请假事由不能为空！"},
                                           Check{"noApprover", Json{{"approverName", nullptr}, {"approverID", nullptr}},
                                                 "审批人不能为空！"},
                                           Check{"allMissing",
                                                 Json{{"begintime", nullptr}, {"reason", ""}, {"approverName", ""}},
                                                 "开始和结束时间不能为空！"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AndroidDraftForm, ApproverRowsAddAndRemoveAndTheChainKeepsItsOrder) {
    Session s = openDraft({{"approverID", "3003,,4004,"}, {"approverName", "王五,赵六,"}, {"CC", ""}, {"CCName", ""}});
    // The empty id between the two is dropped: the chain posts no empty entry and keeps 赵六.
    s.tap("继续添加");
    s.members(Json::array({member("6006", "孙八")}));
    // Searches again on each call, so the buttons returned belong to the rows as they are now.
    auto deletes = [&] {
        std::vector<vm::android::Button*> out;
        for (auto* b : s.findAll<vm::android::Button>())
            if (b->background() && b->background()->name() == "img_delete.png" && b->isShown()) out.push_back(b);
        return out;
    };
    // Two approvers from the record and one picked. The test stops here on a mismatch, since the
    // next line indexes the list.
    ASSERT_EQ(deletes().size(), 3u);
    // The first row is 王五 with id 3003, so 3003,4004,6006 becomes 4004,6006.
    s.tapWidget(deletes()[0]);
    s.tap("提交申请");
    s.done();
    EXPECT_EQ(s.requestLines().back(),
              kAdd + "reason=看病&workConnect=交给王五&type=1&approverID=4004,6006,&CC=&beginTime=1425862800"
                     "&endTime=1425981600&days=2&itemid=88");
}

// Empty pieces are dropped from both lists before pairing, giving 李四 with 34 and 赵六 with 56. Were
// they dropped from the ids alone, 赵六 would stand at index 2 and 56 at index 1, and a delete would
// hit the wrong id.
TEST(AndroidDraftForm, NamesAndIdsPairUpByOneRuleSoADeleteRemovesTheApproverShown) {
    struct Case {
        const char* deleted;
        const char* chain;   // the approvers posted after the delete
    } cases[] = {{"李四", "56,"}, {"赵六", "34,"}};
    for (auto& c : cases) {
        Session s = openDraft({{"approverID", "34,,56,"}, {"approverName", "李四,,赵六,"}, {"CC", ""}, {"CCName", ""}});
        int rows = 0;
        // Hidden buttons count here too, so an empty piece may not leave even an invisible row.
        for (auto* b : s.findAll<vm::android::Button>())
            if (b->background() && b->background()->name() == "img_delete.png") ++rows;
        EXPECT_EQ(rows, 2) << c.deleted;  // no row for the empty pieces
        s.tapValue(c.deleted);  // the delete button of that approver's row
        EXPECT_FALSE(s.shows(c.deleted));
        s.tap("提交申请");
        s.done();
        EXPECT_EQ(s.requestLines().back(), kAdd + "reason=看病&workConnect=交给王五&type=1&approverID=" + c.chain +
                                               "&CC=&beginTime=1425862800&endTime=1425981600&days=2&itemid=88")
            << c.deleted;
    }
}

TEST(AndroidDraftForm, RemovingEveryApproverBringsBackTheBareCaption) {
    Session s = openDraft({{"approverID", "3003,"}, {"approverName", "王五,"}});
    // The buttons are collected before the first tap, so removing a row does not disturb the loop.
    for (auto* b : s.findAll<vm::android::Button>())
        if (b->background() && b->background()->name() == "img_delete.png") s.tapWidget(b);
    EXPECT_TRUE(s.shows("审批人"));
    EXPECT_FALSE(s.shows("继续添加"));
}

// One refused choice: row is the text whose tap opens the member picker, picked is what the picker
// returns.
struct Pick {
    const char* name;
    const char* row;   // the value tapped
    Json picked;
    const char* toast;
};

class AndroidDraftPicks : public ::testing::TestWithParam<Pick> {};

TEST_P(AndroidDraftPicks, ARefusedPickChangesNothing) {
    Session s = openDraft();
    s.tap(GetParam().row);
    s.members(GetParam().picked);
    EXPECT_EQ(s.toasts(), (std::vector<std::string>{std::string("toast \"") + GetParam().toast + "\""}));
    EXPECT_TRUE(s.shows("钱七 "));
}

// A person is either approver or copy-to, and the rule is checked from both sides: 5005 cannot
// join the chain, 4004 cannot be copied. In copyToSelf the first member is acceptable and the
// second is the viewer, which refuses the whole pick.
INSTANTIATE_TEST_SUITE_P(
    Cases, AndroidDraftPicks,
    ::testing::Values(Pick{"approverSelf", "继续添加", Json::array({member("1001", "张三")}), "审批人不能为本人！"},
                      Pick{"approverTwice", "继续添加", Json::array({member("3003", "王五")}), "该审批人已存在！"},
                      Pick{"approverIsCopyTo", "继续添加", Json::array({member("5005", "钱七")}), "该用户已是抄送人！"},
                      Pick{"copyToSelf", "钱七 ", Json::array({member("7007", "周九"), member("1001", "张三")}),
                           "抄送人不能为本人！"},
                      Pick{"copyToApprover", "钱七 ", Json::array({member("4004", "赵六")}),
                           "审批人已存在，不能添加为抄送人！"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AndroidDraftForm, ChoosersWriteTypeMomentAndCopyTo) {
    Session s = openDraft({{"endtime", nullptr}});
    s.tap("病假");
    ASSERT_TRUE(s.shows("请选择请假类型"));
    // The entry chosen here goes out as type=7 in the request below.
    s.choose(7);
    EXPECT_TRUE(s.shows("其他"));
    s.tap("钱七 ");
    // The pick replaces the copy-to list, so 5005 is gone from the request. Names are joined with
    // spaces for display, ids are posted with commas.
    s.members(Json::array({member("7007", "周九"), member("8008", "吴十")}));
    EXPECT_TRUE(s.shows("周九 吴十"));
    // The end field, empty here, starts the date-time dialog at the present.
    auto fields = s.findAll<vm::android::TextView>();
    vm::android::TextView* endValue = nullptr;
    // The value has no text to search for, so it is found as the text view that follows its
    // caption. Stopping one short of the end keeps i + 1 in range.
    for (std::size_t i = 0; i + 1 < fields.size(); ++i)
        if (fields[i]->getText() == "结束时间") endValue = fields[i + 1];
    ASSERT_NE(endValue, nullptr);
    s.tapWidget(endValue);
    ASSERT_TRUE(s.shows("请选择日期/时间"));
    s.date("2015-03-12 17:30");
    s.done();
    // A picked moment is written without the weekday that a moment from the record carries.
    EXPECT_EQ(endValue->getText(), "2015-03-12 17:30");
    s.tap("提交申请");
    s.done();
    // 1426152600 is 2015-03-12 17:30 at UTC+8. The days stay at the record's 2 although the end
    // has moved.
    EXPECT_EQ(s.requestLines().back(),
              kAdd + "reason=看病&workConnect=交给王五&type=7&approverID=3003,4004,&CC=7007,8008,"
                     "&beginTime=1425862800&endTime=1426152600&days=2&itemid=88");
}

TEST(AndroidReapply, SubmitsANewRequestFromTheRejectedOne) {
    Session s = standardSession(Os::Android);
    s.record("companyleaveapply", 88, leaveRecord({{"proposerID", 1001}, {"applystatus", 4}, {"CC", ""}, {"CCName", ""}}));
    s.open(10026, Json{{"contentId", 88}, {"category", 0}});
    s.tap("重新申请");
    // The form lies on top of the rejected detail, so the checks that follow look at the form and
    // no longer at the page with the status.
    EXPECT_EQ(s.host().topActivity()->columnView()->getTitleBar()->title()->getText(), "请假条");
    EXPECT_FALSE(s.shows("未通过"));
    EXPECT_FALSE(s.shows("删除"));
    EXPECT_TRUE(s.shows("保存草稿"));
    s.tap("提交申请");
    ASSERT_TRUE(s.shows("确定提交吗？"));
    s.done();
    // No itemid is posted: the rejected request stays as it is and a new one is created. The empty
    // copy-to list still sends its field.
    EXPECT_EQ(s.requestLines(),
              (std::vector<std::string>{kAdd + "reason=看病&workConnect=交给王五&type=1&approverID=3003,4004,&CC="
                                                "&beginTime=1425862800&endTime=1425981600&days=2"}));
}

TEST(AndroidReapply, WithoutApproversSubmitIsRefusedAndADraftIsStillStored) {
    Session s = standardSession(Os::Android);
    s.record("companyleaveapply", 88, leaveRecord({{"proposerID", 1001}, {"applystatus", 4}}));
    s.open(10026, Json{{"contentId", 88}, {"category", 0}});
    s.tap("重新申请");
    // Both buttons are collected first, so the second has to keep working after the row of the
    // first is gone.
    for (auto* b : s.findAll<vm::android::Button>())
        if (b->background() && b->background()->name() == "img_delete.png") s.tapWidget(b);
    s.tap("提交申请");
    EXPECT_EQ(s.toasts(), (std::vector<std::string>{"toast \"审批人不能为空！\""}));
    EXPECT_FALSE(s.shows("确定提交吗？"));
    s.tap("保存草稿");
    s.done();
    // The refused submit left no request, and the draft goes out with an empty approver list. The
    // closing status=0 is what tells a saved draft from a submit.
    EXPECT_EQ(s.requestLines(),
              (std::vector<std::string>{kAdd + "reason=看病&workConnect=交给王五&type=1&approverID=&CC=5005,"
                                                "&beginTime=1425862800&endTime=1425981600&days=2&status=0"}));
}

// An unset end leaves out the endTime field altogether, while an empty reason is still posted as
// an empty field.
TEST(AndroidReapply, SaveDraftChecksNothingAndPostsOnlyTheMomentsSet) {
    Session s = standardSession(Os::Android);
    s.record("companyleaveapply", 88,
             leaveRecord({{"proposerID", 1001}, {"applystatus", 4}, {"endtime", nullptr}, {"reason", ""}}));
    // A second opening of the detail gets its own re-apply buttons.
    s.open(10026, Json{{"contentId", 88}, {"category", 0}});
    s.tap("重新申请");
    s.back();
    s.open(10026, Json{{"contentId", 88}, {"category", 0}});
    s.tap("重新申请");
    s.tap("保存草稿");
    ASSERT_TRUE(s.shows("确定保存吗？"));
    s.done();
    // The form was opened twice but a single line is expected, so the buttons of the first one
    // must not post as well.
    EXPECT_EQ(s.requestLines(),
              (std::vector<std::string>{kAdd + "reason=&workConnect=交给王五&type=1&approverID=3003,4004,&CC=5005,"
                                                "&beginTime=1425862800&days=2&status=0"}));
}

}  // namespace
