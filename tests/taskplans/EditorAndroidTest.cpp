// The task plan editor (10046) on Android: the pre-fill, the checks, the request with every
// field and the end of it.
#include "TaskPlanSupport.h"
#include "host/android/Commands.h"
#include "host/android/Layouts.h"
#include "host/android/TextView.h"
#include "host/sim/Host.h"

using namespace vm;
using namespace taskplans;

namespace {

// Opens the Android editor on a stored record, changes its rows and compares the request line, the
// toasts and the number of closings. The opener passes the item alone, so the project id in the
// request has to come from the loaded record. An empty name or person in charge stops the
// submission with a toast before any request; a successful request shows the success toast and
// closes the editor, a failed one does neither.
Session openEditor(const Json& changes = Json::object()) {
    Session s = taskSession(sim::Os::Android);
    s.record(kTaskPlan, kTaskId, taskRecord(changes));
    s.open(10046, Json{{"contentId", kTaskId}});
    return s;
}

TEST(TaskPlanEditorAndroid, PreFillsItsRowsInTheirOrder) {
    Session s = openEditor();
    EXPECT_EQ(s.screenTitle(), "编辑任务信息");
    // Two levels up from the name's title is the container of all rows, so one comparison covers
    // both texts and order. The milestone adds only its title, because its value is an image.
    auto* content = s.get("任务名称：  ").parent()->parent();
    EXPECT_EQ(shownTexts(*content), "任务名称：  |拆除旧隔断|开始时间  |2015-03-07 09:05|结束时间  |2015-03-09 18:00|任务状态:  |进行中|"
                                    "里程碑  |负责人    |张三|任务描述：  |三层东侧的隔断");
}

TEST(TaskPlanEditorAndroid, AnUnchangedEditSendsEveryFieldInOrderAndClosesOnTheSubmittedCommand) {
    Session s = openEditor();
    confirmPublish(s);
    // The times travel as seconds: 1425690300 is the shown 2015-03-07 09:05 at UTC+8.
    EXPECT_EQ(s.requestLines(), std::vector<std::string>{"request item_edit - func=companyproject&ticket=***&pcatid=9001&itemid=9011"
                                                         "&type=1&projectName=拆除旧隔断&projectStart=1425690300&projectEnd=1425895200"
                                                         "&status=1&isMilestone=1&mainUser=1001&remarks=三层东侧的隔断"});
    EXPECT_EQ(s.toasts(), std::vector<std::string>{"toast \"发布成功！\""});
    EXPECT_EQ(closings(s, 10046), 1);
}

TEST(TaskPlanEditorAndroid, ChangedValuesAndTheChecks) {
    Session s = openEditor({{"isMilestone", 0}});
    // The record starts at milestone 0, so this tap turns it to 1 in the final request.
    s.tapImage("unChecked.png");
    s.tap("进行中");
    s.choose(0);
    s.tapValue("负责人    ");
    s.members(Json::array({member("4004", "赵六")}));
    s.fill("任务名称：  ", "");
    s.tapBar(true);
    EXPECT_EQ(s.toasts().back(), "toast \"项目名称不能为空！\"");
    s.fill("任务名称：  ", "拆除");
    // The check reads the shown name, not the kept id.
    s.tapValue("负责人    ");
    s.members(Json::array({member("4004", "")}));
    s.tapBar(true);
    EXPECT_EQ(s.toasts().back(), "toast \"负责人不能为空！\"");
    EXPECT_TRUE(s.requestLines().empty());
    s.tapValue("负责人    ");
    // A cancelled picker leaves the row as it was, and the next tap must open it again.
    s.membersNone();
    s.tapValue("负责人    ");
    s.members(Json::array({member("4004", "赵六")}));
    confirmPublish(s);
    EXPECT_EQ(s.requestLines().back(), "request item_edit - func=companyproject&ticket=***&pcatid=9001&itemid=9011&type=1"
                                       "&projectName=拆除&projectStart=1425690300&projectEnd=1425895200&status=0&isMilestone=1"
                                       "&mainUser=4004&remarks=三层东侧的隔断");
}

TEST(TaskPlanEditorAndroid, NullTextsOfTheRecordShowEmptyAndAreNeverPostedAsNull) {
    Session s = openEditor({{"projectName", nullptr}, {"mainUserName", nullptr}, {"remarks", nullptr}});
    // Name and person are both empty here, yet each attempt reports only the first failing check,
    // the name before the person. The description has no such check and is posted as an empty
    // field.
    s.tapBar(true);
    s.fill("任务名称：  ", "拆除");
    s.tapBar(true);
    EXPECT_EQ(s.toasts(), (std::vector<std::string>{"toast \"项目名称不能为空！\"", "toast \"负责人不能为空！\""}));
    EXPECT_TRUE(s.requestLines().empty());
    s.tapValue("负责人    ");
    s.members(Json::array({member("4004", "赵六")}));
    confirmPublish(s);
    ASSERT_EQ(s.requestLines().size(), 1u);
    EXPECT_EQ(s.requestLines().back(), "request item_edit - func=companyproject&ticket=***&pcatid=9001&itemid=9011&type=1"
                                       "&projectName=拆除&projectStart=1425690300&projectEnd=1425895200&status=1&isMilestone=1"
                                       "&mainUser=4004&remarks=");
}

TEST(TaskPlanEditorAndroid, AFailedEditKeepsTheEditorOpenWithoutTheToast) {
    Session s = openEditor();
    s.replyFail();
    confirmPublish(s);
    // Other toasts may appear; only the one for success is ruled out.
    for (auto& t : s.toasts()) EXPECT_NE(t, "toast \"发布成功！\"");
    EXPECT_EQ(closings(s, 10046), 0);
}

}  // namespace
