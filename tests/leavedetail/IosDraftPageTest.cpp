// The draft page of the iOS leave request detail: the own draft or recalled request opened
// from the sent tab.
#include "LeaveDetailSupport.h"
#include "host/ios/Button.h"
#include "host/ios/Label.h"
#include "host/ios/TextInput.h"
#include "host/ios/Toolbar.h"
#include "host/ios/VMViewController.h"

using namespace leavedetail;
using vm::sim::Os;

namespace {

// Drives the iOS leave detail in a simulated session with a draft on screen and checks what is
// shown, asked and posted. openDraft stores a record, opens the page on it and hands back the
// session; the tests then tap, type and pick on that session and read the alerts, request lines,
// closes and notifications it has recorded. Submitting takes two steps: the button runs the
// checks, and the request leaves after the confirmation is answered with choice 1. Recorded events
// add up within a session, so a test compares a whole list, looks at the last entry, or clears the
// list first.
const std::string kAdd = "request item_add func=companyleaveapply ";

// The changes are merged last, so a test can override the draft defaults as well: applystatus 1,
// for instance, brings up the record page instead of the draft page.
Session openDraft(const Json& changes = Json::object(), double iosVersion = 8.0) {
    Session s = standardSession(Os::Ios);
    // Set ahead of the open, so that the page is built and used under this version.
    s.iosVersion(iosVersion);
    Json record = leaveRecord({{"proposerID", 1001}, {"applystatus", 0}, {"replylist", Json::array()}});
    for (auto& [k, v] : changes.items()) record[k] = v;
    s.record("companyleaveapply", 88, record);
    s.open(10026, Json{{"contentId", 88}, {"pcatid", 0}}, "请假条");
    return s;
}

// Takes the first text view that is shown, passing over hidden ones. The result is null when none
// is shown, and the tests use it unchecked, so the draft page must be on screen.
vm::ios::TextView* daysField(Session& s) {
    for (auto* t : s.findAll<vm::ios::TextView>())
        if (t->isShown()) return t;
    return nullptr;
}

// Looks among the siblings of the caption for the hint and returns its visibility. A row that has
// no hint gives false too, so false does not tell a hidden hint from an absent one.
bool hintShown(Session& s, const char* caption) {
    // The "必填" of the row whose caption is given.
    auto* row = s.find(caption)->parent();
    for (auto& child : row->children())
        if (child->shownText() == "必填") return child->isShown();
    return false;
}

TEST(IosDraftPage, IsFilledFromTheRecord) {
    Session s = openDraft({{"days", nullptr}, {"begintime", kSunday}, {"reason", ""}});
    for (const char* text : {"病假", "2015-03-08", "09:05", "星期天", "2015-03-10", "18:00", "交给王五", "王五", "赵六",
                             "继续添加", "钱七,", "提交申请", "删除草稿"})
        EXPECT_TRUE(s.shows(text)) << text;
    // Null days are displayed as 0, but the hint beside the field still stands, as the next check
    // shows.
    EXPECT_EQ(daysField(s)->text(), "0");
    EXPECT_TRUE(hintShown(s, "请假时长："));
    EXPECT_TRUE(hintShown(s, "请假事由："));
    EXPECT_FALSE(s.shows("审批中"));
    // The member rows stand on the draft page alone, not also on the hidden record page.
    auto rows = s.findAll<vm::ios::Label>();
    // Two stored approvers make two rows. Hidden labels are counted as well, so a second set drawn
    // on the record page would raise the count to four.
    EXPECT_EQ(std::count_if(rows.begin(), rows.end(), [](auto* l) { return l->text() == "审 批 人  "; }), 2);
}

TEST(IosDraftPage, SubmitAsksThenPostsTheFieldsInOrder) {
    // The stored list ends in an empty entry; it is posted as "5005,", with that entry dropped.
    Session s = openDraft({{"CC", "5005,,"}}, 8.0);
    s.tap("提交申请");
    ASSERT_TRUE(s.shows("你确定提交吗？"));
    // Choice 0 declines the question: nothing is sent, and the same button asks again afterwards.
    s.choose(0);
    EXPECT_TRUE(s.requestLines().empty());
    s.tap("提交申请");
    s.choose(1);
    // The line is compared as a whole, so the order of the fields counts and an extra field would
    // fail. The begin time 1425862800 is 2015-03-09 09:00 and the end time 1425981600 is
    // 2015-03-10 18:00, both China time.
    EXPECT_EQ(s.requestLines(),
              (std::vector<std::string>{kAdd + "itemid=88&type=1&beginTime=1425862800&endTime=1425981600&days=2"
                                                "&reason=看病&workConnect=交给王五&approverID=3003,4004,&CC=5005,"}));
    EXPECT_EQ(s.closes(), (std::vector<std::string>{"close 10026"}));
    EXPECT_EQ(s.notifications(), (std::vector<std::string>{"notify companyleaveapply"}));
}

// One failing draft: the changes to its record and the message expected. The name becomes part of
// the test's name, so it must be unique and made of letters, digits or underscores.
struct Check {
    const char* name;
    Json record;
    const char* alert;
};

class IosDraftChecks : public ::testing::TestWithParam<Check> {};

TEST_P(IosDraftChecks, AFailedCheckSendsNothing) {
    Session s = openDraft(GetParam().record);
    // A case that names days has the field emptied by hand, whatever the record stored, so that
    // the check meets an empty text. The other cases keep the stored 2 days.
    if (GetParam().record.contains("days")) {
        s.tapWidget(daysField(s));
        s.type("");
    }
    s.tap("提交申请");
    // The list must hold exactly one alert. With days, reason and approver all missing, only the
    // message about the days appears, so the checks stop at the first failure.
    EXPECT_EQ(s.alerts(), (std::vector<std::string>{std::string("alert \"提示\" \"") + GetParam().alert + "\""}));
    s.choose(0);
    EXPECT_TRUE(s.requestLines().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IosDraftChecks,
    ::testing::Values(Check{"noDays", Json{{"days", "3"}}, "请填写请假时长！"},
                      Check{"noReason", Json{{"reason", ""}}, "请填写请假事由！"},
                      Check{"noApprover", Json{{"approverID", nullptr}, {"approverName", nullptr}}, "审批人不能为空"},
                      Check{"allMissing", Json{{"days", ""}, {"reason", ""}, {"approverID", ""}}, "请填写请假时长！"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(IosDraftPage, TheDaysHintGoesAtTheFirstTapForGood) {
    Session s = openDraft({{"days", "3"}});
    // The hint stands beside a stored value of 3, so it does not depend on the field being empty.
    EXPECT_TRUE(hintShown(s, "请假时长："));
    s.tapWidget(daysField(s));
    EXPECT_FALSE(hintShown(s, "请假时长："));
    ASSERT_NE(daysField(s)->inputAccessoryView(), nullptr);
    // Emptying the field and leaving it does not bring the hint back, unlike the hint of the
    // reason, which follows its text.
    s.type("");
    s.tap("收起");
    EXPECT_FALSE(daysField(s)->isFirstResponder());
    EXPECT_FALSE(hintShown(s, "请假时长："));
    s.tapWidget(daysField(s));
    s.type(" ");   // a blank passes
    s.tap("提交申请");
    EXPECT_TRUE(s.shows("你确定提交吗？"));
}

// Starts with one approver, so that two deletions after one addition empty the chain.
TEST(IosDraftPage, ApproverRowsAddAndDeleteWithTheirChecks) {
    Session s = openDraft({{"approverID", "3003,"}, {"approverName", "王五,"}});
    s.tap("继续添加");
    // The user of the session is 1001; picking oneself is refused and the chain stays as it was.
    s.members(Json::array({member("1001", "张三")}));
    EXPECT_EQ(s.alerts(), (std::vector<std::string>{"alert \"提示\" \"你已是审批人！\""}));
    s.choose(0);
    s.tap("继续添加");
    s.members(Json::array({member("6006", "孙八")}));
    s.tapTag(1);   // every row of the draft page carries a delete mark
    EXPECT_FALSE(s.shows("王五"));
    // The tag follows the position: once the first row is gone, the member added after it answers
    // to tag 1.
    s.tapTag(1);
    // With the chain empty, a single row is left whose caption lacks the trailing blanks of the
    // filled rows, and it carries the hint.
    EXPECT_TRUE(s.shows("审 批 人"));
    EXPECT_TRUE(hintShown(s, "审 批 人"));
    s.tap("提交申请");
    EXPECT_EQ(s.alerts().back(), "alert \"提示\" \"审批人不能为空\"");
}

// On the draft page too a member already in the chain is refused, after the check of the user;
// a stored chain with a member twice is posted as it stands.
TEST(IosDraftPage, AMemberAlreadyInTheChainIsRefused) {
    Session s = openDraft({{"approverID", "3003,3003,"}, {"approverName", "王五,王五,"}});
    struct Pick {
        const char* id;
        const char* name;
        const char* refusal;   // null: taken
    } picks[] = {{"1001", "张三", "你已是审批人！"}, {"3003", "王五", "该审批人已存在！"}, {"6006", "孙八", nullptr},
                 {"6006", "孙八", "该审批人已存在！"}};
    for (auto& p : picks) {
        SCOPED_TRACE(p.id);
        // Drops the events of the pick before, so that the comparison below sees the alerts of
        // this pick alone.
        s.clearEvents();
        s.tap("继续添加");
        s.members(Json::array({member(p.id, p.name)}));
        EXPECT_EQ(s.alerts(), p.refusal ? std::vector<std::string>{"alert \"提示\" \"" + std::string(p.refusal) + "\""}
                                        : std::vector<std::string>{});
        if (p.refusal) s.choose(0);
    }
    s.tap("提交申请");
    s.choose(1);
    ASSERT_EQ(s.requestLines().size(), 1u);
    // The search spans both ampersands and so covers the whole value: the stored pair 3003,3003 is
    // kept, and 6006 is appended once although it was picked twice.
    EXPECT_NE(s.requestLines().back().find("&approverID=3003,3003,6006,&"), std::string::npos) << s.requestLines().back();
}

TEST(IosDraftPage, ACopyToPickHoldingTheUserIsRefusedAndNoneEmptiesTheRow) {
    Session s = openDraft();
    s.tap("钱七,");
    EXPECT_TRUE(s.shows("ticked: 5005,"));
    // One forbidden member refuses the whole pick: 7007 is not taken either, and the row keeps its
    // earlier name.
    s.members(Json::array({member("7007", "周九"), member("1001", "张三")}));
    EXPECT_EQ(s.alerts(), (std::vector<std::string>{"alert \"提示\" \"不可抄送给自己。\""}));
    s.choose(0);
    EXPECT_TRUE(s.shows("钱七,"));
    // The caption opens the picker just as the name does.
    s.tap("抄 送 人");
    s.members(Json::array({member("7007", "周九")}));
    EXPECT_TRUE(s.shows("周九,"));
    s.tap("周九,");
    s.membersNone();
    EXPECT_FALSE(s.shows("周九,"));
    s.tap("提交申请");
    s.choose(1);
    EXPECT_NE(s.requestLines().back().find("&CC="), std::string::npos);
    // CC is the last field of the request, so a line ending in "&CC=" proves that its value is
    // empty and not merely that the field is there.
    EXPECT_EQ(s.requestLines().back().substr(s.requestLines().back().size() - 4), "&CC=");
}

TEST(IosDraftPage, TheEditorsWriteTheTextsAndTheReasonHintFollows) {
    Session s = openDraft();
    s.tap("看病");
    EXPECT_EQ(s.host().topScreen()->modals.back()->title(), "请假事由");
    s.type("");
    // The right bar button writes the text back to the page; an emptied reason brings its hint up
    // at once.
    s.tapBar(true);   // "完成"
    EXPECT_TRUE(hintShown(s, "请假事由："));
    s.tap("交给王五");
    EXPECT_EQ(s.host().topScreen()->modals.back()->title(), "工作交接");
    s.type("交给孙八");
    // Leaving by the back button discards what was typed, so the old text must still be there to
    // be tapped again.
    s.tap("返回");
    EXPECT_TRUE(s.shows("交给王五"));
    s.tap("交给王五");
    s.type("交给孙八");
    s.tapBar(true);
    EXPECT_TRUE(s.shows("交给孙八"));
    s.tap("提交申请");
    EXPECT_EQ(s.alerts(), (std::vector<std::string>{"alert \"提示\" \"请填写请假事由！\""}));
}

class IosDraftChoosers : public ::testing::TestWithParam<double> {};

TEST_P(IosDraftChoosers, TypeDateAndTimeKeepTheOtherPart) {
    Session s = openDraft({}, GetParam());
    s.tap("病假");
    // From iOS 8 on the choice takes effect at once; below it the picker needs a confirming step
    // as well.
    if (GetParam() >= 8.0) {
        s.choose(7);
    } else {
        ASSERT_TRUE(s.shows("选择事假类型"));
        s.choose(7);
        s.done();
    }
    EXPECT_TRUE(s.shows("其他"));
    s.tap("2015-03-09");
    // The date chooser is given a time too, which must be ignored: the start keeps its 09:00.
    s.date("2015-03-15 23:59");
    s.done();
    s.tap("18:00");
    // Here the date must be ignored: the end stays on 2015-03-10 and takes only 08:30. The days
    // remain 2, as they are not worked out anew from the moments.
    s.date("2015-01-01 08:30");
    s.done();
    EXPECT_TRUE(s.shows("2015-03-15"));
    EXPECT_TRUE(s.shows("星期天"));
    EXPECT_TRUE(s.shows("08:30"));
    s.tap("提交申请");
    s.choose(1);
    // Start 2015-03-15 09:00, end 2015-03-10 08:30: an end before the start is sent as chosen.
    EXPECT_EQ(s.requestLines().back(),
              kAdd + "itemid=88&type=7&beginTime=1426381200&endTime=1425947400&days=2&reason=看病"
                     "&workConnect=交给王五&approverID=3003,4004,&CC=5005,");
}

TEST_P(IosDraftChoosers, AMomentTheDraftLacksStartsAtThePresent) {
    Session s = openDraft({{"begintime", nullptr}}, GetParam());
    EXPECT_FALSE(s.shows("2015-03-09"));
    auto& startRow = s.find("开始时间")->parent()->children();
    s.tapWidget(startRow.at(1).get());   // the empty date
    // Confirming without choosing fills both date and time, with the session's present moment,
    // 2015-03-05 09:00.
    s.done();
    EXPECT_TRUE(s.shows("2015-03-05"));
    EXPECT_TRUE(s.shows("09:00"));
}

INSTANTIATE_TEST_SUITE_P(Versions, IosDraftChoosers, ::testing::Values(8.0, 7.1));

TEST(IosDraftPage, AMomentThatIsNoNumberShowsNothingOnEitherPage) {
    for (const char* stored : {"", "明天"}) {
        SCOPED_TRACE(stored);
        for (int status : {0, 1}) {   // the draft page, the record page
            Session s = openDraft({{"begintime", stored}, {"applystatus", status}});
            EXPECT_EQ(s.shows("提交申请"), status == 0);
            // A text read as zero would show the start of the Unix epoch, 1970-01-01, which was a
            // Thursday; the weekday is therefore checked too.
            EXPECT_FALSE(s.shows("1970-01-01"));
            EXPECT_FALSE(s.shows("星期四"));
        }
    }
}

TEST(IosDraftPage, AFailedSubmitKeepsEveryChange) {
    Session s = openDraft();
    s.tap("继续添加");
    s.members(Json::array({member("6006", "孙八")}));
    // Makes the next request fail; the member added before it must survive into the second
    // attempt.
    s.replyFail();
    s.tap("提交申请");
    s.choose(1);
    EXPECT_EQ(s.alerts().back(), "alert \"提示\" \"网络信号较差提交失败，请重新提交\"");
    s.choose(0);
    EXPECT_TRUE(s.closes().size() == 1u);   // the member picker's only
    s.tap("提交申请");
    ASSERT_TRUE(s.shows("你确定提交吗？"));
    s.choose(1);
    EXPECT_NE(s.requestLines().back().find("approverID=3003,4004,6006,"), std::string::npos);
}

}  // namespace
