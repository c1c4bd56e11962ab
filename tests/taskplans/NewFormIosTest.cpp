// The new task plan form (10043) on iOS: the starting record, the choosers on either OS version,
// the person in charge and the members, the description editor, the checks, the request and
// its completion.
#include "TaskPlanSupport.h"
#include "host/ios/ImageView.h"
#include "host/ios/Label.h"
#include "host/ios/MemberPicker.h"
#include "host/ios/PickerView.h"
#include "host/ios/TextInput.h"
#include "host/ios/VMActionSheet.h"
#include "host/sim/Host.h"

using namespace vm;
using namespace taskplans;

namespace {

// The OS version is set before the form opens, because it decides the choosers: an action sheet on
// 8.0, a picker wheel on 7.1.
Session openForm(double iosVersion = 8.0) {
    Session s = taskSession(sim::Os::Ios);
    s.iosVersion(iosVersion);
    s.open(10043, Json{{"pcatid", kProjectId}}, "新建任务");
    return s;
}


// The least that passes both checks. The person has to be picked because, unlike on Android, this
// form starts with nobody in charge.
void fillRequired(Session& s) {
    s.fill("任务名称：", "拆除旧隔断");
    s.tap("负责人");
    s.members(Json::array({member("1001", "张三")}));
}

// Button 1 confirms and sends; button 0 declines. A test that wants a refusal or a failure must
// arrange the answer before calling this.
void publish(Session& s) {
    s.tap("发布");
    EXPECT_EQ(s.alerts().back(), R"(alert "提示" "你确定提交吗？")");
    s.choose(1);
}

TEST(NewTaskPlanIos, StartsFromTheNewRecordAtThePresent) {
    Session s = openForm();
    EXPECT_EQ(s.screenTitle(), "新建任务");
    EXPECT_EQ(rowOf(s, "任务名称："), "任务名称：|必填");
    EXPECT_EQ(rowOf(s, "开始时间"), "开始时间|2015-03-05|星期四|09:00");
    EXPECT_EQ(rowOf(s, "结束时间"), "结束时间|2015-03-05|星期四|09:00");
    EXPECT_EQ(rowOf(s, "任务状态："), "任务状态：|待进行");
    EXPECT_EQ(rowOf(s, "负责人"), "负责人|必填");
    // The milestone starts ticked, so a single tap on its row later sends "isMilestone=0".
    EXPECT_TRUE(shownImage(s, "checked.png"));
    EXPECT_TRUE(shownImage(s, "memberImage.png"));
    EXPECT_TRUE(s.shows("添加小组成员"));
    // The starting record is built on the device; opening the form asks the server for no detail.
    EXPECT_TRUE(s.detailLoads().empty());
}

// The name is checked before the person, so a form lacking both names only the first. Blanks pass
// as a name, which leads on to the confirmation.
TEST(NewTaskPlanIos, TheChecksComeInTheirOrderAndSendNothing) {
    struct Case {
        const char* name;
        const char* typed;
        bool person;
        const char* alert;   // empty: the confirmation
    } cases[] = {
        {"untouched", "", false, "任务名称不能为空"},
        {"a person but no name", "", true, "任务名称不能为空"},
        {"a name but no person", "拆除", false, "负责人不能为空"},
        {"a name of blanks and a person", "  ", true, ""},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        Session s = openForm();
        s.fill("任务名称：", c.typed);
        if (c.person) {
            s.tap("负责人");
            s.members(Json::array({member("1001", "张三")}));
        }
        s.tap("发布");
        EXPECT_EQ(s.alerts().back(), std::string("alert \"提示\" \"") + (*c.alert ? c.alert : "你确定提交吗？") + "\"");
        // Button 0 closes a failed check's alert and declines the confirmation alike, so no case
        // may leave a request behind.
        s.choose(0);
        EXPECT_TRUE(s.requestLines().empty());
    }
}

TEST(NewTaskPlanIos, APublishSendsEveryFieldInOrderThenClosesAndTellsTheList) {
    Session s = openForm();
    s.fill("任务名称：", "拆除旧隔断");
    // An end before the start is sent as chosen.
    s.tapValue("结束时间", 0);
    // The date part changes only the day. The 00:00 given here is dropped and the form's 09:00
    // stays, so 1425430800, 2015-03-04 09:00, is posted.
    s.date("2015-03-04 00:00");
    s.done();
    s.tap("待进行");
    s.choose(3);
    s.tap("里程碑：");
    s.tap("负责人");
    s.members(Json::array({member("2002", "李四")}));
    EXPECT_EQ(rowOf(s, "负责人"), "负责人|李四");
    s.tap("添加小组成员");
    s.members(Json::array({member("2002", "李四"), member("3003", "王五")}));
    s.tap("任务描述：");
    s.type("三层东侧");
    // The bar button confirms the description editor. Until then its text is not in the form and
    // the form's own publish control is not in front.
    s.tapBar(true);
    publish(s);
    // These fields start with the name, because "func" travels in the query instead. The member
    // list is therefore at index 6, where other tests read it.
    EXPECT_EQ(postedFields(s), (std::vector<std::string>{"projectName=拆除旧隔断", "projectStart=1425517200",
                                                         "projectEnd=1425430800", "status=3", "isMilestone=0",
                                                         "mainUser=2002", "member=2002,3003,", "pcatid=9001",
                                                         "remarks=三层东侧"}));
    EXPECT_EQ(s.lastRequest().action, "item_add");
    EXPECT_EQ(s.lastRequest().query, "func=companyproject");
    EXPECT_EQ(closings(s, 10043), 1);
    // This notification is what makes an open task plan list load again.
    EXPECT_EQ(s.notifications(), std::vector<std::string>{"notify companyproject"});
}

TEST(NewTaskPlanIos, ARefusalOrAFailedTransferKeepsTheFormForAnotherTry) {
    struct Case {
        const char* name;
        const char* reply;   // null: the transfer fails
        const char* alert;
    } cases[] = {
        {"refused", R"({"status":0,"message":"项目已归档"})", R"(alert "提示" "项目已归档")"},
        {"failed", nullptr, R"(alert "提示" "网络信号较差提交失败，请重新提交")"},
        {"no envelope", "<html>", R"(alert "提示" "网络信号较差提交失败，请重新提交")"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        Session s = openForm();
        fillRequired(s);
        // The arranged answer serves one request. The second publish below gets the ordinary
        // answer, and so succeeds.
        if (c.reply) s.reply(c.reply);
        else s.replyFail();
        publish(s);
        EXPECT_EQ(s.alerts().back(), c.alert);
        // The alert has to be dismissed before the form can be used again.
        s.choose(0);
        EXPECT_EQ(closings(s, 10043), 0);
        EXPECT_TRUE(s.notifications().empty());
        // The name field is the form's first text view; its text must outlive the failure so that
        // the user need not type it again.
        EXPECT_EQ(s.first<ios::TextView>()->text(), "拆除旧隔断");
        publish(s);
        EXPECT_EQ(s.requestLines().size(), 2u);
        EXPECT_EQ(closings(s, 10043), 1);
    }
}

TEST(NewTaskPlanIos, EachChooserOpensOnTheCurrentValueOnEitherVersion) {
  {
    Session s = openForm(8.0);
    s.tap("待进行");
    // The sheet is looked up again after each opening, since every tap on a value brings one up
    // anew.
    auto* sheet = s.first<ios::VMActionSheet>();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->items(), (std::vector<std::string>{"待进行", "进行中", "已完成", "延期", "待定"}));
    EXPECT_EQ(sheet->selectedIndex(), 0);
    s.choose(2);
    s.tap("已完成");
    EXPECT_EQ(s.first<ios::VMActionSheet>()->selectedIndex(), 2);
    s.cancel();
    EXPECT_EQ(rowOf(s, "任务状态："), "任务状态：|已完成");
    s.tapValue("开始时间", 1);
    sheet = s.first<ios::VMActionSheet>();
    EXPECT_TRUE(sheet->isDateMode());
    EXPECT_EQ(sheet->datePickerMode(), 0);
    // In date mode the same property holds the time in seconds, here the form's starting time,
    // 1425517200.
    EXPECT_EQ(sheet->selectedIndex(), kNow);
    // The second value of a time row is its clock part: the day stays and only 09:00 becomes
    // 14:30. The end does not follow the start.
    s.date("2015-03-05 14:30");
    s.done();
    EXPECT_EQ(rowOf(s, "开始时间"), "开始时间|2015-03-05|星期四|14:30");
    EXPECT_EQ(rowOf(s, "结束时间"), "结束时间|2015-03-05|星期四|09:00");
  }
    Session old = openForm(7.1);
    old.tap("待进行");
    EXPECT_TRUE(old.shows("请选择任务状态"));
    auto* wheel = old.first<ios::PickerView>();
    ASSERT_NE(wheel, nullptr);
    EXPECT_EQ(wheel->numberOfRowsInComponent(0), 5);
    EXPECT_EQ(wheel->selectedRowInComponent(0), 0);
    // On the wheel a choice only moves it, and the value is written on done. On the 8.0 sheet the
    // choice itself writes the value.
    old.choose(4);
    old.done();
    EXPECT_EQ(rowOf(old, "任务状态："), "任务状态：|待定");
    old.tap("待定");
    EXPECT_EQ(old.first<ios::PickerView>()->selectedRowInComponent(0), 4);
    old.choose(1);
    // The wheel was moved to index 1, but cancelling drops the move and the row keeps 待定.
    old.cancel();
    EXPECT_EQ(rowOf(old, "任务状态："), "任务状态：|待定");
    old.tapValue("结束时间", 0);
    EXPECT_TRUE(old.shows("选择日期"));
    old.date("2015-03-20 00:00");
    old.done();
    // The day changes and the weekday follows it, while the clock part keeps 09:00 rather than the
    // 00:00 that was given.
    EXPECT_EQ(rowOf(old, "结束时间"), "结束时间|2015-03-20|星期五|09:00");
    EXPECT_EQ(rowOf(old, "开始时间"), "开始时间|2015-03-05|星期四|09:00");
}

TEST(NewTaskPlanIos, MembersStartTickedAndAnEmptyPickLeavesTheAddControlAlone) {
    Session s = openForm();
    s.tap("添加小组成员");
    s.members(Json::array({member("2002", "李四"), member("3003", "王五"), member("4004", "赵六")}));
    EXPECT_TRUE(s.shows("李四"));
    EXPECT_TRUE(s.shows("赵六"));
    s.tap("添加小组成员");
    auto* picker = s.host().iosPicker();
    ASSERT_NE(picker, nullptr);
    EXPECT_TRUE(picker->isMultiple());
    // The ids go to the picker in the same comma-ended form in which they are posted, so the
    // current members start ticked.
    EXPECT_EQ(picker->selectedUserList(), "2002,3003,4004,");
    // An empty pick removes all members here, whereas a cancelled Android picker leaves them as
    // they were.
    s.membersNone();
    EXPECT_FALSE(s.shows("李四"));
    auto* add = dynamic_cast<ios::View*>(s.get("添加小组成员").parent());
    // With no member cells before it, the add control is back at the left edge.
    EXPECT_EQ(add->frame().x, 0);
    fillRequired(s);
    publish(s);
    EXPECT_EQ(postedFields(s)[6], "member=");
}

TEST(NewTaskPlanIos, TheDescriptionEditorWritesOnlyOnConfirmAndItsRowGrows) {
    Session s = openForm();
    s.tap("任务描述：");
    EXPECT_TRUE(s.shows("任务描述"));
    EXPECT_TRUE(shownImage(s, "back.png"));
    s.type("不要写入");
    // Going back leaves the editor without writing, so the typed text must not turn up in the
    // form.
    s.tap("返回");
    EXPECT_FALSE(s.shows("不要写入"));
    // The row is fetched once and measured again after the edit, so both heights belong to the
    // same view. 44 is the height without a description.
    auto* row = dynamic_cast<ios::View*>(s.get("任务描述：").parent());
    EXPECT_EQ(row->frame().height, 44);
    s.tap("任务描述：");
    // Forty letters and four Chinese sentences are too long for one line, which is what makes the
    // row grow.
    std::string longText(40, 'x');
    for (int i = 0; i < 4; ++i) longText += "三层东侧的隔断全部拆除，清运建筑垃圾";
    s.type(longText);
    s.tapBar(true);
    EXPECT_TRUE(s.shows(longText));
    EXPECT_GT(row->frame().height, 44);
    s.tap("任务描述：");
    // While the editor is open its text view is the last one found, the name field being the
    // first. It must start with the whole stored text.
    EXPECT_EQ(s.findAll<ios::TextView>().back()->text(), longText);
}

// The hint shows only while the name is empty and not being edited. Leaving the empty field brings
// it back; after one typed character it stays away.
TEST(NewTaskPlanIos, TheNameHintHidesWhileTheNameIsEditedAndComesBackWhileItIsEmpty) {
    Session s = openForm();
    s.tapValue("任务名称：");
    EXPECT_TRUE(s.first<ios::TextView>()->isFirstResponder());
    EXPECT_EQ(rowOf(s, "任务名称："), "任务名称：");
    s.tap("开始时间");   // the form's background
    EXPECT_FALSE(s.first<ios::TextView>()->isFirstResponder());
    EXPECT_EQ(rowOf(s, "任务名称："), "任务名称：|必填");
    s.tapValue("任务名称：");
    s.type("拆");
    s.tap("开始时间");
    EXPECT_EQ(rowOf(s, "任务名称："), "任务名称：|拆");
}

}  // namespace
