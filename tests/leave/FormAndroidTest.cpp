// The new leave request form (10025) on Android: fields, the date-time dialog, approver slots
// and copy-to picks with their refusals, the checks, and the requests.
#include "LeaveSupport.h"
#include "tests/ApprovalFormSupport.h"
#include "host/android/Commands.h"
#include "host/android/TextView.h"
#include "host/sim/Host.h"

namespace command = vm::android::command;

using namespace vm;
using namespace vm::harness;

namespace {

const std::string kNow = "1425517200";  // 2015-03-05 09:00 in China Standard Time

// Each call builds a fresh session and returns it with the form already open, so nothing typed or
// picked in one test reaches another.
Session openForm() {
    Session s = standardSession(sim::Os::Android);
    s.open(10025);
    return s;
}

// The row that opens the approver picker changes its text: with 必填 on a new form, 继续添加 once
// someone is in, the bare caption after the last approver was deleted. All three are passed so
// that one helper works in each state.
void addApprover(Session& s, const std::string& id, const std::string& name) {
    addAndroidApprover(s, {"审批人       必填", "继续添加", "审批人"}, id, name);
}

// The blanks after the caption belong to the text on the form and must stay, or the row isn't
// found.
void pickCopyTo(Session& s, const Json& members) {
    s.tapValue("抄送人       ");
    s.members(members);
}

// Gives a value to the three things the submission checks ask for. It adds 1002, so approvers a
// test adds afterwards come behind that id in approverID.
void fillRequired(Session& s) {
    s.fill("请假时长：", "1天");
    s.fill("请假事由：", "感冒");
    addApprover(s, "1002", "李四");
}

TEST(LeaveFormAndroid, ANewFormStartsEmptyOnTheCurrentMoment) {
    Session s = openForm();
    EXPECT_TRUE(s.shows("请假条"));
    EXPECT_EQ(rowOf(s, "请假类型    "), "请假类型    |事假");
    EXPECT_EQ(rowOf(s, "开始时间    "), "开始时间    |2015-03-05 09:00");
    EXPECT_EQ(rowOf(s, "结束时间    "), "结束时间    |2015-03-05 09:00");
    EXPECT_TRUE(s.shows("审批人       必填"));
    EXPECT_TRUE(s.shows("提交申请"));
    EXPECT_TRUE(s.shows("保存草稿"));
    // Opening the form must not put the focus into one of its inputs.
    EXPECT_EQ(ui::focusedWidget(), nullptr);
}

TEST(LeaveFormAndroid, TypeAndMomentsAreChosenInDialogs) {
    Session s = openForm();
    s.tap("事假");
    EXPECT_TRUE(s.shows("请选择请假类型"));
    // The index chosen here is also the value posted: 2 shows as 调休假 and leaves as type=2 in the
    // draft below.
    s.choose(2);
    EXPECT_TRUE(s.shows("调休假"));
    // Cancelling the reopened chooser must leave the earlier choice in place.
    s.tap("调休假");
    s.cancel();
    EXPECT_TRUE(s.shows("调休假"));
    s.tapValue("开始时间    ");
    EXPECT_TRUE(s.shows("请选择日期/时间"));
    s.date("2015-03-10 08:30");
    s.done();
    s.tapValue("结束时间    ");
    s.date("2015-03-01 18:05");  // before the start: taken as it is
    s.done();
    s.tapValue("结束时间    ");
    // This later date is cancelled, so the row and the request below must still hold 2015-03-01
    // 18:05.
    s.date("2015-04-01 18:05");
    s.cancel();
    EXPECT_EQ(rowOf(s, "开始时间    "), "开始时间    |2015-03-10 08:30");
    EXPECT_EQ(rowOf(s, "结束时间    "), "结束时间    |2015-03-01 18:05");
    // The dialog opens on the moment kept with the field.
    s.tapValue("开始时间    ");
    s.done();
    EXPECT_EQ(rowOf(s, "开始时间    "), "开始时间    |2015-03-10 08:30");
    s.tap("保存草稿");
    s.done();
    // The moments go out as Unix seconds. The start is kNow plus five days less half an hour:
    // 1425517200 + 432000 - 1800 = 1425947400. The end is four days before kNow plus 9 h 5 min:
    // 1425517200 - 345600 + 32700 = 1425204300.
    EXPECT_EQ(s.lastRequest().field("type"), "2");
    EXPECT_EQ(s.lastRequest().field("beginTime"), "1425947400");
    EXPECT_EQ(s.lastRequest().field("endTime"), "1425204300");
}

TEST(LeaveFormAndroid, ApproverPicksAreRefusedInTheirOrder) {
    Session s = openForm();
    // 1003 has to be a copy-to person before the loop starts, or the fourth case would be added
    // instead of refused.
    pickCopyTo(s, Json::array({member("1003", "王五")}));
    struct Case {
        const char* id;
        const char* name;
        const char* toast;  // empty: added
    } cases[] = {
        {"1001", "张三", "审批人不能为本人！"},
        {"1002", "李四", ""},
        {"1002", "李四", "该审批人已存在！"},
        {"1003", "王五", "该用户已是抄送人！"},
        {"1004", "赵六", ""},
    };
    std::vector<std::string> rows;
    // The cases share one session and build on each other: 1002 is refused as a duplicate only
    // because the case before added it. Don't reorder them.
    for (auto& c : cases) {
        SCOPED_TRACE(c.id);
        s.clearEvents();
        addApprover(s, c.id, c.name);
        // The else below belongs to this if, since the gtest macros guard against a dangling else.
        // Only accepted picks extend rows, so the comparison after it also proves that a refusal
        // adds nobody.
        if (*c.toast) EXPECT_EQ(s.toasts(), (std::vector<std::string>{std::string("toast \"") + c.toast + "\""}));
        else rows.push_back(std::string("审批人       |") + c.name);
        EXPECT_EQ(androidMemberRows(s, "审批人       "), rows);
    }
    // A picker left without a pick, or a confirmed result naming nobody, changes nothing.
    s.tap("继续添加");
    s.membersNone();
    EXPECT_EQ(androidMemberRows(s, "审批人       "), rows);
    // Sends the picker result straight to the form with both lists empty, which the picker steps
    // above don't cover.
    s.command(command::kMemberPickerResult, "1", Json{{"usernamelist", ""}, {"userlist", ""}});
    EXPECT_EQ(androidMemberRows(s, "审批人       "), rows);
}

TEST(LeaveFormAndroid, DeletedSlotsStayEmptyAndANewPickComesLast) {
    Session s = openForm();
    addApprover(s, "12", "甲");
    tapDeleteOfSlot(s, 1);
    EXPECT_TRUE(s.shows("审批人"));
    EXPECT_TRUE(androidMemberRows(s, "审批人       ").empty());
    // Days and reason are filled so that the submission gets as far as the approver check. The
    // emptied slot must not count as an approver there.
    s.fill("请假时长：", "1");
    s.fill("请假事由：", "感冒");
    s.clearEvents();
    s.tap("提交申请");
    EXPECT_EQ(s.toasts(), (std::vector<std::string>{"toast \"审批人不能为空！\""}));

    addApprover(s, "12", "甲");
    addApprover(s, "34", "乙");
    addApprover(s, "56", "丙");
    tapDeleteOfSlot(s, 3);  // slot 1 was emptied before: 甲 2, 乙 3, 丙 4
    EXPECT_EQ(androidMemberRows(s, "审批人       "), (std::vector<std::string>{"审批人       |甲", "审批人       |丙"}));
    // Deleting 乙 frees the id 34, so the duplicate check lets it in again. It goes behind 丙 and
    // not back into slot 3, which gives 12,56,34, in the draft.
    addApprover(s, "34", "乙");
    EXPECT_EQ(androidMemberRows(s, "审批人       "), (std::vector<std::string>{"审批人       |甲", "审批人       |丙", "审批人       |乙"}));
    s.tap("保存草稿");
    s.done();
    EXPECT_EQ(s.lastRequest().field("approverID"), "12,56,34,");
}

TEST(LeaveFormAndroid, CopyToPicksAreRefusedWholeAndReplaceTheEarlierChoice) {
    Session s = openForm();
    addApprover(s, "1002", "李四");
    pickCopyTo(s, Json::array({member("1003", "王五"), member("1004", "赵六")}));
    EXPECT_TRUE(s.shows("王五 赵六"));
    // One bad member refuses the whole pick: 1005 in the first case is acceptable but is not taken
    // over. In the second case both members are refusable, and only the toast about the approver
    // appears.
    struct Case {
        Json picked;
        const char* toast;
    } cases[] = {
        {Json::array({member("1005", "孙七"), member("1001", "张三")}), "抄送人不能为本人！"},
        {Json::array({member("1002", "李四"), member("1001", "张三")}), "审批人已存在，不能添加为抄送人！"},
    };
    for (auto& c : cases) {
        s.clearEvents();
        pickCopyTo(s, c.picked);
        EXPECT_EQ(s.toasts(), (std::vector<std::string>{std::string("toast \"") + c.toast + "\""}));
        EXPECT_TRUE(s.shows("王五 赵六"));
    }
    // An accepted pick replaces the list instead of extending it, so CC carries 1005, without 1003
    // and 1004.
    pickCopyTo(s, Json::array({member("1005", "孙七")}));
    EXPECT_TRUE(s.shows("孙七"));
    s.tap("保存草稿");
    s.done();
    EXPECT_EQ(s.lastRequest().field("CC"), "1005,");
}

TEST(LeaveFormAndroid, AMemberWithoutAnIdAddsNoEmptyEntry) {
    Session s = openForm();
    addApprover(s, "", "无名");
    EXPECT_TRUE(androidMemberRows(s, "审批人       ").empty());
    EXPECT_TRUE(s.shows("审批人       必填"));
    pickCopyTo(s, Json::array({member("1003", "王五")}));
    // A pick made up only of a member without an id leaves the earlier choice standing. In the
    // mixed pick below, 1004 replaces 1003 and the nameless entry is dropped, giving 1004, and not
    // 1004,, in the request.
    pickCopyTo(s, Json::array({member("", "无名")}));
    EXPECT_TRUE(s.shows("王五"));
    pickCopyTo(s, Json::array({member("1004", "赵六"), member("", "无名")}));
    addApprover(s, "1002", "李四");
    s.tap("保存草稿");
    s.done();
    EXPECT_EQ(s.lastRequest().field("approverID"), "1002,");
    EXPECT_EQ(s.lastRequest().field("CC"), "1004,");
}

TEST(LeaveFormAndroid, SubmissionChecksInTheirOrder) {
    // Where several things are missing, only the first toast appears: days, then reason, then
    // approver. The last case has no toast, because a single blank counts as filled in.
    struct Case {
        const char* days;
        const char* reason;
        bool approver;
        const char* toast;
    } cases[] = {
        {"", "", false, "请假时长不能为空！"},
        {"", "感冒", true, "请假时长不能为空！"},
        {"1", "", true, "请假事由不能为空！"},
        {"1", "感冒", false, "审批人不能为空！"},
        {" ", " ", true, nullptr},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(std::string(c.days) + "/" + c.reason);
        Session s = openForm();
        s.fill("请假时长：", c.days);
        s.fill("请假事由：", c.reason);
        if (c.approver) addApprover(s, "1002", "李四");
        s.clearEvents();
        s.tap("提交申请");
        if (c.toast) {
            EXPECT_EQ(s.toasts(), (std::vector<std::string>{std::string("toast \"") + c.toast + "\""}));
            EXPECT_FALSE(s.shows("确定提交吗？"));
        } else {
            EXPECT_TRUE(s.toasts().empty());
            EXPECT_TRUE(s.shows("确定提交吗？"));
            // Cancelling the question must neither send a request nor close the form; the two
            // checks below hold for refused and cancelled submissions alike.
            s.cancel();
        }
        EXPECT_TRUE(s.requestLines().empty());
        EXPECT_TRUE(s.closes().empty());
    }
}

TEST(LeaveFormAndroid, ASubmissionPostsTheFieldsInOrderAndClosesOnceItWentThrough) {
    Session s = openForm();
    s.tap("事假");
    s.choose(7);
    s.fill("工作交接：", "交给王五");
    fillRequired(s);
    addApprover(s, "1004", "赵六");
    pickCopyTo(s, Json::array({member("1003", "王五")}));
    s.reply(R"({"status":1})");
    s.clearEvents();
    s.tap("提交申请");
    s.done();
    // The whole line is compared, so field order counts too. Each id is followed by a comma, even
    // the last, and the days go out as typed, 1天. Unlike a draft, a submission has no status
    // field.
    EXPECT_EQ(s.requestLines(),
              (std::vector<std::string>{"request item_add - func=companyleaveapply&ticket=***&reason=感冒&workConnect=交给王五"
                                        "&type=7&approverID=1002,1004,&CC=1003,&beginTime=" + kNow + "&endTime=" + kNow +
                                        "&days=1天"}));
    EXPECT_EQ(s.lastRequest().companyId, "1");
    EXPECT_EQ(s.closes(), (std::vector<std::string>{"close 10025"}));
}

TEST(LeaveFormAndroid, ADraftOfAnUntouchedFormAsksItsQuestionAndCarriesStatusZero) {
    Session s = openForm();
    s.tap("保存草稿");
    EXPECT_TRUE(s.shows("确定保存吗？"));
    s.done();
    // A draft skips the submission checks: days, reason and approver are all empty here and still
    // go out. Type 0 is the preselected 事假, and both moments are those at which the form was
    // opened.
    EXPECT_EQ(s.requestLines(),
              (std::vector<std::string>{"request item_add - func=companyleaveapply&ticket=***&reason=&workConnect=&type=0"
                                        "&approverID=&CC=&beginTime=" + kNow + "&endTime=" + kNow + "&days=&status=0"}));
    EXPECT_EQ(s.closes(), (std::vector<std::string>{"close 10025"}));
}

}  // namespace
