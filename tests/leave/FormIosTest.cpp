// The new leave request form (10025) on iOS: fields, choosers, editors, approver and copy-to
// picks, the checks, the requests and their completion, and re-apply.
#include "LeaveSupport.h"
#include "tests/ApprovalFormSupport.h"
#include "host/ios/AlertView.h"
#include "host/ios/Label.h"
#include "host/ios/MemberPicker.h"
#include "host/ios/TextInput.h"
#include "host/ios/Toolbar.h"
#include "host/ios/VMActionSheet.h"
#include "host/sim/Host.h"

using namespace vm;
using namespace vm::harness;

namespace {

// The same name keys the stored records, the detail loads, the func of the requests and the
// notification.
const char* kLeave = "companyleaveapply";
// 2015-03-05 09:00 in China Standard Time.
const std::string kNow = "1425517200";

Session openForm(double iosVersion = 8.0) {
    Session s = standardSession(sim::Os::Ios);
    s.iosVersion(iosVersion);
    s.open(10025, Json::object(), "新建请假条");
    return s;
}

// The reason is written in an editor of its own, opened by tapping the value, and reaches the form
// only through the bar button, so these three steps must stay in this order.
void fillRequired(Session& s) {
    s.fill("请假时长：", "1天");
    s.tapValue("请假事由：");
    s.type("感冒");
    s.tapBar(true);
    addIosApprover(s, "1002", "李四");
}

TEST(LeaveFormIos, ANewFormStartsEmptyOnTheCurrentMinute) {
    Session s = openForm();
    EXPECT_TRUE(s.shows("新建请假条"));
    EXPECT_TRUE(s.shows("事假"));
    // Each moment is shown as three texts, date, time and weekday, which rowOf joins with a bar.
    for (const char* caption : {"开始时间", "结束时间"})
        EXPECT_EQ(rowOf(s, caption), std::string(caption) + "|2015-03-05|09:00|星期四");
    EXPECT_TRUE(hintShownAfter(s, "请假时长："));
    EXPECT_TRUE(hintShownAfter(s, "请假事由："));
    EXPECT_TRUE(hintShownAfter(s, "审 批 人"));
    EXPECT_TRUE(iosMemberRows(s).empty());
    // Without a contentId nothing may be loaded.
    EXPECT_TRUE(s.detailLoads().empty());
}

TEST(LeaveFormIos, TheTypeChooserOpensOnTheCurrentTypeOnEitherVersion) {
  {
    Session s = openForm();
    s.tap("事假");
    auto* sheet = s.first<ios::VMActionSheet>();
    ASSERT_NE(sheet, nullptr);
    // The position in this list is the type value: 病假 at 1, 其他 at 7. Reordering the items would
    // change what gets posted.
    EXPECT_EQ(sheet->items(), (std::vector<std::string>{"事假", "病假", "调休", "年休", "婚假", "生育假", "丧假", "其他"}));
    EXPECT_EQ(sheet->selectedIndex(), 0);
    // On the sheet a choice takes effect at once, with no done step.
    s.choose(1);
    EXPECT_TRUE(s.shows("病假"));
    s.tap("病假");
    // The sheet is looked up again, not reached through the earlier pointer, because the second
    // tap opens the chooser anew.
    EXPECT_EQ(s.first<ios::VMActionSheet>()->selectedIndex(), 1);
    s.cancel();
    EXPECT_TRUE(s.shows("病假"));
  }
    Session old = openForm(7.1);
    old.tap("事假");
    EXPECT_TRUE(old.shows("选择事假类型"));
    old.done();  // the wheel not turned: the preselected row
    EXPECT_TRUE(old.shows("事假"));
    old.tap("事假");
    // On the wheel choose only turns to a row; done takes it over. Row 5 below is turned to and
    // then cancelled, so 年休 stays.
    old.choose(3);
    old.done();
    EXPECT_TRUE(old.shows("年休"));
    old.tap("年休");
    old.choose(5);
    old.cancel();
    EXPECT_TRUE(old.shows("年休"));
}

TEST(LeaveFormIos, ADateChoiceKeepsTheTimeOfDayAndATimeChoiceKeepsTheDay) {
    for (double version : {8.0, 7.1}) {
        SCOPED_TRACE(version);
        Session s = openForm(version);
        // The second argument picks the part of the row: 0 is the date, 1 the time.
        s.tapValue("开始时间", 0);
        // Only the day of this value is used. Its midnight is dropped and 09:00 stays, while the
        // weekday follows the new date.
        s.date("2015-03-10 00:00");
        s.done();
        EXPECT_EQ(rowOf(s, "开始时间"), "开始时间|2015-03-10|09:00|星期二");
        s.tapValue("开始时间", 1);
        // The reverse case: 17:45 is taken and January 1 ignored, so the row stays on 2015-03-10.
        s.date("2015-01-01 17:45");
        s.done();
        EXPECT_EQ(rowOf(s, "开始时间"), "开始时间|2015-03-10|17:45|星期二");
        // An end before the start stands as chosen.
        s.tapValue("结束时间", 0);
        s.date("2015-03-01 00:00");
        // The same date is first cancelled and then confirmed, so the change in the row can come
        // only from done.
        s.cancel();
        EXPECT_EQ(rowOf(s, "结束时间"), "结束时间|2015-03-05|09:00|星期四");
        s.tapValue("结束时间", 0);
        s.date("2015-03-01 00:00");
        s.done();
        EXPECT_EQ(rowOf(s, "结束时间"), "结束时间|2015-03-01|09:00|星期天");
    }
}

TEST(LeaveFormIos, TheDaysHintFollowsTheTextAndTheKeyboardToolbarPutsTheKeyboardAway) {
    Session s = openForm();
    s.tapValue("请假时长：");
    auto* days = s.first<ios::TextField>();
    ASSERT_NE(days->inputAccessoryView(), nullptr);
    EXPECT_TRUE(days->isFirstResponder());
    // Typing replaces the text, so typing an empty string clears the field and must bring the hint
    // back.
    s.type("两天半");
    EXPECT_FALSE(hintShownAfter(s, "请假时长："));
    s.type("");
    EXPECT_TRUE(hintShownAfter(s, "请假时长："));
    // A blank counts as text, so the hint stays hidden even after the keyboard is gone.
    s.type(" ");
    // The last item of the toolbar above the keyboard is the one that takes the focus from the
    // field.
    s.tapWidget(dynamic_cast<ios::Toolbar*>(days->inputAccessoryView().get())->items().back().get());
    EXPECT_FALSE(days->isFirstResponder());
    EXPECT_FALSE(hintShownAfter(s, "请假时长："));
}

TEST(LeaveFormIos, TheEditorsWriteOnDoneOnlyAndTheReasonHintFollows) {
    Session s = openForm();
    // Set this early so that the end of the test can show that the days survive the refilling of
    // the rows.
    s.fill("请假时长：", "1");
    s.tapValue("工作交接：");
    EXPECT_TRUE(s.shows("工作交接"));
    s.type("交给李四");
    // Leaving the editor by 返回 discards what was typed; only the bar button writes it to the form.
    s.tap("返回");
    EXPECT_FALSE(s.shows("交给李四"));
    s.tapValue("工作交接：");
    s.type("交给李四");
    s.tapBar(true);
    EXPECT_TRUE(s.shows("交给李四"));
    s.tapValue("请假事由：");
    EXPECT_TRUE(s.shows("请假事由"));
    s.type(" ");
    s.tapBar(true);
    EXPECT_FALSE(hintShownAfter(s, "请假事由："));
    // Refilling the rows keeps the days typed and the copy-to names chosen.
    s.tap("抄 送 人");
    s.members(Json::array({member("1003", "王五")}));
    // Opening the editor and confirming it unchanged is enough to refill the rows.
    s.tapValue("工作交接：");
    s.tapBar(true);
    EXPECT_TRUE(s.shows("王五,"));
    EXPECT_EQ(s.first<ios::TextField>()->text(), "1");
}

TEST(LeaveFormIos, ApproverPicksAreRefusedForTheUserAndForAMemberAlreadyInTheChain) {
    Session s = openForm();
    // 1003 is chosen as copy-to first so that the last case can show it is still accepted as an
    // approver. The cases run on one session, and the refusal of 1002 needs the earlier case that
    // added it.
    s.tap("抄 送 人");
    s.members(Json::array({member("1003", "王五")}));
    struct Case {
        const char* id;
        const char* name;
        const char* alert;  // empty: added
    } cases[] = {
        {"1001", "张三", "不可向自己发送请假申请！"},
        {"1002", "李四", ""},
        {"1002", "李四", "该审批人已存在！"},
        {"1003", "王五", ""},  // a copy-to person may approve
    };
    std::vector<std::string> rows;
    for (auto& c : cases) {
        SCOPED_TRACE(c.id);
        s.clearEvents();
        addIosApprover(s, c.id, c.name);
        if (*c.alert) {
            EXPECT_EQ(s.alerts(), (std::vector<std::string>{std::string("alert \"提示\" \"") + c.alert + "\""}));
            // The alert has to be dismissed before the next pick can be made.
            s.choose(0);
        } else {
            EXPECT_TRUE(s.alerts().empty());
            rows.push_back(std::string("审 批 人  |") + c.name);
        }
        EXPECT_EQ(iosMemberRows(s), rows);
    }
    // Once there are approvers, the row for adding another reads 继续添加 and no longer carries the
    // hint.
    EXPECT_TRUE(s.shows("继续添加"));
    EXPECT_FALSE(hintShownAfter(s, "继续添加"));
}

TEST(LeaveFormIos, DeletingApproversRenumbersTheRowsAndTheChain) {
    Session s = openForm();
    s.fill("请假时长：", "1");
    s.tapValue("请假事由：");
    s.type("感冒");
    s.tapBar(true);
    addIosApprover(s, "12", "甲");
    addIosApprover(s, "34", "乙");
    addIosApprover(s, "56", "丙");
    // Tags count the visible rows from 1. Removing 乙 turns 丙 from row 3 into row 2, which is why
    // the later tap on tag 2 hits 丙.
    s.tapTag(2);
    EXPECT_EQ(iosMemberRows(s), (std::vector<std::string>{"审 批 人  |甲", "审 批 人  |丙"}));
    // The failed request keeps the form open, so the posted chain can be read and the deleting can
    // go on.
    s.replyFail();
    s.tap("提交申请");
    s.done();
    EXPECT_EQ(s.lastRequest().field("approverID"), "12,56,");
    s.choose(0);
    // Deleted from the back, so 甲 still has tag 1. With nobody left, the row returns to its first
    // caption and hint, and the approver check refuses again.
    s.tapTag(2);
    s.tapTag(1);
    EXPECT_TRUE(iosMemberRows(s).empty());
    EXPECT_TRUE(s.shows("审 批 人"));
    EXPECT_TRUE(hintShownAfter(s, "审 批 人"));
    s.clearEvents();
    s.tap("提交申请");
    EXPECT_EQ(s.alerts(), (std::vector<std::string>{"alert \"提示\" \"审批人不能为空\""}));
}

TEST(LeaveFormIos, CopyToPicksRefuseTheUserAnywhereAndReplaceTheEarlierChoice) {
    Session s = openForm();
    s.tap("抄 送 人");
    // The picker is handed the ids chosen so far, so people already picked start out selected. On
    // a new form that is nobody.
    EXPECT_EQ(s.host().iosPicker()->selectedUserList(), "");
    s.members(Json::array({member("1002", "李四"), member("1003", "王五")}));
    EXPECT_TRUE(s.shows("李四,王五,"));
    // Puts the user first, between and last among two acceptable members, since the refusal must
    // not depend on the place in the list.
    for (int at : {0, 1, 2}) {
        SCOPED_TRACE(at);
        s.tap("抄 送 人");
        // Read on each round, so it also shows that the refusal before left the chosen ids
        // untouched, not just the names on the form.
        EXPECT_EQ(s.host().iosPicker()->selectedUserList(), "1002,1003,");
        Json picked = Json::array({member("1004", "赵六"), member("1005", "孙七")});
        picked.insert(picked.begin() + at, member("1001", "张三"));
        s.clearEvents();
        s.members(picked);
        EXPECT_EQ(s.alerts(), (std::vector<std::string>{"alert \"提示\" \"不可向自己抄送请假申请！\""}));
        s.choose(0);
        EXPECT_TRUE(s.shows("李四,王五,"));
    }
    s.tap("抄 送 人");
    // As a pick replaces the earlier choice, one with no members empties it, and the next picker
    // starts with nobody selected.
    s.membersNone();
    EXPECT_FALSE(s.shows("李四,王五,"));
    s.tap("抄 送 人");
    EXPECT_EQ(s.host().iosPicker()->selectedUserList(), "");
}

TEST(LeaveFormIos, SubmissionChecksInTheirOrder) {
    // Missing things are reported in the order days, reason, approver, one alert at a time: the
    // third case lacks an approver too but hears only about the reason. Blanks pass as filled in,
    // so the last case gets the question.
    struct Case {
        const char* days;
        const char* reason;
        bool approver;
        const char* alert;
    } cases[] = {
        {"", "", false, "请填写请假时长！"},
        {"", "感冒", true, "请填写请假时长！"},
        {"1", "", false, "请填写请假事由！"},
        {"1", "感冒", false, "审批人不能为空"},
        {" ", " ", true, nullptr},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(std::string(c.days) + "/" + c.reason);
        Session s = openForm();
        s.fill("请假时长：", c.days);
        s.tapValue("请假事由：");
        s.type(c.reason);
        s.tapBar(true);
        if (c.approver) addIosApprover(s, "1002", "李四");
        s.clearEvents();
        s.tap("提交申请");
        if (c.alert) {
            EXPECT_EQ(s.alerts(), (std::vector<std::string>{std::string("alert \"提示\" \"") + c.alert + "\""}));
        } else {
            EXPECT_EQ(s.alerts(), (std::vector<std::string>{"alert \"提示\" \"你确定提交吗？\""}));
        }
        // Both a refusal and the question are alerts; whichever is still up is put away without
        // confirming, so no request may follow.
        if (!s.host().overlays().empty()) s.cancel();
        EXPECT_TRUE(s.requestLines().empty());
    }
}

TEST(LeaveFormIos, ASubmissionPostsTheFieldsInOrderThenClosesAndNotifies) {
    Session s = openForm();
    s.tap("事假");
    s.choose(2);
    s.tapValue("工作交接：");
    s.type("交给王五");
    s.tapBar(true);
    // Adds 1002 before 1004 is picked below, and approverID keeps that order.
    fillRequired(s);
    addIosApprover(s, "1004", "赵六");
    s.tap("抄 送 人");
    s.members(Json::array({member("1003", "王五")}));
    s.clearEvents();
    s.tap("提交申请");
    s.done();
    // Field order is part of the check, and it differs from Android: the type comes first and the
    // two id lists last. The type is the index chosen above, 2.
    EXPECT_EQ(s.requestLines(), (std::vector<std::string>{"request item_add func=companyleaveapply type=2&beginTime=" + kNow +
                                                          "&endTime=" + kNow +
                                                          "&days=1天&reason=感冒&workConnect=交给王五&approverID=1002,1004,&CC=1003,"}));
    EXPECT_EQ(s.closes(), (std::vector<std::string>{"close 10025"}));
    EXPECT_EQ(s.notifications(), (std::vector<std::string>{"notify companyleaveapply"}));
}

TEST(LeaveFormIos, ADraftOfAnUntouchedFormAsksItsQuestionAndCarriesStatusZero) {
    Session s = openForm();
    s.tap("保存草稿");
    EXPECT_EQ(s.alerts(), (std::vector<std::string>{"alert \"提示\" \"你确定保存草稿吗？\""}));
    s.done();
    // The draft goes out with days, reason and approver empty, since the submission checks don't
    // apply to it. What sets it apart from a submission is the trailing status=0.
    EXPECT_EQ(s.requestLines(),
              (std::vector<std::string>{"request item_add func=companyleaveapply type=0&beginTime=" + kNow + "&endTime=" + kNow +
                                        "&days=&reason=&workConnect=&approverID=&CC=&status=0"}));
    // A new form has no stored request behind it, so no itemid may be sent.
    EXPECT_FALSE(s.lastRequest().has("itemid"));
}

TEST(LeaveFormIos, ARefusedOrFailedRequestKeepsTheFormWithItsInput) {
    // Three ways to fail: no answer at all, a readable answer with status 0, and an answer that
    // isn't JSON. Only the second has a message to show; the other two fall back to the text about
    // the network.
    struct Case {
        bool fail;
        const char* reply;
        const char* alert;
    } cases[] = {
        {true, "", "网络信号较差提交失败，请重新提交"},
        {false, R"({"status":0,"message":"审批人已离职"})", "审批人已离职"},
        {false, "<html>busy</html>", "网络信号较差提交失败，请重新提交"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.alert);
        Session s = openForm();
        fillRequired(s);
        // Set before the submission and used up by it: the second attempt below meets no prepared
        // failure and goes through.
        if (c.fail) s.replyFail();
        else s.reply(c.reply);
        s.clearEvents();
        s.tap("提交申请");
        s.done();
        // The question asked before sending is in the list as well, so only the last alert is
        // compared.
        EXPECT_EQ(s.alerts().back(), std::string("alert \"提示\" \"") + c.alert + "\"");
        EXPECT_TRUE(s.closes().empty());
        EXPECT_TRUE(s.notifications().empty());
        s.choose(0);
        EXPECT_EQ(iosMemberRows(s), (std::vector<std::string>{"审 批 人  |李四"}));
        EXPECT_TRUE(s.shows("感冒"));
        // Another attempt asks again and sends the same fields.
        s.tap("提交申请");
        EXPECT_EQ(s.alerts().back(), "alert \"提示\" \"你确定提交吗？\"");
        s.done();
        // Asserted, not just expected, because the comparison below reads the second entry.
        ASSERT_EQ(s.requestLines().size(), 2u);
        EXPECT_EQ(s.closes(), (std::vector<std::string>{"close 10025"}));
        EXPECT_EQ(s.requestLines()[0], s.requestLines()[1]);
        EXPECT_EQ(s.notifications(), (std::vector<std::string>{"notify companyleaveapply"}));
    }
}

TEST(LeaveFormIos, ReApplyStartsFromTheRequestAndSubmitsANewOne) {
    Session s = standardSession(sim::Os::Ios);
    // The record must exist before the form is opened, since opening with its contentId loads it.
    // approverID has an empty entry in the middle while approverName has none, so names can be
    // matched to ids only after the gap is dropped: 1002 with 李四, 1004 with 赵六.
    s.record(kLeave, 31, Json{{"itemid", 31},          {"type", 4},
                              {"begintime", 1425603600}, {"endtime", 1425636000},
                              {"days", "1"},            {"reason", "婚礼"},
                              {"workConnect", "无"},     {"approverID", "1002,,1004,"},
                              {"approverName", "李四,赵六,"}, {"CC", "1003,"},
                              {"CCName", "王五,"},        {"applystatus", 4}});
    s.open(10025, Json{{"contentId", 31}}, "请假条");
    EXPECT_EQ(s.detailLoads(), (std::vector<std::string>{"load detail companyleaveapply 31"}));
    EXPECT_TRUE(s.shows("婚假"));
    EXPECT_EQ(rowOf(s, "开始时间"), "开始时间|2015-03-06|09:00|星期五");
    EXPECT_EQ(rowOf(s, "结束时间"), "结束时间|2015-03-06|18:00|星期五");
    EXPECT_EQ(s.first<ios::TextField>()->text(), "1");
    EXPECT_FALSE(hintShownAfter(s, "请假时长："));
    EXPECT_TRUE(s.shows("无"));
    EXPECT_TRUE(s.shows("王五,"));
    EXPECT_EQ(iosMemberRows(s), (std::vector<std::string>{"审 批 人  |李四", "审 批 人  |赵六"}));
    s.tap("抄 送 人");
    EXPECT_EQ(s.host().iosPicker()->selectedUserList(), "1003,");
    // Confirming the person already chosen must not double the entry; CC stays 1003,.
    s.members(Json::array({member("1003", "王五")}));
    s.tap("提交申请");
    s.done();
    // The line has neither the loaded itemid 31 nor a status, so what is sent is a new request and
    // not a change to the old one.
    EXPECT_EQ(s.requestLines(),
              (std::vector<std::string>{"request item_add func=companyleaveapply type=4&beginTime=1425603600&endTime=1425636000"
                                        "&days=1&reason=婚礼&workConnect=无&approverID=1002,1004,&CC=1003,"}));
}

TEST(LeaveFormIos, ReApplyPostsTheLoadedIdListsWithoutEmptyEntries) {
    Session s = standardSession(sim::Os::Ios);
    // The lists have empty entries at the front and the end. No picker is used before submitting,
    // so the tidy lists posted, 1002, and 78, can only come from how the form treats loaded ids.
    s.record(kLeave, 33, Json{{"type", 1},         {"begintime", 1425603600}, {"endtime", 1425636000},
                              {"days", "1"},       {"reason", "感冒"},        {"approverID", ",1002,,"},
                              {"approverName", "李四,"}, {"CC", "78,,"},      {"CCName", "孙八,"}});
    s.open(10025, Json{{"contentId", 33}}, "请假条");
    s.tap("提交申请");
    s.done();
    std::string line = s.requestLines().back();
    // approverID and CC are the last fields of a submission, so the rest of the line from there
    // holds exactly these two lists.
    EXPECT_EQ(line.substr(line.find("&approverID=")), "&approverID=1002,&CC=78,");
}

TEST(LeaveFormIos, ReApplyTakesAMomentThatIsNoNumberForNone) {
    for (const char* stored : {"", "明天"}) {
        SCOPED_TRACE(stored);
        Session s = standardSession(sim::Os::Ios);
        s.record(kLeave, 34, Json{{"type", 1}, {"begintime", stored}, {"endtime", 1425636000}, {"reason", "感冒"}});
        s.open(10025, Json{{"contentId", 34}}, "请假条");
        EXPECT_EQ(rowOf(s, "开始时间"), "开始时间");
        // The empty date has no text to be found by, so it is reached by its position right after
        // the caption.
        auto& startRow = s.find("开始时间")->parent()->children();
        s.tapWidget(startRow.at(1).get());   // the empty date: its chooser starts at the present
        // No date is set before done, so the row takes the moment the chooser opened on, the
        // session's present.
        s.done();
        EXPECT_EQ(rowOf(s, "开始时间"), "开始时间|2015-03-05|09:00|星期四");
    }
}

TEST(LeaveFormIos, AMalformedRecordFillsWhatItCan) {
    Session s = standardSession(sim::Os::Ios);
    // Each field is odd in its own way: a type with no label, null for a moment, digits in a
    // string for the other, the number 0 for the days, a number as reason, null or an array for
    // the lists. One bad field must not keep the others from being filled.
    s.record(kLeave, 32, Json{{"type", "x"},          {"begintime", nullptr}, {"endtime", "1425636000"},
                              {"days", 0},            {"reason", 5},          {"workConnect", nullptr},
                              {"approverID", nullptr}, {"approverName", Json::array()}, {"CC", nullptr},
                              {"CCName", nullptr}});
    s.open(10025, Json{{"contentId", 32}}, "请假条");
    EXPECT_EQ(rowOf(s, "请假类型"), "请假类型");
    EXPECT_EQ(rowOf(s, "开始时间"), "开始时间");
    EXPECT_EQ(rowOf(s, "结束时间"), "结束时间|2015-03-06|18:00|星期五");
    EXPECT_EQ(s.first<ios::TextField>()->text(), "");
    EXPECT_TRUE(s.shows("5"));
    EXPECT_TRUE(iosMemberRows(s).empty());
    // Saved as a draft because a submission would stop at the missing days.
    s.tap("保存草稿");
    s.done();
    // The unknown type x goes back out unchanged although the form shows no label for it, the
    // missing start is posted empty, and the days value 0 counts as none.
    EXPECT_EQ(s.requestLines(),
              (std::vector<std::string>{"request item_add func=companyleaveapply type=x&beginTime=&endTime=1425636000"
                                        "&days=&reason=5&workConnect=&approverID=&CC=&status=0"}));
}

}  // namespace
