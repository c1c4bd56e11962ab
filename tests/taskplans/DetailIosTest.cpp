// The task plan detail (10044) on iOS: the rows, who may change what, the status change on
// either OS version, the member change, the completion of both, and the editor's opening.
#include "TaskPlanSupport.h"
#include "host/ios/ImageView.h"
#include "host/ios/Label.h"
#include "host/ios/MemberPicker.h"
#include "host/ios/NotificationCenter.h"
#include "host/ios/PickerView.h"
#include "host/ios/VMActionSheet.h"
#include "host/sim/Host.h"

using namespace vm;
using namespace taskplans;

namespace {

// Opens the task detail on a simulated iOS session and checks what it shows, what it sends and how
// often it loads. The OS version and the record are set before the screen opens, because the
// opening already loads. Whether the project is closed comes from the opener's column, while the
// person in charge comes from the record, so tests vary the two separately. Later loads are
// provoked by posting the change notification or by completing a change; a record staged just
// before is what that load finds.
Session openDetail(const Json& changes = Json::object(), const Json& isEnd = 0, double iosVersion = 8.0) {
    Session s = taskSession(sim::Os::Ios);
    s.iosVersion(iosVersion);
    s.record(kTaskPlan, kTaskId, taskRecord(changes));
    Json column{{"contentId", kTaskId}};
    if (!isEnd.is_null()) column["isEnd"] = isEnd;
    s.open(10044, column, "任务详情");
    return s;
}


// A bar without a right button and a hidden button both give "", so a caller comparing with ""
// accepts either. The pointer is tested first, as there may be no button.
std::string editButton(Session& s) {
    auto b = s.host().topIosController()->navigationBar().rightButton();
    return b && b->isShown() ? b->title() : "";
}

// The names under the member strip's portraits, then its add control where shown.
std::string strip(Session& s) {
    // The strip is found by position: up from the title to its row, then the last child of the
    // row's container. A row added after the strip would make this read the wrong view.
    ui::Widget* header = s.get("小组成员").parent();
    auto& siblings = header->parent()->children();
    return shownTexts(*siblings.back());
}

TEST(TaskPlanDetailIos, TheRowsOfARecord) {
    Session s = openDetail({{"projectStart", kMarch8At0905}});
    EXPECT_EQ(s.detailLoads(), std::vector<std::string>{"load detail companyproject 9011"});
    EXPECT_EQ(rowOf(s, "任务名称："), "任务名称：|拆除旧隔断");
    // iOS splits a time into three labels, hence the three parts after the title: date, weekday
    // and time of day.
    EXPECT_EQ(rowOf(s, "开始时间"), "开始时间|2015-03-08|星期天|09:05");
    EXPECT_EQ(rowOf(s, "结束时间"), "结束时间|2015-03-09|星期一|18:00");
    EXPECT_EQ(rowOf(s, "任务状态"), "任务状态|进行中");
    EXPECT_EQ(dynamic_cast<ios::Label*>(s.find("进行中"))->textColor().hex(), "#000000");
    EXPECT_EQ(rowOf(s, "负责人"), "负责人|张三");
    EXPECT_EQ(rowOf(s, "任务描述："), "任务描述：|三层东侧的隔断");
    EXPECT_EQ(strip(s), "李四|王五|添加小组成员");
    EXPECT_TRUE(shownImage(s, "checked.png"));
    EXPECT_TRUE(shownImage(s, "dialogue.png"));
}

// Numbers and numeric texts must read alike: "2" gives the third label as 2 would. Status 5 and
// null have no label, and milestone values other than 0 and 1 show neither image.
TEST(TaskPlanDetailIos, StatusAndMilestoneValues) {
    struct Case {
        Json status;
        Json milestone;
        const char* label;
        const char* image;   // "" for none
    } cases[] = {
        {0, 0, "待进行", "unChecked.png"}, {"2", "1", "已完成", "checked.png"}, {3, nullptr, "延期", ""},
        {4, 2, "待定", ""},                {5, "0", "", "unChecked.png"},      {nullptr, 1, "", "checked.png"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.label);
        Session s = openDetail({{"projectStatus", c.status}, {"isMilestone", c.milestone}});
        // An empty label adds no separator either, so status 5 expects the bare row title.
        EXPECT_EQ(rowOf(s, "任务状态"), std::string("任务状态") + (*c.label ? "|" : "") + c.label);
        EXPECT_EQ(shownImage(s, "checked.png"), std::string(c.image) == "checked.png");
        EXPECT_EQ(shownImage(s, "unChecked.png"), std::string(c.image) == "unChecked.png");
    }
}

// All the signs of the right to change must agree: edit button, arrow, add control and the
// tappable status. An opener that passes no closed flag counts as not open, so even the person in
// charge may change nothing.
TEST(TaskPlanDetailIos, OnlyThePersonInChargeOfAnOpenProjectMayChange) {
    struct Case {
        const char* name;
        Json isEnd;   // null: the opener gave none
        Json isMain;
        bool allowed;
    } cases[] = {
        {"open, in charge", 0, 1, true},       {"open as text, in charge as text", "0", "1", true},
        {"open, not in charge", 0, 0, false},  {"archived, in charge", 1, 1, false},
        {"no closed flag, in charge", nullptr, 1, false},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        Session s = openDetail({{"isMain", c.isMain}}, c.isEnd);
        EXPECT_EQ(editButton(s), c.allowed ? "编辑" : "");
        EXPECT_EQ(shownImage(s, "arrow.png"), c.allowed);
        EXPECT_EQ(s.shows("添加小组成员"), c.allowed);
        EXPECT_EQ(s.find("进行中")->reactsToTaps(), c.allowed);
        EXPECT_EQ(strip(s), c.allowed ? "李四|王五|添加小组成员" : "李四|王五");
    }
}

// Each load decides afresh: the person in charge hands the task over in the editor, whose
// change notification reloads the detail, and the changes go; given the task, they come.
TEST(TaskPlanDetailIos, EachLoadDecidesAfreshWhoMayChange) {
    // Starting without the right makes the first step prove that controls appear on a reload, and
    // the second that they go again. The last two steps repeat this with no members, where the
    // strip holds the add control alone or nothing.
    Session s = openDetail({{"isMain", 0}});
    EXPECT_EQ(editButton(s), "");
    struct Step {
        Json changes;
        bool allowed;
        const char* strip;
    } steps[] = {
        {Json::object(), true, "李四|王五|添加小组成员"},
        {{{"isMain", 0}}, false, "李四|王五"},
        {{{"isMain", 1}, {"member", ""}, {"memberName", ""}}, true, "添加小组成员"},
        {{{"isMain", 0}, {"member", ""}, {"memberName", ""}}, false, ""},
    };
    for (auto& step : steps) {
        SCOPED_TRACE(step.changes.dump());
        s.record(kTaskPlan, kTaskId, taskRecord(step.changes));
        ios::NotificationCenter::defaultCenter().postNotificationName(kTaskPlan);
        // The checks must come after this, so that they read the screen as the reload left it.
        s.idle();
        EXPECT_EQ(editButton(s), step.allowed ? "编辑" : "");
        EXPECT_EQ(shownImage(s, "arrow.png"), step.allowed);
        EXPECT_EQ(s.find("进行中")->reactsToTaps(), step.allowed);
        EXPECT_EQ(strip(s), step.strip);
    }
    // One load for the opening and one for each of the four notifications.
    EXPECT_EQ(s.detailLoads().size(), 5u);
}

TEST(TaskPlanDetailIos, WithoutMembersTheStripShowsTheAddControlAloneOrHides) {
  {
    Session in = openDetail({{"member", ""}, {"memberName", ""}});
    EXPECT_EQ(strip(in), "添加小组成员");
    // With no portraits before it, the add control starts at the left edge.
    EXPECT_EQ(dynamic_cast<ios::View*>(in.get("添加小组成员").parent())->frame().x, 0);
  }
    Session reader = openDetail({{"member", ""}, {"memberName", ""}, {"isMain", 0}});
    auto& siblings = reader.get("小组成员").parent()->parent()->children();
    // For a reader an empty strip is hidden together with the sibling just before it, so no blank
    // block remains at the end.
    EXPECT_FALSE(siblings.back()->isShown());
    EXPECT_FALSE(siblings[siblings.size() - 2]->isShown());
}

TEST(TaskPlanDetailIos, FromIos8AChosenStatusIsSentAtOnceAlsoWhenUnchanged) {
    Session s = openDetail();
    // Staged after the opening, so the screen still starts at status 1 and only the loads after a
    // change find 3.
    s.record(kTaskPlan, kTaskId, taskRecord({{"projectStatus", 3}}));
    // The first round changes 1 to 3; the second picks 3 again while 3 is shown, and must still
    // send it. That makes two requests and, with the opening, three loads.
    for (const char* shown : {"进行中", "延期"}) {
        s.tap(shown);
        auto* sheet = s.first<ios::VMActionSheet>();
        ASSERT_NE(sheet, nullptr);
        EXPECT_EQ(sheet->items(), (std::vector<std::string>{"待进行", "进行中", "已完成", "延期", "待定"}));
        s.choose(3);
        EXPECT_EQ(s.lastRequest().action, "item_edit");
        EXPECT_EQ(s.lastRequest().query, "func=companyproject");
        EXPECT_EQ(postedFields(s), (std::vector<std::string>{"itemid=9011", "status=3"}));
        EXPECT_EQ(rowOf(s, "任务状态"), "任务状态|延期");
    }
    EXPECT_EQ(s.requestLines().size(), 2u);
    EXPECT_EQ(s.detailLoads().size(), 3u);
    // The detail reloads itself after a change of its own and posts no change notification.
    EXPECT_TRUE(s.notifications().empty());
}

TEST(TaskPlanDetailIos, AfterAFailedTransferTheLabelReturnsToTheStoredStatus) {
    Session s = openDetail();
    s.tap("进行中");
    // The failure is set up before the choice, because choosing sends the request at once.
    s.replyFail();
    s.choose(3);
    EXPECT_EQ(s.alerts().back(), R"(alert "提示" "网络错误，请检查连接后重试")");
    s.choose(0);
    // The stored record still has status 1, so the second load brings the old label back in place
    // of the chosen one.
    EXPECT_EQ(rowOf(s, "任务状态"), "任务状态|进行中");
    EXPECT_EQ(s.detailLoads().size(), 2u);
}

TEST(TaskPlanDetailIos, BeforeIos8DoneSendsThePickedRowAndTheLabelWaitsForTheReload) {
    Session s = openDetail({}, 0, 7.1);
    s.tap("进行中");
    EXPECT_TRUE(s.shows("请选择任务状态"));
    // The wheel opens on the stored status: row 1 for status 1.
    EXPECT_EQ(s.first<ios::PickerView>()->selectedRowInComponent(0), 1);
    s.cancel();
    EXPECT_TRUE(s.requestLines().empty());
    s.tap("进行中");
    s.choose(2);
    // Staged before the confirmation, so that the load following the request finds status 2 and
    // can show its label.
    s.record(kTaskPlan, kTaskId, taskRecord({{"projectStatus", 2}}));
    s.done();
    EXPECT_EQ(postedFields(s), (std::vector<std::string>{"itemid=9011", "status=2"}));
    EXPECT_EQ(rowOf(s, "任务状态"), "任务状态|已完成");
    EXPECT_EQ(s.detailLoads().size(), 2u);
}

TEST(TaskPlanDetailIos, TheMemberPickerStartsWithTheMembersAndSendsTheWholeTickedSet) {
    Session s = openDetail();
    s.tap("添加小组成员");
    auto* picker = s.host().iosPicker();
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->selectedUserList(), "2002,3003,");
    // With nobody ticked nothing is sent and the picker stays.
    s.membersNone();
    EXPECT_TRUE(s.requestLines().empty());
    EXPECT_NE(s.host().iosPicker(), nullptr);
    // The reload must find the reduced membership, since the strip checked at the end shows the
    // record's members.
    s.record(kTaskPlan, kTaskId, taskRecord({{"member", "2002,"}, {"memberName", "李四,"}}));
    s.members(Json::array({member("2002", "李四")}));
    // The field carries the full new set and not the difference: 3003 is removed simply by being
    // left out.
    EXPECT_EQ(postedFields(s), (std::vector<std::string>{"itemid=9011", "member=2002,"}));
    EXPECT_EQ(s.host().iosPicker(), nullptr);
    EXPECT_EQ(strip(s), "李四|添加小组成员");
}

TEST(TaskPlanDetailIos, ARefusedChangeShowsTheServersMessageAndLeavesThePickerOpen) {
    Session s = openDetail();
    s.tap("添加小组成员");
    // The refusal has to be waiting before the pick, which sends the request.
    s.reply(R"({"status":0,"message":"无权修改"})");
    s.members(Json::array({member("4004", "赵六")}));
    EXPECT_EQ(s.alerts().back(), R"(alert "提示" "无权修改")");
    s.choose(0);
    EXPECT_NE(s.host().iosPicker(), nullptr);
    // A refused change reloads as well: one load for the opening, one after the refusal.
    EXPECT_EQ(s.detailLoads().size(), 2u);
}

// The status chooser and the member picker answer by the record as it now stands: a refused
// member change whose reload finds the task handed over leaves the picker open, and a change
// notification reloads such a record while the status chooser is open; the answer that comes
// after sends nothing, and the picker closes.
TEST(TaskPlanDetailIos, AnAnswerAfterALoadThatTookTheChangesAwaySendsNothing) {
    const Json handedOver = taskRecord({{"isMain", 0}});
    {
        Session s = openDetail();
        s.tap("添加小组成员");
        s.reply(R"({"status":0,"message":"无权修改"})");
        // The refused request's reload finds this record, so the right to change goes while the
        // picker is still open.
        s.record(kTaskPlan, kTaskId, handedOver);
        s.members(Json::array({member("4004", "赵六")}));
        s.choose(0);
        ASSERT_NE(s.host().iosPicker(), nullptr);
        EXPECT_EQ(strip(s), "李四|王五");
        // Drops the refused request from the log; otherwise the check for no requests would see it
        // and fail.
        s.clearEvents();
        s.members(Json::array({member("4004", "赵六")}));
        EXPECT_TRUE(s.requestLines().empty());
        EXPECT_EQ(s.host().iosPicker(), nullptr);
    }
    // The two choosers answer at different moments, so both are tried: version 8 answers on the
    // choice, 7.1 on the confirmation.
    for (double version : {8.0, 7.1}) {
        SCOPED_TRACE(version);
        Session s = openDetail({}, 0, version);
        s.tap("进行中");
        // Changed only once the chooser is open, since without the right the status would not have
        // reacted to the tap.
        s.record(kTaskPlan, kTaskId, handedOver);
        ios::NotificationCenter::defaultCenter().postNotificationName(kTaskPlan);
        s.idle();
        s.choose(3);
        if (version < 8) s.done();
        EXPECT_TRUE(s.requestLines().empty());
        EXPECT_EQ(rowOf(s, "任务状态"), "任务状态|进行中");
    }
}

TEST(TaskPlanDetailIos, EditOpensTheEditorWithTheItemAloneAndItsSaveReloads) {
    Session s = openDetail();
    s.tapBar(true);
    EXPECT_EQ(s.opens().back(), R"(open 10046 "编辑任务信息" {"contentId":9011,"function":0,"functionExt":10046})");
    s.back();
    // The test posts the notification itself in place of a real save in the editor, so the reload
    // is checked apart from the editor's request.
    ios::NotificationCenter::defaultCenter().postNotificationName(kTaskPlan);
    s.idle();
    EXPECT_EQ(s.detailLoads().size(), 3u);   // this screen's reloads and the editor's load
}

TEST(TaskPlanDetailIos, ALongNameWrapsAndMovesTheRowsBelowIt) {
    Session s = openDetail();
    // Measured with the short name, as the reference for how far the next row moves.
    double before = dynamic_cast<ios::View*>(s.get("开始时间").parent())->frame().y;
    std::string name;
    for (int i = 0; i < 6; ++i) name += "三层东侧的隔断全部拆除";
    s.record(kTaskPlan, kTaskId, taskRecord({{"projectName", name}}));
    ios::NotificationCenter::defaultCenter().postNotificationName(kTaskPlan);
    s.idle();
    auto* nameRow = dynamic_cast<ios::View*>(s.get(name).parent());
    EXPECT_GT(nameRow->frame().height, 44);
    // The name row is 44 high with one line, and the rows below move by exactly the growth: a
    // height of 104 would move them by 60.
    EXPECT_EQ(dynamic_cast<ios::View*>(s.get("开始时间").parent())->frame().y, before + nameRow->frame().height - 44);
}

}  // namespace
