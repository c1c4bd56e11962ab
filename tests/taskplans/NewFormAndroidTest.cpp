// The new task plan form (10043) on Android: the starting values, the choosers, the person in
// charge and the members, the checks, the request and the end of it.
#include "TaskPlanSupport.h"
#include "host/android/Activity.h"
#include "host/android/AlertDialog.h"
#include "host/android/ColumnView.h"
#include "host/android/Commands.h"
#include "host/android/Layouts.h"
#include "host/android/TextView.h"
#include "host/sim/Host.h"

using namespace vm;
using namespace taskplans;

namespace {

// The project id goes in as "category" and comes out in the request as "pcatid=9001". No title is
// passed; the form supplies its own.
Session openForm() {
    Session s = taskSession(sim::Os::Android);
    s.open(10043, Json{{"category", kProjectId}});
    return s;
}


TEST(NewTaskPlanAndroid, StartsWithItsRowsInTheirOrderAndTheSignedInUserInCharge) {
    Session s = openForm();
    EXPECT_EQ(s.screenTitle(), "新建任务");
    EXPECT_EQ(shownTexts(*s.host().topActivity()->columnView()->getTitleBar()->right()), "发布");
    // The name label's grandparent holds all the rows, so its joined texts check both the contents
    // and their order.
    auto* content = s.get("任务名称：  ").parent()->parent();
    EXPECT_EQ(shownTexts(*content), "任务名称：  |任务状态：  |待进行|开始时间  |2015-03-05 09:00|结束时间  |2015-03-05 09:00|"
                                    "里程碑  |负责人    |张三|添加干系人|任务描述：  ");
    // The milestone starts unticked here, whereas the iOS form starts with it ticked.
    EXPECT_TRUE(shownImage(s, "unChecked.png"));
    EXPECT_FALSE(shownImage(s, "checked.png"));
    EXPECT_TRUE(shownImage(s, "memberImage.png"));
}

TEST(NewTaskPlanAndroid, OnlyANameSendsTheDefaultsInOrderAndClosesOnTheSubmittedCommand) {
    Session s = openForm();
    s.fill("任务名称：  ", " ");   // blanks count as a name
    confirmPublish(s);
    EXPECT_EQ(s.lastRequest().action, "item_add");
    // The whole line is compared, so the order of the fields counts too. Both times are the
    // session's present, 1425517200, and the person in charge is the signed-in user 1001, without
    // a pick having been made.
    EXPECT_EQ(s.requestLines(), std::vector<std::string>{"request item_add - func=companyproject&ticket=***&pcatid=9001"
                                                         "&projectName=%20&projectStart=1425517200&projectEnd=1425517200"
                                                         "&status=0&isMilestone=0&mainUser=1001&member=&remarks="});
    EXPECT_EQ(s.toasts(), std::vector<std::string>{"toast \"发布成功！\""});
    EXPECT_EQ(closings(s, 10043), 1);
}

TEST(NewTaskPlanAndroid, ARefusedOrFailedTaskPlanKeepsTheFormOpenWithoutTheToast) {
    struct Case {
        const char* name;
        const char* reply;   // null: the transfer fails
    } cases[] = {{"refused", R"({"status":0,"message":"项目已归档"})"}, {"failed", nullptr}};
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        Session s = openForm();
        s.fill("任务名称：  ", "拆除旧隔断");
        // The answer is arranged before publishing, because confirming sends the request at once.
        if (c.reply) s.reply(c.reply);
        else s.replyFail();
        confirmPublish(s);
        // Only the success toast is ruled out; a toast telling of the refusal or the failure may
        // appear.
        for (auto& t : s.toasts()) EXPECT_NE(t, "toast \"发布成功！\"");
        EXPECT_EQ(closings(s, 10043), 0);
    }
}

TEST(NewTaskPlanAndroid, TheChecksToastAndSendNothing) {
    Session s = openForm();
    // The form already has a person in charge, so the missing name is the one check that can fail
    // here.
    s.tapBar(true);
    EXPECT_EQ(s.toasts(), std::vector<std::string>{"toast \"项目名称不能为空！\""});
    s.fill("任务名称：  ", "拆除旧隔断");
    // A pick without a name leaves the person in charge empty.
    s.tapValue("负责人    ");
    // The picked member has an id but an empty name, and the check still refuses: it goes by the
    // name, not by the id.
    s.members(Json::array({member("2002", "")}));
    s.tapBar(true);
    EXPECT_EQ(s.toasts().back(), "toast \"负责人不能为空！\"");
    EXPECT_TRUE(s.requestLines().empty());
    s.tapValue("负责人    ");
    s.members(Json::array({member("2002", "李四")}));
    // Now both checks pass and the question appears. Cancelling it must send nothing, and the form
    // must still be able to publish afterwards.
    s.tapBar(true);
    s.cancel();
    EXPECT_TRUE(s.requestLines().empty());
    confirmPublish(s);
    // Index 8 counts from "func" and "ticket", which lead the Android fields: pcatid is 2,
    // projectName 3 and mainUser 8.
    EXPECT_EQ(postedFields(s)[8], "mainUser=2002");
}

TEST(NewTaskPlanAndroid, TheChoosersSetTheirValueAndItsTag) {
    Session s = openForm();
    s.tap("待进行");
    auto* dialog = s.first<android::AlertDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(s.shows("请选择任务状态"));
    EXPECT_EQ(dialog->items(), (std::vector<std::string>{"待进行", "进行中", "已完成", "延期", "待定"}));
    // The position in the list is the value sent: the fourth entry, 延期, has index 3 and is posted
    // as "status=3".
    s.choose(3);
    EXPECT_EQ(rowOf(s, "任务状态：  "), "任务状态：  |延期");
    s.tap("延期");
    s.cancel();
    // "保存" without moving the pickers keeps the text and sets the second to 0.
    s.tapValue("开始时间  ");
    EXPECT_TRUE(s.shows("请选择日期/时间"));
    s.done();
    s.tapValue("结束时间  ");
    // The end chosen lies before the start of 2015-03-05 09:00, and the form accepts it:
    // 2015-03-01 18:30 is posted as 1425205800.
    s.date("2015-03-01 18:30");
    s.done();
    EXPECT_EQ(rowOf(s, "结束时间  "), "结束时间  |2015-03-01 18:30");
    s.tapValue("结束时间  ");
    s.cancel();
    s.tapImage("unChecked.png");
    EXPECT_TRUE(shownImage(s, "checked.png"));
    s.fill("任务名称：  ", "拆除旧隔断");
    s.fill("任务描述：  ", "三层东侧");
    confirmPublish(s);
    std::vector<std::string> f = postedFields(s);
    // The first four fields, func to projectName, are skipped; the comparison covers everything a
    // chooser or the description can set.
    EXPECT_EQ(std::vector<std::string>(f.begin() + 4, f.end()),
              (std::vector<std::string>{"projectStart=1425517200", "projectEnd=1425205800", "status=3", "isMilestone=1",
                                        "mainUser=1001", "member=", "remarks=三层东侧"}));
}

TEST(NewTaskPlanAndroid, APickOfSeveralMembersShowsOneCellEachAndAPickOfOneSetsThePersonInCharge) {
    Session s = openForm();
    s.tap("添加干系人");
    ASSERT_TRUE(s.host().androidPicker());
    // The members' picker opens in mode 1 and the one for the person in charge in mode 2, which is
    // checked further down.
    EXPECT_EQ(s.host().androidPicker()->mode, 1);
    s.members(Json::array({member("2002", "李四"), member("3003", "王五")}));
    EXPECT_EQ(shownTexts(*s.get("添加干系人").parent()->parent()), "李四|王五|添加干系人");
    // A cancelled picker changes nothing.
    s.tap("添加干系人");
    s.membersNone();
    EXPECT_TRUE(s.shows("王五"));
    // A later pick is for the person in charge, whichever picker came first.
    s.tapValue("负责人    ");
    EXPECT_EQ(s.host().androidPicker()->mode, 2);
    s.members(Json::array({member("4004", "赵六")}));
    EXPECT_EQ(rowOf(s, "负责人    "), "负责人    |赵六");
    EXPECT_EQ(shownTexts(*s.get("添加干系人").parent()->parent()), "李四|王五|添加干系人");
    s.fill("任务名称：  ", "拆除旧隔断");
    confirmPublish(s);
    std::vector<std::string> f = postedFields(s);
    EXPECT_EQ(f[8], "mainUser=4004");
    // Every id is followed by a comma, the last one too, so two members give "2002,3003,". Without
    // members the value is empty.
    EXPECT_EQ(f[9], "member=2002,3003,");
}

TEST(NewTaskPlanAndroid, ASecondFormStartsWithoutTheFirstOnesMembers) {
    Session s = openForm();
    s.tap("添加干系人");
    s.members(Json::array({member("56", "王五"), member("78", "赵六")}));
    // The first form is left without publishing, so its members were picked but not sent when the
    // second form opens.
    s.back();
    s.open(10043, Json{{"category", kProjectId}});
    EXPECT_EQ(shownTexts(*s.get("添加干系人").parent()->parent()), "添加干系人");
    // A result that no picker of this form asked for changes nothing, as on a first opening.
    s.command(690, "1", Json{{"usernamelist", "钱七"}, {"userlist", "5005_"}});
    EXPECT_EQ(rowOf(s, "负责人    "), "负责人    |张三");
    EXPECT_EQ(shownTexts(*s.get("添加干系人").parent()->parent()), "添加干系人");
    s.fill("任务名称：  ", "拆除旧隔断");
    confirmPublish(s);
    std::vector<std::string> f = postedFields(s);
    EXPECT_EQ(f[8], "mainUser=1001");
    EXPECT_EQ(f[9], "member=");
}

}  // namespace
