// The task plan editor (10046) on iOS: the pre-fill, the choosers on the record's values, the
// person in charge, the request with every field and its completion.
#include "TaskPlanSupport.h"
#include "host/ios/ImageView.h"
#include "host/ios/PickerView.h"
#include "host/ios/TextInput.h"
#include "host/ios/VMActionSheet.h"
#include "host/sim/Host.h"

using namespace vm;
using namespace taskplans;

namespace {

// Opens the iOS editor on a stored record and drives its rows, choosers and submission, comparing
// the posted fields with the loaded ones. Choices stay in the editor until the right bar button
// and its confirmation send all the fields in one request. Success closes the screen and posts the
// change notification; a refusal or failed transfer leaves it open with the changes kept.
Session openEditor(const Json& changes = Json::object(), double iosVersion = 8.0) {
    Session s = taskSession(sim::Os::Ios);
    s.iosVersion(iosVersion);
    s.record(kTaskPlan, kTaskId, taskRecord(changes));
    s.open(10046, Json{{"contentId", kTaskId}}, "编辑任务信息");
    return s;
}

void finish(Session& s) {
    s.tapBar(true);
    EXPECT_EQ(s.alerts().back(), R"(alert "提示" "你确定提交吗？")");
    // Button 1 of the question confirms; nothing is sent before it.
    s.choose(1);
}

// The fields in posting order. Comparing the whole list also fails on an extra field, such as one
// for members, and tests that pick fields by index rely on these positions.
const std::vector<std::string> kLoaded{"itemid=9011",      "projectName=拆除旧隔断", "projectStart=1425690300", "projectEnd=1425895200",
                                       "status=1",         "isMilestone=1",          "mainUser=1001",           "remarks=三层东侧的隔断"};

TEST(TaskPlanEditorIos, PreFillsTheSevenRowsFromTheRecord) {
    Session s = openEditor({{"projectStart", kMarch8At0905}, {"mainUserName", nullptr}});
    EXPECT_EQ(s.screenTitle(), "编辑任务信息");
    EXPECT_EQ(s.first<ios::TextView>()->text(), "拆除旧隔断");
    EXPECT_EQ(rowOf(s, "开始时间"), "开始时间|2015-03-08|星期天|09:05");
    EXPECT_EQ(rowOf(s, "结束时间"), "结束时间|2015-03-09|星期一|18:00");
    EXPECT_EQ(rowOf(s, "任务状态："), "任务状态：|进行中");
    EXPECT_EQ(rowOf(s, "负责人"), "负责人");
    EXPECT_EQ(rowOf(s, "任务描述："), "任务描述：|三层东侧的隔断");
    EXPECT_TRUE(s.shows("里程碑"));
    EXPECT_FALSE(s.shows("添加小组成员"));
    EXPECT_FALSE(s.shows("必填"));
}

TEST(TaskPlanEditorIos, AnUnchangedEditSendsEveryLoadedFieldInOrderAndNoMembers) {
    Session s = openEditor();
    finish(s);
    EXPECT_EQ(s.lastRequest().action, "item_edit");
    EXPECT_EQ(postedFields(s), kLoaded);
    EXPECT_EQ(closings(s, 10046), 1);
    EXPECT_EQ(s.notifications(), std::vector<std::string>{"notify companyproject"});
}

TEST(TaskPlanEditorIos, ChangesTravelOnlyWithTheEditorsOwnRequest) {
    Session s = openEditor();
    // An empty name is sent as it is here, unlike on Android, where it stops the submission.
    s.fill("任务名称：", "");
    s.tap("负责人");
    s.members(Json::array({member("4004", "赵六")}));
    s.tapValue("开始时间", 0);
    // Only the day is taken from this choice; the record's 09:05 stays. So 1425949500 is
    // 2015-03-10 09:05 and not midnight.
    s.date("2015-03-10 00:00");
    s.done();
    EXPECT_EQ(rowOf(s, "负责人"), "负责人|赵六");
    s.tap("进行中");
    EXPECT_EQ(s.first<ios::VMActionSheet>()->selectedIndex(), 1);
    s.choose(2);
    s.tap("里程碑");
    EXPECT_TRUE(s.requestLines().empty());
    finish(s);
    EXPECT_EQ(postedFields(s), (std::vector<std::string>{"itemid=9011", "projectName=", "projectStart=1425949500", "projectEnd=1425895200",
                                                         "status=2", "isMilestone=0", "mainUser=4004", "remarks=三层东侧的隔断"}));
}

TEST(TaskPlanEditorIos, TheOlderChoosersOpenOnTheRecordsValues) {
    Session s = openEditor({}, 7.1);
    s.tap("进行中");
    EXPECT_EQ(s.first<ios::PickerView>()->selectedRowInComponent(0), 1);
    s.choose(3);
    s.done();
    EXPECT_EQ(rowOf(s, "任务状态："), "任务状态：|延期");
    s.tapValue("结束时间", 1);
    EXPECT_TRUE(s.shows("选择日期"));
    // The row's second value takes the new time: 18:00 to 20:15 adds 8100 seconds to 1425895200,
    // giving 1425903300.
    s.date("2015-03-09 20:15");
    s.done();
    EXPECT_EQ(rowOf(s, "结束时间"), "结束时间|2015-03-09|星期一|20:15");
    s.tap("任务描述：");
    EXPECT_TRUE(s.shows("任务描述"));
    // The description is edited in a text view of its own, the last one found, while the name's is
    // the first.
    EXPECT_EQ(s.findAll<ios::TextView>().back()->text(), "三层东侧的隔断");
    s.type("");
    s.tapBar(true);
    finish(s);
    std::vector<std::string> f = postedFields(s);
    EXPECT_EQ(f[3], "projectEnd=1425903300");
    EXPECT_EQ(f[4], "status=3");
    EXPECT_EQ(f[7], "remarks=");
}

TEST(TaskPlanEditorIos, ARefusalOrAFailedTransferKeepsTheChangesForAnotherTry) {
    // The null entry stands for a transfer that fails without any server answer.
    for (const char* reply : {R"({"status":0,"message":"任务已锁定"})", static_cast<const char*>(nullptr)}) {
        SCOPED_TRACE(reply ? "refused" : "failed");
        Session s = openEditor();
        s.fill("任务名称：", "拆除旧隔断（一期）");
        if (reply) s.reply(reply);
        else s.replyFail();
        finish(s);
        EXPECT_EQ(s.alerts().back(), reply ? R"(alert "提示" "任务已锁定")" : R"(alert "提示" "网络信号较差提交失败，请重新提交")");
        s.choose(0);
        EXPECT_EQ(closings(s, 10046), 0);
        // The prepared answer served the first attempt only, so this second one goes through with
        // the same name.
        finish(s);
        EXPECT_EQ(postedFields(s)[1], "projectName=拆除旧隔断（一期）");
        EXPECT_EQ(closings(s, 10046), 1);
    }
}

TEST(TaskPlanEditorIos, BeforeTheRecordArrivesTheChoosersDoNothing) {
    Session s = taskSession(sim::Os::Ios);
    // No record is stored under 9099, so the editor never gets its values.
    s.open(10046, Json{{"contentId", 9099}}, "编辑任务信息");
    s.tap("负责人");
    s.tap("里程碑");
    s.tapValue("开始时间", 0);
    EXPECT_EQ(s.screenCount(), 1);
    EXPECT_EQ(s.first<ios::VMActionSheet>(), nullptr);
}

}  // namespace
