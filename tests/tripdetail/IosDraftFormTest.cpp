// The draft form of the iOS business trip request detail: a draft or recalled request of the
// sent tab, filled from the record, with the detail's captions, its submission and its checks.
#include "TripDetailSupport.h"
#include "host/ios/TextInput.h"
#include "host/ios/VMViewController.h"
#include "tests/ApprovalFormSupport.h"

using namespace tripdetail;
using vm::harness::addIosApprover;
using vm::harness::hintShownAfter;
using vm::harness::iosMemberRows;
using vm::harness::rowOf;
using vm::sim::Os;

namespace {

// The fields follow the function name after a space, so a test appends them without a leading "&".
const std::string kAdd = "request item_add func=companybusiness ";

// The iOS version and the record are set before the form opens, since the form takes its rows from
// what is stored under id 88. The changes are laid over the record last, so a test can blank or
// replace a single key and keep the rest, such as approvers 3003 and 4004.
Session openDraft(const Json& changes = Json::object(), double iosVersion = 8.0) {
    Session s = standardSession(Os::Ios);
    s.iosVersion(iosVersion);
    s.record("companybusiness", 88, ownRecord(0, changes));
    s.open(10032, Json{{"contentId", 88}, {"category", 0}, {"pcatid", 0}}, "出差申请单");
    return s;
}

// Looks through all children of the caption's row and returns the first text field, wherever it
// stands next to the caption. A row without one gives null, so this suits only the rows that are
// typed into.
vm::ios::TextField* fieldAfter(Session& s, const std::string& caption) {
    for (auto& child : s.get(caption).parent()->children())
        if (auto* f = dynamic_cast<vm::ios::TextField*>(child.get())) return f;
    return nullptr;
}

TEST(IosDraftForm, IsFilledFromTheRecordWithTheDetailsCaptions) {
    Session s = openDraft({{"days", 0}, {"startTime", kSunday}, {"travelUser", ""}, {"destination", ""}});
    EXPECT_EQ(rowOf(s, "出发时间"), "出发时间|2015-03-08|09:05|星期天");
    EXPECT_EQ(rowOf(s, "返回时间"), "返回时间|2015-03-12|18:00|星期四");
    // The number 0 is shown as a value here. The new request form, in contrast, shows a stored "0"
    // as an empty row.
    EXPECT_EQ(fieldAfter(s, "出差时长：")->text(), "0");
    EXPECT_EQ(fieldAfter(s, "借款金额：")->text(), "3000");
    EXPECT_EQ(rowOf(s, "出差事由："), "出差事由：|参加展会");
    // The travellers' names show only with their ids.
    EXPECT_TRUE(hintShownAfter(s, "出差人员"));
    EXPECT_FALSE(hintShownAfter(s, "出发地点："));
    EXPECT_TRUE(hintShownAfter(s, "到达地点："));
    // The stored names end in a comma, "王五,赵六,", and the empty piece after it makes no third row.
    EXPECT_EQ(iosMemberRows(s), (std::vector<std::string>{"审  批  人  |王五", "审  批  人  |赵六"}));
    EXPECT_TRUE(s.shows("继续添加"));
    EXPECT_EQ(rowOf(s, "抄 送 人"), "抄 送 人|钱七,");
    EXPECT_FALSE(s.shows("已撤回"));
    EXPECT_FALSE(s.shows("待审批"));   // no trail on the draft form
}

// The first answer of the question sends nothing and leaves the form usable; only the second
// posts. On success the form closes and the lists are notified under the function's name.
TEST(IosDraftForm, SubmitAsksThenPostsTheItemIdFirstAndTheFieldsInOrder) {
    // The doubled comma tests how the list is rebuilt: "5005,," is posted as "5005,", each id
    // followed by one comma and empty entries dropped.
    Session s = openDraft({{"CC", "5005,,"}});
    s.tap("提交申请");
    ASSERT_EQ(s.alerts(), (std::vector<std::string>{alert("你确定提交吗？")}));
    s.choose(0);
    EXPECT_TRUE(s.requestLines().empty());
    s.tap("提交申请");
    s.choose(1);
    EXPECT_EQ(s.requestLines(),
              (std::vector<std::string>{kAdd + "itemid=88&starting=上海&destination=北京&reason=参加展会&workConnect=交给赵六"
                                                "&travelUser=2002,3003,&days=3天&startTime=1425862800&backTime=1426154400"
                                                "&prices=3000&approverID=3003,4004,&CC=5005,"}));
    EXPECT_EQ(s.closes(), (std::vector<std::string>{"close 10032"}));
    EXPECT_EQ(s.notifications(), (std::vector<std::string>{"notify companybusiness"}));
}

// One broken record. The name becomes part of the test's name, so it must be unique and hold only
// letters, digits or underscores. The record holds just the keys to change in the draft.
struct Check {
    const char* name;
    Json record;
    const char* alert;
};

class IosDraftChecks : public ::testing::TestWithParam<Check> {};

TEST_P(IosDraftChecks, TheFirstFailedCheckSendsNothing) {
    Session s = openDraft(GetParam().record);
    s.tap("提交申请");
    // The whole list is compared, so a second alert after the first failed check would fail the
    // test, as would the question whether to submit.
    EXPECT_EQ(s.alerts(), (std::vector<std::string>{alert(GetParam().alert)}));
    s.choose(0);
    EXPECT_TRUE(s.requestLines().empty());
}

// Null and the empty string both count as missing. The last case blanks three fields at once and
// expects only the travellers' alert, which shows that this check comes before those for the
// reason and the days.
INSTANTIATE_TEST_SUITE_P(
    Cases, IosDraftChecks,
    ::testing::Values(Check{"noTravellers", Json{{"travelUser", ""}}, "请添加出差人员！"},
                      Check{"noReason", Json{{"reason", nullptr}}, "请填写出差事由！"},
                      Check{"noStartingPlace", Json{{"starting", ""}}, "请填写出发地点！"},
                      Check{"noDestination", Json{{"destination", ""}}, "请填写到达地点！"},
                      Check{"noDays", Json{{"days", nullptr}}, "请填写出差时长！"},
                      Check{"noApprover", Json{{"approverID", nullptr}, {"approverName", nullptr}}, "审批人不能为空"},
                      Check{"travellersFirst", Json{{"travelUser", ""}, {"reason", ""}, {"days", ""}}, "请添加出差人员！"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(IosDraftForm, ApproverPicksAreRefusedForOneselfAndAMemberOfTheChain) {
    Session s = openDraft();
    for (auto [id, text] : {std::pair{"1001", "不可向自己发送出差申请！"}, std::pair{"4004", "你已添加该审批人！"}}) {
        // The name given is not the one stored for 4004, so the refusal must rest on the id.
        addIosApprover(s, id, "某人");
        EXPECT_EQ(s.alerts().back(), alert(text));
        s.choose(0);
    }
    addIosApprover(s, "6006", "孙八");
    // Two approvers came with the record and one was added, so neither refused pick left a row
    // behind.
    EXPECT_EQ(iosMemberRows(s).size(), 3u);
    s.tapTag(1);   // the first approver's delete mark
    EXPECT_EQ(iosMemberRows(s), (std::vector<std::string>{"审  批  人  |赵六", "审  批  人  |孙八"}));
}

TEST(IosDraftForm, ACopyToPickWithOneselfAnywhereIsRefused) {
    Session s = openDraft();
    s.tap("抄 送 人");
    // Only the first of the two is the signed-in user, yet 周九 is not taken either: the choice is
    // accepted or refused as one.
    s.members(Json::array({member("1001", "张三"), member("7007", "周九")}));
    EXPECT_EQ(s.alerts(), (std::vector<std::string>{alert("发送成功后会保存到我发起的列表中，不需要抄送给自己。")}));
    s.choose(0);
    EXPECT_EQ(rowOf(s, "抄 送 人"), "抄 送 人|钱七,");
}

TEST(IosDraftForm, TheEditorsAndEitherDateSheetWriteBackIntoTheForm) {
    // The date sheet is a different one before iOS 8, so the same steps run on both.
    for (double version : {8.0, 7.1}) {
        SCOPED_TRACE(version);
        Session s = openDraft({}, version);
        s.tapValue("出差事由：");
        s.type("");
        s.tapBar(true);
        EXPECT_TRUE(hintShownAfter(s, "出差事由："));
        s.tapValue("出发时间", 0);
        // Only the day is taken from this choice. The row keeps its 09:00 although the sheet
        // returns 00:00.
        s.date("2015-03-15 00:00");
        s.done();
        EXPECT_EQ(rowOf(s, "出发时间"), "出发时间|2015-03-15|09:00|星期天");
        // The return now lies three days before the departure, and the form leaves it so.
        EXPECT_EQ(rowOf(s, "返回时间"), "返回时间|2015-03-12|18:00|星期四");
        s.tap("提交申请");
        // The check reads the edited form and not the record, which still holds a reason.
        EXPECT_EQ(s.alerts().back(), alert("请填写出差事由！"));
    }
}

}  // namespace
