// The task plan detail (10044) on Android: the rows, who may change what, the status and member
// changes, the editor's opening and the reload.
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

Session openDetail(const Json& changes = Json::object()) {
    Session s = taskSession(sim::Os::Android);
    s.record(kTaskPlan, kTaskId, taskRecord(changes));
    s.open(10044, Json{{"contentId", kTaskId}});
    return s;
}


bool editShown(Session& s) { return s.host().topActivity()->columnView()->getTitleBar()->right()->isShown(); }

// The member strip: the names under the portraits, then the add control where shown.
std::string strip(Session& s) {
    auto& rows = s.get("小组成员  ").parent()->parent()->children();
    return shownTexts(*rows.back());
}

// What the viewer may change: "编辑", the status chooser with its arrow, and the add control
// after the members' names.
void expectChanges(Session& s, bool allowed, const std::string& members) {
    EXPECT_EQ(editShown(s), allowed);
    EXPECT_EQ(shownImage(s, "arrow.png"), allowed);
    EXPECT_EQ(s.find("进行中")->reactsToTaps(), allowed);
    std::string add = members.empty() ? "添加干系人" : "|添加干系人";
    EXPECT_EQ(strip(s), allowed ? members + add : members);
}

TEST(TaskPlanDetailAndroid, TheRowsOfARecord) {
  {
    Session s = openDetail({{"projectStart", kMarch8At0905}, {"mainUserName", nullptr}});
    EXPECT_EQ(s.screenTitle(), "任务详情");
    EXPECT_EQ(rowOf(s, "任务名称：  "), "任务名称：  |拆除旧隔断");
    EXPECT_EQ(rowOf(s, "开始时间      "), "开始时间      |2015-03-08 09:05");
    EXPECT_EQ(rowOf(s, "结束时间      "), "结束时间      |2015-03-09 18:00");
    EXPECT_EQ(rowOf(s, "任务状态      "), "任务状态      |进行中");
    EXPECT_EQ(rowOf(s, "负责人          "), "负责人          ");
    EXPECT_EQ(rowOf(s, "任务描述：  "), "任务描述：  |三层东侧的隔断");
    EXPECT_EQ(strip(s), "李四|王五|添加干系人");
    EXPECT_TRUE(shownImage(s, "checked.png"));
  }
    for (auto [flag, image] : std::vector<std::pair<Json, const char*>>{{0, "unChecked.png"}, {2, "unChecked.png"}, {nullptr, "unChecked.png"}}) {
        Session other = openDetail({{"isMilestone", flag}});
        EXPECT_TRUE(shownImage(other, image));
        EXPECT_FALSE(shownImage(other, "checked.png"));
    }
}

TEST(TaskPlanDetailAndroid, OnlyThePersonInChargeOfAnOpenProjectMayChange) {
    struct Case {
        const char* name;
        Json changes;
        bool allowed;
    } cases[] = {
        {"open, in charge", Json::object(), true},
        {"open, not in charge", {{"isMain", 0}}, false},
        {"archived, in charge", {{"isEnd", 1}}, false},
        {"archived, not in charge", {{"isEnd", 1}, {"isMain", 0}}, false},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        Session s = openDetail(c.changes);
        expectChanges(s, c.allowed, "李四|王五");
    }
}

// Each load decides afresh: the person in charge hands the task over in the editor, or the
// project is archived, and the reload on the refresh command takes the changes away.
TEST(TaskPlanDetailAndroid, EachLoadDecidesAfreshWhoMayChange) {
    struct Case {
        const char* name;
        Json first, second;
        bool allowed;
    } cases[] = {
        {"handed to someone else", Json::object(), {{"isMain", 0}}, false},
        {"archived", Json::object(), {{"isEnd", 1}, {"member", ""}, {"memberName", ""}}, false},
        {"made person in charge", {{"isMain", 0}}, Json::object(), true},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        Session s = openDetail(c.first);
        s.record(kTaskPlan, kTaskId, taskRecord(c.second));
        s.command(110);
        expectChanges(s, c.allowed, c.second.contains("member") ? "" : "李四|王五");
    }
}

TEST(TaskPlanDetailAndroid, ASecondOpeningShowsTheChangesOfItsOwnLoad) {
    struct Case {
        const char* name;
        Json first, second;
        bool allowed;
    } cases[] = {
        {"in charge twice", Json::object(), Json::object(), true},
        {"not in charge, then in charge", {{"isMain", 0}}, Json::object(), true},
        {"in charge, then not in charge", Json::object(), {{"isMain", 0}}, false},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        Session s = taskSession(sim::Os::Android);
        s.rows(kTaskPlan, kProjectId, Json::array({taskRow()}));
        s.record(kTaskPlan, kTaskId, taskRecord(c.first));
        s.open(10042, Json{{"category", kProjectId}});
        s.tapRow(0);
        s.back();
        s.record(kTaskPlan, kTaskId, taskRecord(c.second));
        s.tapRow(0);
        EXPECT_EQ(s.shows("编辑"), c.allowed);
        EXPECT_EQ(shownImage(s, "arrow.png"), c.allowed);
        EXPECT_EQ(s.find("进行中")->reactsToTaps(), c.allowed);
        EXPECT_EQ(strip(s), c.allowed ? "李四|王五|添加干系人" : "李四|王五");
    }
}

TEST(TaskPlanDetailAndroid, AChosenStatusShowsAtOnceAndIsSentWithTheRecordsProject) {
    Session s = openDetail();
    s.tap("进行中");
    EXPECT_TRUE(s.shows("请选择任务状态"));
    s.choose(4);
    EXPECT_EQ(rowOf(s, "任务状态      "), "任务状态      |待定");
    EXPECT_EQ(s.requestLines(), std::vector<std::string>{"request item_edit - func=companyproject&ticket=***&pcatid=9001&itemid=9011&type=1&status=4"});
    s.tap("待定");
    s.choose(4);
    EXPECT_EQ(s.requestLines().size(), 2u);
    s.tap("待定");
    s.cancel();
    EXPECT_EQ(s.requestLines().size(), 2u);
    EXPECT_EQ(s.detailLoads().size(), 1u);
}

TEST(TaskPlanDetailAndroid, TheMemberPickerStartsWithTheMembersAndThePickIsTheWholeMembership) {
    Session s = openDetail();
    s.tap("添加干系人");
    ASSERT_TRUE(s.host().androidPicker());
    EXPECT_EQ(s.host().androidPicker()->mode, 1);
    EXPECT_EQ(s.host().androidPicker()->ticked, "2002,3003,");
    s.members(Json::array({member("2002", "李四"), member("4004", "赵六")}));
    EXPECT_EQ(s.requestLines(), std::vector<std::string>{"request item_edit - func=companyproject&ticket=***&itemid=9011&member=2002,4004,"});
    EXPECT_EQ(strip(s), "李四|赵六|添加干系人");
    // A cancelled picker, and a result the add control did not ask for, change nothing.
    s.tap("添加干系人");
    EXPECT_EQ(s.host().androidPicker()->ticked, "2002,4004,");
    s.membersNone();
    s.command(690, "1", Json{{"usernamelist", "钱七"}, {"userlist", "5005_"}});
    EXPECT_EQ(s.requestLines().size(), 1u);
    EXPECT_EQ(strip(s), "李四|赵六|添加干系人");
}

TEST(TaskPlanDetailAndroid, TheMemberPickerTicksEveryMemberOfTheRecordWhateverTheTilesShow) {
    Session s = openDetail({{"member", "2002,,3003,4004,"}, {"memberName", "李四,王五"}});
    EXPECT_EQ(strip(s), "李四|添加干系人");
    s.tap("添加干系人");
    EXPECT_EQ(s.host().androidPicker()->ticked, "2002,3003,4004,");
    s.members(Json::array({member("2002", "李四"), member("3003", "王五"), member("4004", "赵六"), member("5005", "钱七")}));
    EXPECT_EQ(s.lastRequest().field("member"), "2002,3003,4004,5005,");
}

// A member picker opened before a reload answers after it: the right to change is the record's
// as it now stands, so that a pick for a task handed over or a project archived meanwhile sends
// nothing and the tiles stay the stored ones; where the reload kept the right, the pick is sent.
TEST(TaskPlanDetailAndroid, APickThatArrivesAfterAReloadTookTheRightAwaySendsNothing) {
    struct Case {
        const char* name;
        Json reloaded;
        bool sent;
    } cases[] = {
        {"handed to someone else", {{"isMain", 0}}, false},
        {"archived", {{"isEnd", 1}}, false},
        {"still in charge", Json::object(), true},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        Session s = openDetail();
        s.tap("添加干系人");
        s.record(kTaskPlan, kTaskId, taskRecord(c.reloaded));
        s.command(110);
        s.members(Json::array({member("4004", "赵六")}));
        EXPECT_EQ(s.requestLines().size(), c.sent ? 1u : 0u);
        EXPECT_EQ(strip(s), c.sent ? "赵六|添加干系人" : "李四|王五");
    }
}

// A status or member change shows the choice at once and names a completion command: once the
// server has answered, the choice stays only where the change went through; after a failed
// transfer or a refusal the stored value shows again, and the picker starts from the stored
// members.
TEST(TaskPlanDetailAndroid, AChangeStaysOnlyOnceItWentThrough) {
    // What the status value and the member strip show, and whom the picker then ticks.
    auto shown = [](Session& s) {
        std::string out = rowOf(s, "任务状态      ") + " " + strip(s);
        s.tap("添加干系人");
        out += " " + s.host().androidPicker()->ticked;
        s.membersNone();
        return out;
    };
    const std::string stored = "任务状态      |进行中 李四|王五|添加干系人 2002,3003,";
    struct Change {
        const char* name;
        std::function<void(Session&)> make;
        const char* chosen;
    } changes[] = {
        {"status",
         [](Session& s) {
             s.tap("进行中");
             s.choose(4);
         },
         "任务状态      |待定 李四|王五|添加干系人 2002,3003,"},
        {"members",
         [](Session& s) {
             s.tap("添加干系人");
             s.members(Json::array({member("4004", "赵六")}));
         },
         "任务状态      |进行中 赵六|添加干系人 4004,"},
    };
    for (auto& c : changes) {
        for (auto& o : vm::harness::kChangeOutcomes) {
            SCOPED_TRACE(std::string(c.name) + " " + o.name);
            Session s = openDetail();
            vm::harness::answerNext(s, o);
            c.make(s);
            ASSERT_EQ(s.requests().size(), 1u);
            EXPECT_EQ(s.lastRequest().command, vm::android::command::kPublishDone);
            EXPECT_FALSE(s.host().topActivity()->isProgressShown());
            EXPECT_EQ(shown(s), o.stands ? c.chosen : stored);
        }
    }
}

TEST(TaskPlanDetailAndroid, EditDropsTheCachedRecordAndTheRefreshReloads) {
    Session s = openDetail();
    s.host().cache().putRecord(kTaskPlan, kTaskId, taskRecord({{"projectName", "旧的"}}));
    s.tapBar(true);
    EXPECT_EQ(s.opens().back(), R"(open 10046 "" {"category":0,"contentId":9011,"function":0,"functionExt":10046})");
    EXPECT_TRUE(s.shows("拆除旧隔断"));
    s.back();
    s.record(kTaskPlan, kTaskId, taskRecord({{"projectName", "改过的名称"}}));
    s.command(110);
    EXPECT_TRUE(s.shows("改过的名称"));
}

}  // namespace
