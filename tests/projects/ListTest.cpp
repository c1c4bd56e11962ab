// The project list (10034) on both front-ends: tabs and counts, the rows of each tab, row
// taps, the add button and the reloads.
#include "ProjectSupport.h"
#include "host/android/Activity.h"
#include "host/android/ColumnView.h"
#include "host/android/Commands.h"
#include "host/ios/FunctionListController.h"
#include "host/ios/ImageView.h"
#include "host/ios/Label.h"
#include "host/ios/NotificationCenter.h"
#include "host/sim/Host.h"

namespace command = vm::android::command;

using namespace vm;
using namespace projects;

namespace {

// An override with null keeps the key and sets its value to null, which is how the cases below
// describe a row without a note, a time or a start. The default note time lies five minutes after
// kNow, still on the same day.
Json row(const Json& changes = Json::object()) {
    Json r{{"id", 8801},          {"eventName", "新办公楼装修"}, {"schedule", 45},          {"eventStart", kMarch7At0905},
           {"eventEnd", kMarch9At1800}, {"eventAddress", "世纪大道"}, {"newContent", "旧隔断已拆除"}, {"newTime", kNow + 300}};
    for (auto& [k, v] : changes.items()) r[k] = v;
    return r;
}

// Gives null when the top screen is not the list, so a test can stop at an assertion instead of
// following a bad pointer.
ui::Widget* iosCell(Session& s, int n) {
    auto* list = dynamic_cast<ios::FunctionListController*>(s.host().topIosController());
    return list ? list->cellForRow(n).get() : nullptr;
}

// Each step may come back null: another view on the screen, or no holder for that row. Either way
// the caller gets null.
ui::Widget* androidRow(Session& s, int n) {
    auto* view = dynamic_cast<android::FunctionListView*>(s.host().topActivity()->columnView().get());
    auto* holder = view ? view->getListView()->holderForRow(n) : nullptr;
    return holder ? holder->getLayout().get() : nullptr;
}

// Serves both front-ends by trying the iOS label first and then the Android text view. An Android
// text without a colour of its own gives "", while "none" means that no such text widget was
// found.
std::string colour(Session& s, const std::string& text) {
    auto* w = s.find(text);
    if (auto* l = dynamic_cast<ios::Label*>(w)) return l->textColor().hex();
    if (auto* t = dynamic_cast<android::TextView*>(w)) return t->getTextColor() ? t->getTextColor()->hex() : "";
    return "none";
}

// Whether the underline under a caption shows.
bool underlined(Session& s, const std::string& caption) {
    // The underline is a sibling of the caption, and the first image among the siblings decides.
    // It must be both visible and carry the blue stick picture.
    for (auto& child : s.get(caption).parent()->children())
        if (auto* iv = dynamic_cast<ios::ImageView*>(child.get())) return iv->isShown() && iv->image()->name == "bluestick.png";
    return false;
}

// ---- iOS

TEST(ProjectListIos, TabsLoadTheirRowsAndEveryTapReloads) {
    Session s = projectSession(sim::Os::Ios);
    s.open(10034);
    EXPECT_EQ(colour(s, "我的项目"), "#33B5E5");
    EXPECT_EQ(colour(s, "归档"), "#969696");
    EXPECT_TRUE(underlined(s, "我的项目"));
    EXPECT_FALSE(underlined(s, "归档"));
    // The second tap hits the tab that is already selected and must load again all the same.
    s.tap("归档");
    s.tap("归档");
    EXPECT_EQ(colour(s, "归档"), "#33B5E5");
    EXPECT_TRUE(underlined(s, "归档"));
    EXPECT_FALSE(underlined(s, "我的项目"));
    // The change notification reloads the selected tab, also beneath another screen.
    s.tapBar(true);
    EXPECT_EQ(s.opens().back(), R"(open 10035 "新建项目" {"function":0,"functionExt":10035})");
    ios::NotificationCenter::defaultCenter().postNotificationName(kProject);
    s.idle();
    // Four loads in order: the opening for tab 0, one for each of the two taps on tab 1, and one
    // for the notification, which keeps to tab 1.
    EXPECT_EQ(s.listLoads(), (std::vector<std::string>{"load list companyevent 0 ", "load list companyevent 1 ",
                                                       "load list companyevent 1 ", "load list companyevent 1 "}));
    EXPECT_EQ(s.server().listLoads().front().filterStyle, -1);
}

TEST(ProjectListIos, RowsOfEachTab) {
    // A note of the current day shows its hour, 09:05, and an older one its date. A null start
    // counts as time zero and reads 70/01/01, but a null note time just drops its label. Archived
    // rows lose the percentage and the note, and are 70 high instead of 90.
    struct Case {
        const char* name;
        int tab;
        Json changes;
        const char* texts;
        double height;
    } cases[] = {
        {"open, a note of today", 0, Json::object(), "新办公楼装修|已完成|45%|15/03/07-15/03/09|世纪大道|旧隔断已拆除|09:05", 90},
        {"open, a note of another day", 0, {{"newTime", kMarch4At1430}}, "新办公楼装修|已完成|45%|15/03/07-15/03/09|世纪大道|旧隔断已拆除|03月04日", 90},
        {"open, no note", 0, {{"newContent", nullptr}, {"newTime", nullptr}}, "新办公楼装修|已完成|45%|15/03/07-15/03/09|世纪大道", 90},
        {"open, no start", 0, {{"eventStart", nullptr}, {"newTime", nullptr}}, "新办公楼装修|已完成|45%|70/01/01-15/03/09|世纪大道|旧隔断已拆除", 90},
        {"archived", 1, Json::object(), "新办公楼装修|完成|15/03/07-15/03/09|世纪大道", 70},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        Session s = projectSession(sim::Os::Ios);
        // Rows are stored for one tab only and before the open, because tab 0 loads at once; the
        // archived rows need the tap that follows.
        s.rows(kProject, c.tab, Json::array({row(c.changes)}));
        s.open(10034);
        if (c.tab == 1) s.tap("归档");
        ui::Widget* cell = iosCell(s, 0);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(shownTexts(*cell), c.texts);
        EXPECT_EQ(dynamic_cast<ios::View*>(cell)->frame().height, c.height);
        // The cell carries the project's id as its tag.
        EXPECT_EQ(cell->tag, 8801);
    }
}

// The selected tab is passed on as pcatid, here 1. The Android list passes its opening category
// instead.
TEST(ProjectListIos, ARowOpensTheHubWithTheSelectedTab) {
    Session s = projectSession(sim::Os::Ios);
    s.rows(kProject, 1, Json::array({row()}));
    s.open(10034);
    s.tap("归档");
    s.tapRow(0);
    EXPECT_EQ(s.opens().back(), R"(open 10036 "项目详情" {"contentId":8801,"function":0,"functionExt":10036,"pcatid":1})");
}

// ---- Android

TEST(ProjectListAndroid, CaptionsTakeTheCountsOfEveryLoad) {
    Session s = projectSession(sim::Os::Android);
    s.open(10034);
    // No category record yet: the captions carry no counts.
    EXPECT_TRUE(s.shows("我的项目"));
    EXPECT_TRUE(s.shows("归档"));
    EXPECT_TRUE(s.shows("项目管理"));
    // Stored after the first load, so the counts can only arrive with the next one, which the tap
    // starts. That single load of tab 1 must update both captions.
    s.counts(kProject, 1, Json{{"getTotal", 3}, {"endTotal", 0}});
    s.tap("归档");
    EXPECT_TRUE(s.shows("我的项目(3)"));
    // A count of zero is written out and not left off.
    EXPECT_TRUE(s.shows("归档(0)"));
    EXPECT_EQ(colour(s, "归档(0)"), "#45BDE4");
    EXPECT_EQ(colour(s, "我的项目(3)"), "#666666");
    // The captions now contain their counts, so lookups and taps need the full text.
    s.tap("归档(0)");
    s.command(command::kRefresh);
    // The opening, both taps and the refresh command each load once, and the refresh stays on the
    // selected tab.
    EXPECT_EQ(s.listLoads(), (std::vector<std::string>{"load list companyevent 0 ", "load list companyevent 1 ",
                                                       "load list companyevent 1 ", "load list companyevent 1 "}));
    s.tapBar(true);
    EXPECT_EQ(s.opens().back(), R"(open 10035 "" {"category":0,"contentId":0,"function":0,"functionExt":10035})");
}

TEST(ProjectListAndroid, RowsOfEachTab) {
    // The date prefix and the note are independent: without a time only the note remains, without
    // a note the prefix stands alone with its colon, and without both the line is hidden. The date
    // is written in full even for the current day, unlike on iOS.
    struct Case {
        const char* name;
        int tab;
        Json changes;
        const char* texts;
    } cases[] = {
        {"open, a note", 0, Json::object(), "新办公楼装修|已完成45%|[15/03/07 — 15/03/09]| 世纪大道|2015年03月05日: 旧隔断已拆除"},
        {"open, a note without time", 0, {{"newTime", nullptr}}, "新办公楼装修|已完成45%|[15/03/07 — 15/03/09]| 世纪大道|旧隔断已拆除"},
        {"open, a time without note", 0, {{"newContent", nullptr}}, "新办公楼装修|已完成45%|[15/03/07 — 15/03/09]| 世纪大道|2015年03月05日: "},
        {"open, neither", 0, {{"newContent", nullptr}, {"newTime", nullptr}}, "新办公楼装修|已完成45%|[15/03/07 — 15/03/09]| 世纪大道"},
        {"archived", 1, Json::object(), "新办公楼装修|完成|[15/03/07 — 15/03/09]| 世纪大道"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        Session s = projectSession(sim::Os::Android);
        s.rows(kProject, c.tab, Json::array({row(c.changes)}));
        s.open(10034);
        if (c.tab == 1) s.tap("归档");
        ui::Widget* r = androidRow(s, 0);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(shownTexts(*r), c.texts);
    }
}

TEST(ProjectListAndroid, ARowOpensTheHubWithTheOpeningCategoryAndNoCachedRecord) {
    Session s = projectSession(sim::Os::Android);
    s.rows(kProject, 1, Json::array({row()}));
    s.record(kProject, 8801, projectRecord());
    // The cached copy has another name, so the texts reveal which record the hub shows. Opening
    // from the list must still load from the server and show that name.
    s.host().cache().putRecord(kProject, 8801, projectRecord({{"eventName", "旧的"}}));
    s.open(10034);
    s.tap("归档");
    s.tapRow(0);
    // The category stays 0 although the row was tapped in tab 1: it is the one the list was opened
    // with.
    EXPECT_EQ(s.opens().back(), R"(open 10036 "" {"category":0,"contentId":8801,"function":0,"functionExt":10036})");
    EXPECT_EQ(s.detailLoads(), (std::vector<std::string>{"load detail companyevent 8801"}));
    EXPECT_TRUE(s.shows("新办公楼装修"));
}

}  // namespace
