// The new business trip request form (10033) on Android: rows and hints, the date-time dialog,
// approver slots, travellers and copy-to people with their refusals, the checks and the requests.
#include "TripSupport.h"
#include "tests/ApprovalFormSupport.h"
#include "host/android/TextView.h"

using namespace vm;
using namespace vm::harness;

namespace {

const std::string kNow = "1425517200";   // 2015-03-05 09:00 in China Standard Time

// Opens the form without parameters. The session's clock stands at kNow, which is why untouched
// times are posted with that value.
Session openForm() {
    Session s = standardSession(sim::Os::Android);
    s.open(10033);
    return s;
}

// The add row changes its caption with the chain: the first one on a new form, "继续添加" once
// somebody was added, and plain "审批人" after the last approver was deleted. All three are passed so
// that the helper works in each of these states.
void addApprover(Session& s, const std::string& id, const std::string& name) {
    addAndroidApprover(s, {"审批人       必填", "继续添加", "审批人"}, id, name);
}

// A list of one, to be compared with all toasts since the last clearEvents. Clear the events first
// if earlier steps may have raised a toast.
std::vector<std::string> toastOf(const char* text) { return {std::string("toast \"") + text + "\""}; }

// Fills just the rows a submission insists on. Approver 1002 lands in slot 1, which the slot test
// relies on, while the money, handover and copy-to rows stay empty and both times keep the opening
// moment.
void fillRequired(Session& s) {
    pick(s, "出差人员    ", Json::array({member("1005", "孙七"), member("1006", "周八")}));
    s.fill("出差事由：", "验收");
    s.fill("出发地点：", "北京");
    s.fill("到达地点：", "成都");
    s.fill("出差时长：", "3天");
    addApprover(s, "1002", "李四");
}

TEST(TripFormAndroid, ANewFormStartsEmptyOnTheOpeningMomentAndAsksForALocation) {
    Session s = standardSession(sim::Os::Android);
    s.open(10033, Json{{"contentId", 31}});   // an item id changes nothing
    EXPECT_TRUE(s.shows("出差申请单"));
    // Unlike the iOS form, which loads the request to re-apply it, this one asks for no detail
    // even with an item id.
    EXPECT_TRUE(s.detailLoads().empty());
    EXPECT_EQ(rowOf(s, "开始时间    "), "开始时间    |2015-03-05 09:00");
    EXPECT_EQ(rowOf(s, "结束时间    "), "结束时间    |2015-03-05 09:00");
    // The value widget is the last child of the caption's row, and the hint is read from it
    // directly, because it is a property of the widget and not a text of the row.
    for (const char* caption : {"出差人员    ", "出差事由：", "出发地点：", "到达地点：", "出差时长："})
        EXPECT_EQ(dynamic_cast<android::TextView*>(s.get(caption).parent()->children().back().get())->getHint(), "必填")
            << caption;
    EXPECT_TRUE(s.shows("审批人       必填"));
    EXPECT_EQ(ui::focusedWidget(), nullptr);
    // Opening the form alone starts one location request, before anything is tapped.
    EXPECT_EQ(s.host().location().androidPending.size(), 1u);
    s.location("上海", 31.2, 121.4);   // nothing acts on the fix
    EXPECT_TRUE(s.toasts().empty());
    // Characters other than digits are dropped one by one, so "3千5百元" leaves 3 and 5, which join
    // to "35".
    s.fill("借款金额：", "3千5百元");
    EXPECT_EQ(rowOf(s, "借款金额："), "借款金额：|35");
}

TEST(TripFormAndroid, TheDateTimeDialogWritesTwoDigitPartsAndZeroSeconds) {
    Session s = standardSession(sim::Os::Android);
    // The odd 37 seconds tell a time taken from the clock apart from one chosen in the dialog, as
    // the row shows minutes only.
    s.now(1425517237);   // 09:00:37
    s.open(10033);
    s.tapValue("开始时间    ");
    EXPECT_TRUE(s.shows("请选择日期/时间"));
    s.date("2015-03-09 08:05");
    s.done();
    EXPECT_EQ(rowOf(s, "开始时间    "), "开始时间    |2015-03-09 08:05");
    s.tapValue("结束时间    ");
    s.date("2015-03-01 18:30");   // before the start: taken as it is
    // Cancelling drops the choice, so the row goes back to showing the opening moment.
    s.cancel();
    EXPECT_EQ(rowOf(s, "结束时间    "), "结束时间    |2015-03-05 09:00");
    s.tap("保存草稿");
    s.done();
    // The chosen 08:05 is posted as 08:05:00 exactly: 1425859500 is 3300 seconds before 2015-03-09
    // 09:00, with nothing left of the 37 seconds.
    EXPECT_EQ(s.lastRequest().field("startTime"), "1425859500");
    EXPECT_EQ(s.lastRequest().field("backTime"), "1425517237");   // the opening's seconds until a choice
}

// Each pick is checked against the user, the copy-to people, the travellers and the chain. Only a
// pick that passes adds a row and turns the add row's caption into "继续添加"; a refused one changes
// neither.
TEST(TripFormAndroid, ApproverPicksAreRefusedInTheirOrderAndKeepTheAddRowsCaption) {
    Session s = openForm();
    // The travellers and copy-to people must be there before the first pick, because the refusals
    // compare with them. 1001 is among the travellers so that two rules apply to the first case.
    pick(s, "出差人员    ", Json::array({member("1005", "孙七"), member("1001", "张三")}));
    pick(s, "抄送人       ", Json::array({member("1003", "王五")}));
    struct Case {
        const char* id;
        const char* name;
        const char* toast;   // null: added
        const char* addRow;
    } cases[] = {
        {"1001", "张三", "审批人不能为本人！", "审批人       必填"},   // also a traveller: the first rule speaks
        {"1003", "王五", "该用户已是抄送人！", "审批人       必填"},
        {"1005", "孙七", "该用户已是出差人！", "审批人       必填"},
        {"1002", "李四", nullptr, "继续添加"},
        {"1002", "李四", "该审批人已存在！", "继续添加"},
        {"100", "钱十", nullptr, "继续添加"},   // a part of another id is no match
    };
    // The expected rows grow only with the cases that are added, so every later case also checks
    // that the earlier approvers are still there in order.
    std::vector<std::string> rows;
    for (auto& c : cases) {
        SCOPED_TRACE(c.id);
        // Each case compares the full list of toasts, so those of the case before must go.
        s.clearEvents();
        addApprover(s, c.id, c.name);
        if (c.toast) {
            EXPECT_EQ(s.toasts(), toastOf(c.toast));
        } else {
            rows.push_back(std::string("审批人       |") + c.name);
        }
        EXPECT_EQ(androidMemberRows(s, "审批人       "), rows);
        EXPECT_TRUE(s.shows(c.addRow));
    }
}

TEST(TripFormAndroid, DeletedSlotsAreNeverReusedAndTheChainKeepsSlotOrder) {
  {
    Session s = openForm();
    fillRequired(s);
    addApprover(s, "1003", "王五");
    addApprover(s, "1004", "赵六");
    // Slots 1 to 3 hold 1002, 1003 and 1004, and this empties the middle one. The next pick, 1007,
    // comes after 1004 instead of filling the gap, so the posted chain is "1002,1004,1007,".
    tapDeleteOfSlot(s, 2);
    addApprover(s, "1007", "吴九");
    EXPECT_EQ(androidMemberRows(s, "审批人       "), (std::vector<std::string>{"审批人       |李四", "审批人       |赵六", "审批人       |吴九"}));
    s.tap("保存草稿");
    s.done();
    EXPECT_EQ(s.lastRequest().field("approverID"), "1002,1004,1007,");
  }
    Session t = openForm();
    fillRequired(t);
    // With its only approver gone the form shows the plain caption without "必填", yet a submission
    // still insists on an approver.
    tapDeleteOfSlot(t, 1);
    EXPECT_TRUE(t.shows("审批人"));
    t.clearEvents();
    t.tap("提交申请");
    EXPECT_EQ(t.toasts(), toastOf("审批人不能为空！"));
}

// A copy-to choice with one forbidden person is dropped as a whole and the earlier choice stays:
// in the first case 1006 would be acceptable alone but is not added. The second case breaks both
// rules and gets the approver's toast.
TEST(TripFormAndroid, CopyToChoicesAreRefusedWholeAndTravellersAreNeverChecked) {
    Session s = openForm();
    addApprover(s, "1002", "李四");
    pick(s, "抄送人       ", Json::array({member("1003", "王五"), member("1004", "赵六")}));
    EXPECT_EQ(rowOf(s, "抄送人       "), "抄送人       |王五 赵六");
    struct Case {
        Json picked;
        const char* toast;
    } cases[] = {
        {Json::array({member("1006", "周八"), member("1001", "张三")}), "抄送人不能为本人！"},
        {Json::array({member("1002", "李四"), member("1001", "张三")}), "审批人已存在，不能添加！"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.toast);
        s.clearEvents();
        pick(s, "抄送人       ", c.picked);
        EXPECT_EQ(s.toasts(), toastOf(c.toast));
        EXPECT_EQ(rowOf(s, "抄送人       "), "抄送人       |王五 赵六");
    }
    // Nobody is ticked when a picker opens; nobody confirmed changes nothing.
    s.tapValue("抄送人       ");
    // Stops the test if no picker is open, since the next line reads through the optional.
    ASSERT_TRUE(s.host().androidPicker().has_value());
    EXPECT_EQ(s.host().androidPicker()->ticked, "");
    // Confirming nobody keeps the earlier choice on Android, whereas the iOS form empties the row.
    s.membersNone();
    EXPECT_EQ(rowOf(s, "抄送人       "), "抄送人       |王五 赵六");
    // The user, an approver and a copy-to person are all accepted as travellers, so the rules
    // between the lists hold in one direction only.
    pick(s, "出差人员    ", Json::array({member("1001", "张三"), member("1002", "李四"), member("1003", "王五")}));
    EXPECT_EQ(rowOf(s, "出差人员    "), "出差人员    |张三 李四 王五");
    s.tap("保存草稿");
    s.done();
    EXPECT_EQ(s.lastRequest().field("travelUser"), "1001,1002,1003,");
    EXPECT_EQ(s.lastRequest().field("CC"), "1003,1004,");
}

TEST(TripFormAndroid, SubmissionChecksInTheirOrder) {
    struct Case {
        const char* name;
        // Each case starts from a complete form and breaks one row. The travellers' case picks
        // somebody with an id but an empty name, and the form calls the row empty, so that check
        // goes by the names. Both places share one toast, and a single blank counts as filled.
        std::function<void(Session&)> undo;   // after every required row is filled
        const char* toast;
    } cases[] = {
        {"travellers", [](Session& s) { s.tapValue("出差人员    "); s.members(Json::array({member("1005", "")})); }, "出差人员不能为空！"},
        {"reason", [](Session& s) { s.fill("出差事由：", ""); }, "出差事由不能为空！"},
        {"start place", [](Session& s) { s.fill("出发地点：", ""); }, "出发地点和到达地点不能为空！"},
        {"destination", [](Session& s) { s.fill("到达地点：", ""); }, "出发地点和到达地点不能为空！"},
        {"days", [](Session& s) { s.fill("出差时长：", ""); }, "出差时长不能为空！"},
        {"blanks pass", [](Session& s) { s.fill("出差时长：", " "); }, nullptr},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        Session s = openForm();
        fillRequired(s);
        c.undo(s);
        s.clearEvents();
        s.tap("提交申请");
        if (c.toast) {
            EXPECT_EQ(s.toasts(), toastOf(c.toast));
            EXPECT_TRUE(s.alerts().empty());
        } else {
            // A form that passes the checks asks first. The question is cancelled, so no case may
            // leave a request.
            EXPECT_EQ(s.alerts(), (std::vector<std::string>{"alert \"确定提交吗？\" \"\""}));
            s.cancel();
        }
        EXPECT_TRUE(s.requestLines().empty());
    }
}

// The Android order differs from that of iOS: the times come right after the places, and the days
// stand last. Both times are kNow because the test never touches them.
TEST(TripFormAndroid, ASubmissionPostsTheFieldsInOrderAndTheFormClosesOnceItWentThrough) {
    Session s = openForm();
    fillRequired(s);
    s.fill("借款金额：", "3000");
    s.fill("工作交接：", "交给王五");
    addApprover(s, "1004", "赵六");
    pick(s, "抄送人       ", Json::array({member("1003", "王五")}));
    s.clearEvents();
    s.tap("提交申请");
    s.done();
    EXPECT_EQ(s.requestLines(),
              (std::vector<std::string>{"request item_add - func=companybusiness&ticket=***&starting=北京&destination=成都"
                                        "&startTime=" + kNow + "&backTime=" + kNow + "&travelUser=1005,1006,&reason=验收"
                                        "&workConnect=交给王五&prices=3000&approverID=1002,1004,&CC=1003,&days=3天"}));
    EXPECT_EQ(s.closes(), (std::vector<std::string>{"close 10033"}));
    EXPECT_TRUE(s.toasts().empty());
}

// A draft skips the checks for required rows. Without travellers it posts "travelUser=0", while
// the empty approver and copy-to lists are posted as empty strings. The status 0 appears only in
// drafts; a submission has no such field.
TEST(TripFormAndroid, ADraftOfAnUntouchedFormPostsTravelUserZeroAndStatusBeforeDays) {
    Session s = openForm();
    s.tap("保存草稿");
    EXPECT_EQ(s.alerts(), (std::vector<std::string>{"alert \"确定保存吗？\" \"\""}));
    s.done();
    EXPECT_EQ(s.requestLines(),
              (std::vector<std::string>{"request item_add - func=companybusiness&ticket=***&starting=&destination=&startTime=" +
                                        kNow + "&backTime=" + kNow +
                                        "&travelUser=0&reason=&workConnect=&prices=&approverID=&CC=&status=0&days="}));
    EXPECT_EQ(s.closes(), (std::vector<std::string>{"close 10033"}));
}

}  // namespace
