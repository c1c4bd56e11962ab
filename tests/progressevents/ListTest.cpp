// The progress event list (10047) on both front-ends: the rows as bound (reused rows included),
// praise and its withdrawal, the add button and when it shows, row taps and reloads.
#include <algorithm>

#include "EventSupport.h"
#include "tests/ListSupport.h"
#include "host/android/Activity.h"
#include "host/android/ColumnView.h"
#include "host/ios/FunctionListController.h"
#include "host/ios/NotificationCenter.h"
#include "host/sim/Host.h"

using namespace vm;
using namespace progressevents;
using vm::harness::androidRow;
using vm::harness::iosCell;
using vm::harness::labelColour;

namespace {

// Each test stages data in a simulated session, opens the list through openList, acts on it as a
// user would, and then reads what the session recorded: loads, requests, opens, alerts and the
// texts shown. Replies and records have to be staged before the step that uses them, since a tap
// sends its request at once. The front-ends learn differently whether the project is closed: iOS
// from isEnd in the column record it is opened with, Android from the counts record. The tests
// shared by both therefore leave the column at this default, an open project.
const Json kColumn{{"pcatid", kProjectId}, {"isEnd", 0}};

// The rows are staged before the open because the list loads as it opens. The column reaches iOS
// alone; Android is opened with the project id as its category, so a test that varies the column
// has to run on iOS.
Session openList(sim::Os os, const Json& rows, const Json& column = kColumn) {
    Session s = eventSession(os);
    s.rows(kEvent, kProjectId, rows);
    if (os == sim::Os::Ios) s.open(10047, column, "项目动态");
    else s.open(10047, Json{{"category", kProjectId}});
    return s;
}

// ---- both front-ends

TEST(EventList, RowsShowTheMarkSubjectDatePersonAndCounts) {
    // The second row differs wherever a value changes what is drawn: no milestone mark, already
    // praised, and a null person. The null name drops out of the row's texts while the label 负责人
    // stays.
    Json rows = Json::array({eventRow(), eventRow({{"id", kEventId + 1}, {"isMilestone", 0}, {"isPraise", 1},
                                                   {"evolveName", "进场"}, {"mainUserName", nullptr}})});
  {
    Session ios = openList(sim::Os::Ios, rows);
    EXPECT_EQ(ios.listLoads(), std::vector<std::string>{"load list companyevolve 9301 "});
    EXPECT_EQ(shownTexts(*iosCell(ios, 0)), "主体结构封顶|2015-03-04|负责人|张三|(2)|(1)");
    EXPECT_TRUE(vm::harness::showsImage(*iosCell(ios, 0), "main.png"));
    EXPECT_TRUE(vm::harness::showsImage(*iosCell(ios, 0), "unPraise.png"));
    EXPECT_TRUE(vm::harness::showsImage(*iosCell(ios, 0), "content.png"));
    EXPECT_EQ(shownTexts(*iosCell(ios, 1)), "进场|2015-03-04|负责人|(2)|(1)");
    EXPECT_FALSE(vm::harness::showsImage(*iosCell(ios, 1), "main.png"));
    EXPECT_TRUE(vm::harness::showsImage(*iosCell(ios, 1), "praise.png"));
    // The iOS cell carries the event id, here 9311, as its tag.
    EXPECT_EQ(iosCell(ios, 0)->tag, kEventId);
    std::vector<ios::Label*> counts;
    // Both rows have a praise total of 2, so this gathers two labels reading "(2)", the unpraised
    // first row's ahead of the other's. The colour follows the user's own praise and not the
    // total: grey without it, green with it.
    for (auto* l : ios.findAll<ios::Label>())
        if (l->isShown() && l->text() == "(2)") counts.push_back(l);
    ASSERT_EQ(counts.size(), 2u);
    EXPECT_EQ(counts[0]->textColor().hex(), "#999999");
    EXPECT_EQ(counts[1]->textColor().hex(), "#5DD07C");
  }

    Session android = openList(sim::Os::Android, rows);
    EXPECT_EQ(android.screenTitle(), "项目动态");
    // Android draws the person in one text with the label and puts a blank before each count. The
    // praise tap in the next test needs that blank to find " (2)".
    EXPECT_EQ(shownTexts(*androidRow(android, 0)), "主体结构封顶|2015-03-04|负责人：张三| (2)| (1)");
    EXPECT_TRUE(vm::harness::showsImage(*androidRow(android, 0), "main.png"));
    EXPECT_FALSE(vm::harness::showsImage(*androidRow(android, 1), "main.png"));
}

TEST(EventList, APraiseTapSendsByTheRowsStateAndTheListReloadsAfterIt) {
    // The row's isPraise decides the opinion: 0 sends "some" and 1 sends "cancel". On iOS the icon
    // is what gets tapped; on Android the count is.
    struct Case {
        sim::Os os;
        int state;
        const char* icon;
        const char* opinion;
    } cases[] = {
        {sim::Os::Ios, 0, "unPraise.png", "some"},
        {sim::Os::Ios, 1, "praise.png", "cancel"},
        {sim::Os::Android, 0, "(2)", "some"},
        {sim::Os::Android, 1, "(2)", "cancel"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(std::string(c.opinion) + (c.os == sim::Os::Ios ? " on iOS" : " on Android"));
        Session s = openList(c.os, Json::array({eventRow({{"isPraise", c.state}})}));
        if (c.os == sim::Os::Ios) s.tapImage(c.icon);
        else s.tap(" (2)");
        EXPECT_EQ(s.lastRequest().action, "item_edit");
        std::vector<std::string> f = postedFields(s);
        if (c.os == sim::Os::Ios) {
            EXPECT_EQ(f, (std::vector<std::string>{"itemid=9311", std::string("opinion=") + c.opinion}));
        } else {
            // Android posts two other fields ahead of these, so the comparison starts at the
            // third. The order also differs: Android sends the opinion before the id, iOS the id
            // before the opinion.
            EXPECT_EQ(std::vector<std::string>(f.begin() + 2, f.end()),
                      (std::vector<std::string>{std::string("opinion=") + c.opinion, "itemid=9311"}));
            EXPECT_EQ(s.lastRequest().command, 10006);
        }
        // The first load came from opening the list and the second follows the praise. No
        // notification is recorded, so the list reloads without announcing a change.
        EXPECT_EQ(s.listLoads().size(), 2u);
        EXPECT_TRUE(s.notifications().empty());
    }
}

TEST(EventList, AReusedRowShowsAndPraisesForItsOwnEvent) {
    Json rows = Json::array();
    // Row 0 is the one milestone and the one unpraised event. If row 15 kept anything from a view
    // that had shown row 0, it would show main.png, send "some" or post id 9311.
    for (int i = 0; i < 20; ++i)
        rows.push_back(eventRow({{"id", kEventId + i}, {"isMilestone", i == 0 ? 1 : 0}, {"isPraise", i == 0 ? 0 : 1},
                                 {"evolveName", "动态" + std::to_string(i)}}));
    for (auto os : {sim::Os::Ios, sim::Os::Android}) {
        SCOPED_TRACE(os == sim::Os::Ios ? "iOS" : "Android");
        Session s = openList(os, rows);
        s.scrollList(15);
        ui::Widget* row = os == sim::Os::Ios ? static_cast<ui::Widget*>(iosCell(s, 15)) : androidRow(s, 15);
        ASSERT_NE(row, nullptr);
        EXPECT_FALSE(vm::harness::showsImage(*row, "main.png"));
        if (os == sim::Os::Ios) {
            EXPECT_TRUE(vm::harness::showsImage(*row, "praise.png"));
        }
        // The rows share the same praise total, and nearly all share the icon, so a tap by text or
        // image could hit another row. Walking row 15's own widgets keeps the tap on the event
        // under test.
        ui::forEachInTree(*row, [&](ui::Widget& w) {
            if (w.isShown() && (w.showsImage("praise.png") || (w.showsText() && w.shownText() == " (2)"))) s.tapWidget(&w);
        });
        std::vector<std::string> f = postedFields(s);
        // Row 15 has id 9311 + 15 = 9326 and is praised, so its tap has to withdraw. The fields
        // are searched for by value because their positions differ between the front-ends.
        EXPECT_NE(std::find(f.begin(), f.end(), "itemid=9326"), f.end());
        EXPECT_NE(std::find(f.begin(), f.end(), "opinion=cancel"), f.end());
    }
}

// ---- iOS

TEST(EventListIos, ARefusedOrFailedPraiseShowsWhyAndDoesNotReload) {
    struct Case {
        const char* name;
        const char* reply;   // null: the transfer fails
        const char* alert;
    } cases[] = {
        {"refused", R"({"status":0,"message":"已点赞"})", R"(alert "提示" "已点赞")"},
        {"failed", nullptr, R"(alert "提示" "网络信号较差提交失败，请重新提交")"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        Session s = openList(sim::Os::Ios, Json::array({eventRow()}));
        if (c.reply) s.reply(c.reply);
        else s.replyFail();
        s.tapImage("unPraise.png");
        EXPECT_EQ(s.alerts().back(), c.alert);
        EXPECT_EQ(s.listLoads().size(), 1u);
        // Two taps before a reload send the same opinion twice.
        s.choose(0);
        // The failure is staged again for the second request. With no reload in between, the row
        // still holds isPraise 0, so the opinion is "some" once more.
        s.replyFail();
        s.tapImage("unPraise.png");
        EXPECT_EQ(postedFields(s)[1], "opinion=some");
    }
}

TEST(EventListIos, OffersAddOnlyWhileTheProjectIsOpenAndPassesTheFlagToTheDetail) {
    // The add button needs isEnd to be present and 0; a missing flag hides it just as 1 does. The
    // detail gets the flag as the list had it, so a missing flag stays missing instead of turning
    // into 0.
    struct Case {
        const char* name;
        Json column;
        bool add;
        const char* detail;
    } cases[] = {
        {"open", kColumn, true, R"(open 10049 "动态详情" {"contentId":9311,"function":0,"functionExt":10049,"isEnd":0})"},
        {"archived", {{"pcatid", kProjectId}, {"isEnd", 1}}, false,
         R"(open 10049 "动态详情" {"contentId":9311,"function":0,"functionExt":10049,"isEnd":1})"},
        {"no closed flag", {{"pcatid", kProjectId}}, false, R"(open 10049 "动态详情" {"contentId":9311,"function":0,"functionExt":10049})"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        Session s = openList(sim::Os::Ios, Json::array({eventRow()}), c.column);
        EXPECT_EQ(s.host().topIosController()->navigationBar().rightButton() != nullptr, c.add);
        s.tapRow(0);
        EXPECT_EQ(s.opens().back(), c.detail);
        if (c.add) {
            s.back();
            s.tapBar(true);
            EXPECT_EQ(s.opens().back(), R"(open 10048 "发布动态" {"function":0,"functionExt":10048,"pcatid":9301})");
        }
    }
}

TEST(EventListIos, ReloadsOnTheChangeNotification) {
    Session s = openList(sim::Os::Ios, Json::array());
    // The list opened empty, and the new row is staged after that load, so it can appear only
    // through a second one. The notification's name is the same string as the function's,
    // companyevolve.
    s.rows(kEvent, kProjectId, Json::array({eventRow({{"evolveName", "新的动态"}})}));
    ios::NotificationCenter::defaultCenter().postNotificationName(kEvent);
    s.idle();
    EXPECT_TRUE(s.shows("新的动态"));
}

// ---- Android

TEST(EventListAndroid, TheAddButtonGoesWithAClosedCategoryRecordAndRowsOpenTheDetail) {
    Session s = openList(sim::Os::Android, Json::array({eventRow()}));
    auto* view = dynamic_cast<android::FunctionListView*>(s.host().topActivity()->columnView().get());
    auto right = view->getTitleBar()->right();
    EXPECT_TRUE(right->isShown());
    s.tapBar(true);
    EXPECT_EQ(s.opens().back(), R"(open 10048 "" {"category":9301,"contentId":0,"function":0,"functionExt":10048})");
    s.back();
    // The closed flag arrives through the counts record, and command 110 makes the open list act
    // on it. The same button object is checked before and after, so it has to be hidden in place
    // and not replaced.
    s.counts(kEvent, kProjectId, Json{{"isEnd", 1}});
    s.command(110);
    EXPECT_FALSE(right->isShown());
    s.record(kEvent, kEventId, eventRecord());
    // The cache holds a copy of the event under an older name. The detail load expected below
    // shows that opening the row asks for the record even though a cached one exists.
    s.host().cache().putRecord(kEvent, kEventId, eventRecord({{"evolveName", "旧的"}}));
    s.tapRow(0);
    EXPECT_EQ(s.opens().back(), R"(open 10049 "" {"category":0,"contentId":9311,"function":0,"functionExt":10049})");
    EXPECT_EQ(s.detailLoads(), std::vector<std::string>{"load detail companyevolve 9311"});
}

}  // namespace
