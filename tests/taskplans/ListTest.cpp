// The task plan list (10042) on both front-ends: the opening and its load, the add button and
// when it shows, the rows with their statuses, marks, dates and corner dates, row taps and
// reloads.
#include "TaskPlanSupport.h"
#include "host/android/Activity.h"
#include "host/android/ColumnView.h"
#include "host/ios/FunctionListController.h"
#include "host/ios/ImageView.h"
#include "host/ios/Label.h"
#include "host/ios/NotificationCenter.h"
#include "host/sim/Host.h"

using namespace vm;
using namespace taskplans;

namespace {

// The iOS opening parameters: the project id goes under "pcatid", and "isEnd" 0 is the value that
// brings up the add button. The Android openings pass the same id under "category" instead.
const Json kColumn{{"pcatid", kProjectId}, {"isEnd", 0}};

// Null when the top controller is not the function list, so tests assert on the result before they
// dereference it.
ui::Widget* iosCell(Session& s, int n) {
    auto* list = dynamic_cast<ios::FunctionListController*>(s.host().topIosController());
    return list ? list->cellForRow(n).get() : nullptr;
}

// Null when the top view is not the list, and also when the list has no holder for the row. The
// reuse test depends on the second case to skip rows.
android::RowHolder* androidHolder(Session& s, int n) {
    auto* view = dynamic_cast<android::FunctionListView*>(s.host().topActivity()->columnView().get());
    return view ? view->getListView()->holderForRow(n) : nullptr;
}

// A null widget fails both casts and gives "none", so a label that textIn did not find fails the
// colour comparison instead of crashing. An Android text view without a colour of its own gives
// "".
std::string colour(ui::Widget* w) {
    if (auto* l = dynamic_cast<ios::Label*>(w)) return l->textColor().hex();
    if (auto* t = dynamic_cast<android::TextView*>(w)) return t->getTextColor() ? t->getTextColor()->hex() : "";
    return "none";
}

// The widget under the root showing the text.
ui::Widget* textIn(ui::Widget& root, const std::string& text) {
    ui::Widget* found = nullptr;
    // The walk does not stop at a match, so the check on found keeps the first one. The whole text
    // must be equal: "任务1" does not match a row named "任务10".
    ui::forEachInTree(root, [&](ui::Widget& w) {
        if (!found && w.isShown() && w.showsText() && w.shownText() == text) found = &w;
    });
    return found;
}

// A mark that is in the tree but hidden counts as no mark, which is what a reused row needs.
bool showsMark(ui::Widget& root) {
    bool shown = false;
    ui::forEachInTree(root, [&](ui::Widget& w) { shown = shown || (w.isShown() && w.showsImage("milestone.png")); });
    return shown;
}

// ---- both front-ends: the rows

TEST(TaskPlanList, RowsShowTheirStatusMarkDatesAndPersonInCharge) {
    // The iOS corner shows the start (a Saturday), the Android one the submit time (yesterday).
    const std::string iosLine = "15/03/07-15/03/09|负责人：张三|2015年03月07日";
    const std::string androidLine = "15/03/07-15/03/09|负责人：张三|2015年03月04日";
    // The changes are laid over taskRow's defaults, status 1 and milestone 1. The empty object of
    // "in progress" therefore still expects the label and the mark.
    struct Case {
        const char* name;
        Json changes;
        const char* label;   // "" for none
        const char* iosColour;
        const char* androidColour;
        bool mark;
    } cases[] = {
        {"not started", {{"status", 0}}, "待进行", "#3CB5FB", "#3CB5FB", true},
        {"in progress", Json::object(), "进行中", "#5DD07C", "#92CF67", true},
        {"completed, as text, no milestone", {{"status", "2"}, {"isMilestone", 0}}, "已完成", "#999999", "#999999", false},
        {"postponed", {{"status", 3}}, "延期", "#FB5B47", "#FF5345", true},
        {"undecided", {{"status", 4}}, "待定", "#3CB5FB", "#3CB5FB", true},
        {"outside 0 to 4", {{"status", 5}}, "", "", "", true},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The label brings its own separator. Status 1 expects "拆除旧隔断|进行中|15/03/07-…", while
        // status 5 has no label and expects "拆除旧隔断|15/03/07-…" without an empty part between.
        std::string name = std::string("拆除旧隔断|") + c.label + (*c.label ? "|" : "");
      {
        Session ios = taskSession(sim::Os::Ios);
        // The rows are put on the server before the screen opens, because the opening itself
        // starts the load.
        ios.rows(kTaskPlan, kProjectId, Json::array({taskRow(c.changes)}));
        ios.open(10042, kColumn, "项目任务");
        ui::Widget* cell = iosCell(ios, 0);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(shownTexts(*cell), name + iosLine);
        // The cell's tag carries the task id, 9011, not the row number.
        EXPECT_EQ(cell->tag, kTaskId);
        EXPECT_EQ(showsMark(*cell), c.mark);
        // The name starts at the row's left edge without the mark, right of it with the mark.
        EXPECT_EQ(dynamic_cast<ios::View*>(textIn(*cell, "拆除旧隔断"))->frame().x, c.mark ? 28 : 10);
        // With status 5 there is no label whose colour could be compared.
        if (*c.label) {
            EXPECT_EQ(colour(textIn(*cell, c.label)), c.iosColour);
        }
      }

        // The Android half runs on the same changes in a session of its own, so nothing the iOS
        // half did can reach it.
        Session android = taskSession(sim::Os::Android);
        android.rows(kTaskPlan, kProjectId, Json::array({taskRow(c.changes)}));
        android.open(10042, Json{{"category", kProjectId}});
        android::RowHolder* holder = androidHolder(android, 0);
        ASSERT_NE(holder, nullptr);
        EXPECT_EQ(shownTexts(*holder->getLayout()), name + androidLine);
        EXPECT_EQ(showsMark(*holder->getLayout()), c.mark);
        if (*c.label) {
            EXPECT_EQ(colour(textIn(*holder->getLayout(), c.label)), c.androidColour);
        }
    }
}

TEST(TaskPlanList, DatesOfDifferentYearsShowTheirTwoDigitYearsStartFirst) {
    // Start and end lie on either side of the new year, so a line that took one year for both
    // dates would fail: the start gives 14/12/31 and the end 15/03/09.
    Json row = taskRow({{"projectStart", 1419994800}, {"projectEnd", kMarch9At1800}});   // 2014-12-31 11:00
    for (auto os : {sim::Os::Ios, sim::Os::Android}) {
        Session s = taskSession(os);
        s.rows(kTaskPlan, kProjectId, Json::array({row}));
        s.open(10042, os == sim::Os::Ios ? kColumn : Json{{"category", kProjectId}}, "项目任务");
        EXPECT_TRUE(s.shows("14/12/31-15/03/09"));
    }
}

// Today is the session's fixed day, 2015-03-05. 1425484800 is nine hours before the session's
// 09:00, the first second of that day. 1393981200 is exactly 365 days before it, so comparing only
// day and month would wrongly show a time.
TEST(TaskPlanList, TheIosCornerShowsTheTimeOfAStartTodayAndTheDateOfAnyOther) {
    struct Case {
        const char* name;
        long long start;
        const char* corner;
    } cases[] = {
        {"today", kToday1030, "10:30"},
        {"today at midnight", 1425484800, "00:00"},
        {"yesterday", kYesterday, "2015年03月04日"},
        {"tomorrow", kTomorrow, "2015年03月06日"},
        {"a year ago today", 1393981200, "2014年03月05日"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        Session s = taskSession(sim::Os::Ios);
        s.rows(kTaskPlan, kProjectId, Json::array({taskRow({{"projectStart", c.start}})}));
        s.open(10042, kColumn, "项目任务");
        ASSERT_NE(iosCell(s, 0), nullptr);
        EXPECT_NE(textIn(*iosCell(s, 0), c.corner), nullptr) << shownTexts(*iosCell(s, 0));
    }
}

// Only row 0 is a milestone. After the scroll its holder may serve a later row, which must then
// hide the mark that the holder showed before.
TEST(TaskPlanList, AReusedAndroidRowShowsItsOwnMark) {
    Session s = taskSession(sim::Os::Android);
    Json rows = Json::array({taskRow()});
    // Each row gets its own id, counted up from 9011, and its own name.
    for (int i = 1; i < 30; ++i) rows.push_back(taskRow({{"id", kTaskId + i}, {"isMilestone", 0}, {"projectName", "任务" + std::to_string(i)}}));
    s.rows(kTaskPlan, kProjectId, rows);
    s.open(10042, Json{{"category", kProjectId}});
    EXPECT_TRUE(showsMark(*androidHolder(s, 0)->getLayout()));
    s.scrollList(25);
    // The range reaches past the scroll target on purpose; rows that have no holder at the moment
    // are passed over.
    for (int i = 15; i < 26; ++i)
        if (auto* h = androidHolder(s, i)) {
            EXPECT_FALSE(showsMark(*h->getLayout())) << i;
        }
}

// ---- iOS

TEST(TaskPlanListIos, OpensOnTheProjectAndOffersAddOnlyWhileItIsOpen) {
    // The add button needs an "isEnd" equal to 0, as a number or as text; an absent flag offers no
    // button. The detail strings also pin that the flag is handed on in the type it came in, or
    // left out when it was absent.
    struct Case {
        const char* name;
        Json column;
        bool add;
        const char* detail;
    } cases[] = {
        {"open", kColumn, true, R"(open 10044 "任务详情" {"contentId":9011,"function":0,"functionExt":10044,"isEnd":0})"},
        {"open, as text", {{"pcatid", "9001"}, {"isEnd", "0"}}, true,
         R"(open 10044 "任务详情" {"contentId":9011,"function":0,"functionExt":10044,"isEnd":"0"})"},
        {"archived", {{"pcatid", kProjectId}, {"isEnd", 1}}, false,
         R"(open 10044 "任务详情" {"contentId":9011,"function":0,"functionExt":10044,"isEnd":1})"},
        {"no closed flag", {{"pcatid", kProjectId}}, false, R"(open 10044 "任务详情" {"contentId":9011,"function":0,"functionExt":10044})"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        Session s = taskSession(sim::Os::Ios);
        s.rows(kTaskPlan, kProjectId, Json::array({taskRow()}));
        s.open(10042, c.column, "项目任务");
        EXPECT_EQ(s.screenTitle(), "项目任务");
        // The id reads 9001 in the load whether the column gave it as a number or as text.
        EXPECT_EQ(s.listLoads(), std::vector<std::string>{"load list companyproject 9001 "});
        EXPECT_EQ(s.server().listLoads().back().filterStyle, -1);
        auto add = s.host().topIosController()->navigationBar().rightButton();
        EXPECT_EQ(add != nullptr, c.add);
        s.tapRow(0);
        EXPECT_EQ(s.opens().back(), c.detail);
        if (c.add) {
            // The row tap left the detail on top, so the test goes back first; otherwise the bar
            // tap would hit the wrong screen.
            s.back();
            s.tapBar(true);
            // The form gets "pcatid" in the column's own type: "9001" in quotes when the column
            // held text, 9001 when it held a number.
            EXPECT_EQ(s.opens().back(), std::string(R"(open 10043 "新建任务" {"function":0,"functionExt":10043,"pcatid":)") +
                                            (c.column["pcatid"].is_string() ? "\"9001\"" : "9001") + "}");
        }
    }
}

// The screen opens on an empty list and the row is added afterwards, so it can appear only through
// a second load. The notification is named after the function, the same one the iOS form posts
// when a task plan has been accepted.
TEST(TaskPlanListIos, ReloadsOnEveryChangeNotification) {
    Session s = taskSession(sim::Os::Ios);
    s.open(10042, kColumn, "项目任务");
    s.rows(kTaskPlan, kProjectId, Json::array({taskRow({{"projectName", "新的任务"}})}));
    ios::NotificationCenter::defaultCenter().postNotificationName(kTaskPlan);
    s.idle();
    EXPECT_EQ(s.listLoads().size(), 2u);
    EXPECT_TRUE(s.shows("新的任务"));
}

// ---- Android

TEST(TaskPlanListAndroid, TheAddButtonGoesForGoodWithTheFirstArchivedCategoryRecord) {
    Session s = taskSession(sim::Os::Android);
    s.open(10042, Json{{"category", kProjectId}});
    EXPECT_EQ(s.screenTitle(), "项目任务");
    EXPECT_EQ(s.listLoads(), std::vector<std::string>{"load list companyproject 9001 "});
    auto* view = dynamic_cast<android::FunctionListView*>(s.host().topActivity()->columnView().get());
    auto right = view->getTitleBar()->right();
    EXPECT_TRUE(right->isShown());
    EXPECT_TRUE(view->getTitleBar()->rightIsAdd());
    s.tapBar(true);
    // Unlike the iOS list, this one opens the form without a title and passes the project as
    // "category".
    EXPECT_EQ(s.opens().back(), R"(open 10043 "" {"category":9001,"contentId":0,"function":0,"functionExt":10043})");
    s.back();
    // The four records run on one open screen, and their order is the point. A record without
    // "isEnd" leaves the button, 1 hides it, and the 0 that follows does not bring it back.
    for (auto& [counts, shown] : std::vector<std::pair<Json, bool>>{
             {Json{{"isEnd", 0}}, true}, {Json::object(), true}, {Json{{"isEnd", 1}}, false}, {Json{{"isEnd", 0}}, false}}) {
        s.counts(kTaskPlan, kProjectId, counts);
        // The record must be in place before the command, since the button is read right after it.
        s.command(110);
        EXPECT_EQ(right->isShown(), shown) << counts.dump();
    }
}

TEST(TaskPlanListAndroid, ARowTapDropsTheCachedRecordAndOpensTheDetail) {
    Session s = taskSession(sim::Os::Android);
    s.rows(kTaskPlan, kProjectId, Json::array({taskRow()}));
    s.record(kTaskPlan, kTaskId, taskRecord());
    // The cached copy differs from the server's only in its name, so the name on the screen tells
    // which of the two the detail used.
    s.host().cache().putRecord(kTaskPlan, kTaskId, taskRecord({{"projectName", "旧的"}}));
    s.open(10042, Json{{"category", kProjectId}});
    s.tapRow(0);
    // The detail is opened with category 0, not with the project id that the list itself was
    // opened with.
    EXPECT_EQ(s.opens().back(), R"(open 10044 "" {"category":0,"contentId":9011,"function":0,"functionExt":10044})");
    EXPECT_EQ(s.detailLoads(), std::vector<std::string>{"load detail companyproject 9011"});
    EXPECT_TRUE(s.shows("拆除旧隔断"));
}

}  // namespace
