// The new project application form (10039) on iOS: rows, dates, member picks and their
// refusals, the checks, the requests and their completion, and the re-application.
#include "ProjectApplySupport.h"
#include "tests/ApprovalFormSupport.h"
#include "host/ios/MemberPicker.h"
#include "host/ios/ScrollView.h"
#include "host/ios/TextInput.h"

using namespace vm;
using namespace vm::harness;

namespace {

constexpr int kForm = 10039;

// The version is set before the form opens, so that the form is already built under it. The date
// sheets differ below version 8.
Session openForm(double iosVersion = 8.0) {
    Session s = standardSession(sim::Os::Ios);
    s.iosVersion(iosVersion);
    s.open(kForm, Json::object(), "新建项目审批");
    return s;
}

// Fills what a submit asks for, with one person in charge and one approver. Tests that need more
// approvers add them afterwards, so 1003 is the first in the list.
void fillRequired(Session& s) {
    s.fill("项目名称：", "办公楼改造");
    s.tap("负责人员");
    s.members(Json::array({member("1002", "李四")}));
    addIosApprover(s, "1003", "王五");
}

// The clock is set before the form opens, since the form takes its dates from the opening moment.
// The second case falls on a Sunday, which is written 星期天.
TEST(ProjectFormIos, ANewFormStartsAtTheOpeningMomentWithItsWeekday) {
    struct Case {
        const char* now;
        const char* shown;
    } cases[] = {{"2015-03-05 09:00", "2015-03-05|09:00|星期四"}, {"2015-03-08 18:30", "2015-03-08|18:30|星期天"}};
    for (auto& c : cases) {
        Session s = standardSession(sim::Os::Ios);
        s.now(c.now);
        s.open(kForm, Json::object(), "新建项目审批");
        for (const char* caption : {"开始时间", "结束时间"}) EXPECT_EQ(rowOf(s, caption), std::string(caption) + "|" + c.shown);
        // These captions carry the mark for a required entry while their field is empty.
        for (const char* caption : {"项目名称：", "负责人员", "审 批 人"}) EXPECT_TRUE(hintShownAfter(s, caption)) << caption;
        EXPECT_TRUE(s.shows("新建项目审批"));
        // Opened without a contentId, the form has nothing to fetch.
        EXPECT_TRUE(s.detailLoads().empty());
    }
}

// The date and the time of a moment are edited apart, and changing one keeps the other. Nothing
// compares the start with the end.
TEST(ProjectFormIos, DateAndTimeSheetsOnEitherVersionAcceptAnEndBeforeTheStart) {
    for (double version : {8.0, 7.1}) {
        SCOPED_TRACE(version);
        Session s = openForm(version);
        // The second argument picks the value in the row: 0 is the date, 1 the time.
        s.tapValue("开始时间", 0);
        // Below version 8 the sheet has its own title, and the form's buttons are not shown while
        // it is open.
        if (version < 8) {
            EXPECT_TRUE(s.shows("选择日期"));
            EXPECT_FALSE(s.shows("提交申请"));
        }
        // The midnight given here is not taken over: the row below still reads 09:00, because this
        // sheet sets the date alone.
        s.date("2015-03-10 00:00");
        s.done();
        EXPECT_TRUE(s.shows("提交申请"));
        s.tapValue("开始时间", 1);
        if (version < 8) {
            EXPECT_TRUE(s.shows("选择日期"));
        }
        s.date("2015-01-01 17:45");
        // Cancelling leaves the time at 09:00, although the sheet had been turned to 17:45.
        s.cancel();
        EXPECT_TRUE(s.shows("保存草稿"));
        EXPECT_EQ(rowOf(s, "开始时间"), "开始时间|2015-03-10|09:00|星期二");
        s.tapValue("结束时间", 0);
        s.date("2015-03-01 00:00");
        s.done();
        EXPECT_EQ(rowOf(s, "结束时间"), "结束时间|2015-03-01|09:00|星期天");
        s.tap("保存草稿");
        // Button 1 confirms the question the draft asks, and the request is sent after that.
        s.choose(1);
        // 2015-03-10 09:00 in China Standard Time, five days after the opening moment 1425517200.
        // The end is 2015-03-01 09:00, four days before it.
        EXPECT_EQ(s.lastRequest().field("eventStart"), "1425949200");
        EXPECT_EQ(s.lastRequest().field("eventEnd"), "1425171600");
    }
}

TEST(ProjectFormIos, TypedFieldsTheKeyboardToolbarAndTheDescriptionEditor) {
    Session s = standardSession(sim::Os::Ios);
    // The height must be set before the form opens. On this low screen the page moves up to keep
    // the field being typed in above the keyboard.
    s.host().settings().screenHeight = 480;  // a screen lower than 504 points under the bar
    s.open(kForm, Json::object(), "新建项目审批");
    auto* page = s.first<ios::ScrollView>();
    s.tapValue("项目名称：");
    // The mark goes as soon as the field is entered, before anything is typed.
    EXPECT_FALSE(hintShownAfter(s, "项目名称："));
    s.tapValue("项目预算：");
    // The page rests at 64 and has moved up by 179 points here. The address field further down
    // moves it by 159.
    EXPECT_EQ(page->frame().y, -115);
    s.type("12万5");
    EXPECT_TRUE(s.shows("125"));
    // The toolbar button puts the page back to 64 and, as checked further down, takes the focus
    // from the field.
    s.tap("收起");
    EXPECT_EQ(page->frame().y, 64);
    s.tapValue("项目地址：");
    EXPECT_EQ(page->frame().y, -95);
    s.tap("收起");
    EXPECT_EQ(ui::focusedWidget(), nullptr);

    s.tapValue("项目描述：");
    EXPECT_TRUE(s.shows("项目描述"));
    s.type("一期改造三楼");
    // Going back throws the typed text away, so the row stays empty. The bar button used further
    // down is what keeps it.
    s.tap("返回");
    EXPECT_EQ(rowOf(s, "项目描述："), "项目描述：");
    s.tapValue("项目描述：");
    s.type("一期改造三楼");
    s.tapBar(true);
    EXPECT_EQ(rowOf(s, "项目描述："), "项目描述：|一期改造三楼");
    // Tapping the saved text opens the editor again with that text in it.
    s.tap("一期改造三楼");
    EXPECT_NE(s.dump().find("TextView \"一期改造三楼\""), std::string::npos);
}

// The rules are looser than on Android: a copy-to person or a person in charge may also approve.
// As there, one refused person drops the whole pick, so 1005 is not added along with 1001.
TEST(ProjectFormIos, PicksAndTheirRefusals) {
    struct Case {
        const char* name;
        std::function<void(Session&)> steps;
        const char* alert;   // null: none
        const char* approvers;
        const char* copyTo;
    } cases[] = {
        {"oneself as approver", [](Session& s) { addIosApprover(s, "1001", "张三"); }, "审批人不能为本人！", "", ""},
        {"an approver twice",
         [](Session& s) {
             addIosApprover(s, "1002", "李四");
             addIosApprover(s, "1002", "李四");
         },
         "该审批人已存在！", "1002,", ""},
        {"oneself among the copy-to people",
         [](Session& s) {
             s.tap("抄 送 人");
             s.members(Json::array({member("1004", "赵六")}));
             s.tap("抄 送 人");
             s.members(Json::array({member("1005", "钱七"), member("1001", "张三")}));
         },
         "发送成功后会保存到我发起的列表中，不需要抄送给自己。", "", "1004,"},
        {"a copy-to person and a person in charge may also approve",
         [](Session& s) {
             s.tap("抄 送 人");
             s.members(Json::array({member("1004", "赵六")}));
             s.tap("负责人员");
             s.members(Json::array({member("1001", "张三"), member("1004", "赵六")}));
             addIosApprover(s, "1004", "赵六");
         },
         nullptr, "1004,", "1004,"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        Session s = openForm();
        c.steps(s);
        // The last alert is read here, before the draft adds its own question to the list.
        if (c.alert) EXPECT_EQ(s.alerts().back(), std::string("alert \"提示\" \"") + c.alert + "\"");
        else EXPECT_TRUE(s.alerts().empty());
        // The refusal has to be closed first, so that the choice made after the draft tap answers
        // the draft's question.
        if (c.alert) s.choose(0);
        s.tap("保存草稿");
        s.choose(1);
        EXPECT_EQ(s.lastRequest().field("approverID"), c.approvers);
        EXPECT_EQ(s.lastRequest().field("CC"), c.copyTo);
    }
}

// The picker must open with the present persons ticked, because its result replaces the list
// instead of adding to it. Unticking all is therefore a valid result that empties the field.
TEST(ProjectFormIos, ThePersonsInChargePickerOpensTickedAndUntickingAllEmptiesThem) {
    Session s = openForm();
    s.tap("抄 送 人");
    s.members(Json::array({member("1004", "赵六")}));
    s.tap("负责人员");
    s.members(Json::array({member("1002", "李四"), member("1003", "王五")}));
    EXPECT_EQ(rowOf(s, "负责人员"), "负责人员|李四,王五,");
    EXPECT_FALSE(hintShownAfter(s, "负责人员"));
    s.tap("负责人员");
    // The picker gets the ids, in the same comma-ended form in which they are posted.
    EXPECT_EQ(s.host().iosPicker()->selectedUserList(), "1002,1003,");
    s.membersNone();
    EXPECT_EQ(rowOf(s, "负责人员"), "负责人员|必填");
    EXPECT_TRUE(hintShownAfter(s, "负责人员"));
    // The copy-to people go through a picker as well, and emptying the persons in charge must not
    // reach them.
    EXPECT_EQ(rowOf(s, "抄 送 人"), "抄 送 人|赵六,");
}

TEST(ProjectFormIos, DeletingTheMiddleApproverKeepsTheOthersInOrder) {
  {
    Session s = openForm();
    fillRequired(s);
    addIosApprover(s, "1004", "赵六");
    addIosApprover(s, "1005", "钱七");
    EXPECT_EQ(iosMemberRows(s), (std::vector<std::string>{"审 批 人  |王五", "审 批 人  |赵六", "审 批 人  |钱七"}));
    // Tag 2 is the delete control of the second approver, 1004. The rows then close up, and the
    // posted ids follow their order.
    s.tapTag(2);
    EXPECT_EQ(iosMemberRows(s), (std::vector<std::string>{"审 批 人  |王五", "审 批 人  |钱七"}));
    s.tap("提交申请");
    s.choose(1);
    EXPECT_EQ(s.lastRequest().field("approverID"), "1003,1005,");
  }
    // With every approver gone the add row reads as at the start and the submit stops there.
    Session s = openForm();
    fillRequired(s);
    // 1003 from fillRequired is the sole approver here, so this empties the list.
    s.tapTag(1);
    EXPECT_TRUE(s.shows("审 批 人"));
    EXPECT_TRUE(hintShownAfter(s, "审 批 人"));
    s.tap("提交申请");
    EXPECT_EQ(s.alerts().back(), "alert \"提示\" \"请添加审批人！\"");
}

// A case leaves out at most one required thing, so the alert names the check that stopped it.
// Three blanks pass as a name. The confirmation is an alert as well, which lets the complete form
// be checked the same way as the refusals.
TEST(ProjectFormIos, SubmissionChecksInTheirOrder) {
    struct Case {
        const char* name;
        bool persons, approver;
        const char* alert;
    } cases[] = {
        {"", true, true, "请填写项目名称！"},
        {"   ", false, true, "请添加负责人！"},
        {"改造", true, false, "请添加审批人！"},
        {"   ", true, true, "你确定提交吗？"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.alert);
        Session s = openForm();
        s.fill("项目名称：", c.name);
        if (c.persons) {
            s.tap("负责人员");
            s.members(Json::array({member("1002", "李四")}));
        }
        if (c.approver) addIosApprover(s, "1003", "王五");
        s.tap("提交申请");
        EXPECT_EQ(s.alerts().back(), std::string("alert \"提示\" \"") + c.alert + "\"");
        EXPECT_TRUE(s.requests().empty());
    }
}

// A submit carries three extra fields for the itemised budget, empty when there are no items. A
// draft leaves them out and ends in status=0 instead.
TEST(ProjectFormIos, TheSubmitAndTheDraftPostTheirFieldsInOrderThenCloseAndNotify) {
  {
    Session s = openForm();
    fillRequired(s);
    s.clearEvents();
    s.tap("提交申请");
    s.choose(1);
    const auto& r = s.lastRequest();
    EXPECT_EQ(r.action, "item_add");
    // On iOS func travels in the query and not among the posted fields, so the list below starts
    // with eventName.
    EXPECT_EQ(r.query, "func=companyeventapply");
    EXPECT_EQ(postedFields(r),
              (std::vector<std::string>{"eventName=办公楼改造", std::string("eventStart=") + kNowSeconds,
                                        std::string("eventEnd=") + kNowSeconds, "address=", "budget=", "remarks=",
                                        "mainUser=1002,", "approverID=1003,", "CC=", "budgetName=", "prices=",
                                        "explains="}));
    EXPECT_EQ(s.closes(), (std::vector<std::string>{"close 10039"}));
    EXPECT_EQ(s.notifications(), (std::vector<std::string>{"notify companyeventapply"}));
  }
    Session d = openForm();
    d.tap("保存草稿");
    EXPECT_EQ(d.alerts().back(), "alert \"提示\" \"你确定保存草稿吗？\"");
    d.choose(1);
    EXPECT_EQ(postedFields(d.lastRequest()),
              (std::vector<std::string>{"eventName=", std::string("eventStart=") + kNowSeconds,
                                        std::string("eventEnd=") + kNowSeconds, "address=", "budget=", "remarks=",
                                        "mainUser=", "approverID=", "CC=", "status=0"}));
}

// A request that fails on the way and one the server refuses end alike: an alert, the form still
// open and its input intact, so that the user can send again.
TEST(ProjectFormIos, AFailedOrRefusedRequestKeepsTheFormWithItsInput) {
    struct Case {
        bool fail;
        const char* alert;
    } cases[] = {{true, "网络信号较差提交失败，请重新提交"}, {false, "项目名称重复"}};
    for (auto& c : cases) {
        SCOPED_TRACE(c.alert);
        Session s = openForm();
        fillRequired(s);
        s.clearEvents();
        // The failure or refusal set here serves one request. The second submit below gets the
        // ordinary answer and goes through.
        if (c.fail) s.replyFail();
        else s.reply(R"({"status":0,"message":"项目名称重复"})");
        s.tap("提交申请");
        s.choose(1);
        EXPECT_EQ(s.alerts().back(), std::string("alert \"提示\" \"") + c.alert + "\"");
        // Closes the alert, so that the next tap reaches the form again.
        s.choose(0);
        // Neither the closing nor the notification may happen before the server has accepted the
        // application.
        EXPECT_TRUE(s.closes().empty());
        EXPECT_TRUE(s.notifications().empty());
        EXPECT_EQ(rowOf(s, "负责人员"), "负责人员|李四,");
        EXPECT_NE(s.dump().find("TextView \"办公楼改造\""), std::string::npos);
        s.tap("提交申请");
        s.choose(1);
        EXPECT_EQ(s.closes(), (std::vector<std::string>{"close 10039"}));
    }
}

// The application is loaded into the form, but what is sent carries no itemid, so the server gets
// a new application and not a change to 8305.
TEST(ProjectFormIos, AReApplicationStartsFromTheApplicationAndFilesANewOne) {
    Session s = standardSession(sim::Os::Ios);
    // The id lists have stray commas on purpose: "78,," must be posted as "78," and ",1006," as
    // "1006,". The record has to be in place before the form opens and loads it.
    s.record(kProjectApply, 8305,
             Json{{"id", 8305},           {"eventName", "旧楼翻新"},   {"eventStart", 1425949200}, {"eventEnd", 1426554000},
                  {"address", "上海市徐汇区"}, {"budget", 50000},       {"remarks", "二期"},        {"mainUser", "78,,"},
                  {"mainUserName", "孙小美,"}, {"approverID", "1003,1004,"}, {"approverName", "王五,赵六,"},
                  {"CC", ",1006,"},          {"CCName", "周杰,"},      {"eventStatus", 4}});
    s.open(kForm, Json{{"contentId", 8305}}, "项目申请");
    EXPECT_EQ(s.detailLoads(), (std::vector<std::string>{"load detail companyeventapply 8305"}));
    EXPECT_EQ(iosMemberRows(s), (std::vector<std::string>{"审 批 人  |王五", "审 批 人  |赵六"}));
    EXPECT_TRUE(s.shows("继续添加"));
    // Fields filled from the record carry no mark for a required entry, just as if they had been
    // typed.
    for (const char* caption : {"项目名称：", "负责人员", "继续添加"}) EXPECT_FALSE(hintShownAfter(s, caption)) << caption;
    // 1425949200 from the record, shown as local date, time and weekday.
    EXPECT_EQ(rowOf(s, "开始时间"), "开始时间|2015-03-10|09:00|星期二");
    EXPECT_EQ(rowOf(s, "抄 送 人"), "抄 送 人|周杰,");
    s.tap("提交申请");
    s.choose(1);
    EXPECT_EQ(postedFields(s.lastRequest()),
              (std::vector<std::string>{"eventName=旧楼翻新", "eventStart=1425949200", "eventEnd=1426554000",
                                        "address=上海市徐汇区", "budget=50000", "remarks=二期", "mainUser=78,",
                                        "approverID=1003,1004,", "CC=1006,", "budgetName=", "prices=", "explains="}));
    EXPECT_FALSE(s.lastRequest().has("itemid"));
}

}  // namespace
