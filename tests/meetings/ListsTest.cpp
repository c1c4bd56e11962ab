// The meeting minutes lists (10028) on both front-ends: tabs and counts, the rows of each tab,
// row taps, the add button, the reloads and the Android cache and loading row.
#include "MeetingSupport.h"
#include "tests/ListSupport.h"
#include "host/android/Activity.h"
#include "host/android/ColumnView.h"
#include "host/android/Commands.h"
#include "host/android/Layouts.h"
#include "host/ios/FunctionListController.h"
#include "host/ios/ImageView.h"
#include "host/ios/Label.h"
#include "host/ios/NotificationCenter.h"
#include "host/sim/Host.h"

namespace command = vm::android::command;

using namespace vm;
using namespace vm::harness;

namespace {

// The given fields replace the defaults or add keys. An argument of {} arrives as a null Json,
// whose items() is empty, so the defaults come back unchanged. A field given as null is kept in
// the record as null rather than removed, and the row tables below use that for absent texts.
Json row(Json fields) {
    Json r{{"id", 7},          {"category", 0},         {"title", "周例会"},      {"time", kMarch7At0905},
           {"meetingstatus", 1}, {"meetingSummary", "进度"}, {"meetingDecision", "照办"}, {"username", "李四"},
           {"userId", 1002}};
    for (auto& [k, v] : fields.items()) r[k] = v;
    return r;
}

// The shown underline pictures of the iOS header, by tab.
std::vector<bool> underlines(Session& s) {
    std::vector<bool> out;
    // Hidden pictures give an entry too, in tree order, so comparing with three flags also checks
    // that there are exactly three underlines. An image view may hold no image, so that is tested
    // before the name is read.
    ui::forEachInTree(*s.first<ios::TableView>()->tableHeaderView(), [&](ui::Widget& w) {
        if (auto* iv = dynamic_cast<ios::ImageView*>(&w); iv && iv->image() && iv->image()->name == "bluestick.png")
            out.push_back(iv->isShown());
    });
    return out;
}

// Indexed by the tab number that the list loads use: 0, 1 and 2. On iOS the bracketed count is a
// label of its own and these captions can be tapped as they stand; on Android the brackets belong
// to the caption, so "()" or "(5)" has to be added.
const char* kTab[] = {"我发布的", "我收到的", "归档"};

// ---- iOS

TEST(MeetingListsIos, HeaderShowsEmptyBracketsUntilCountsArriveThenEveryTabsCount) {
    Session s = standardSession(sim::Os::Ios);
    s.open(10028);
    EXPECT_EQ(iosHeader(s), "我发布的()我收到的()归档()");
    EXPECT_EQ(labelColour(s, "我发布的"), "#33B5E5");
    EXPECT_EQ(labelColour(s, "我收到的"), "#969696");
    EXPECT_EQ(underlines(s), (std::vector<bool>{true, false, false}));
    // The counts come with the load of tab 2, so they show only after that tab is tapped.
    // setTotal, getTotal and endTotal belong to tabs 0, 1 and 2, and a null total is shown as 0.
    s.counts(kMeeting, 2, Json{{"setTotal", 3}, {"getTotal", nullptr}, {"endTotal", 12}});
    s.tap("归档");
    EXPECT_EQ(iosHeader(s), "我发布的(3)我收到的(0)归档(12)");
    EXPECT_EQ(labelColour(s, "12"), "#33B5E5");
    EXPECT_EQ(labelColour(s, "3"), "#969696");
    EXPECT_EQ(underlines(s), (std::vector<bool>{false, false, true}));
    // A total missing from the next load does not keep its old value: the 12 of the archive tab
    // turns into 0.
    s.counts(kMeeting, 1, Json{{"setTotal", 4}});
    s.tap("我收到的");
    EXPECT_EQ(iosHeader(s), "我发布的(4)我收到的(0)归档(0)");
}

TEST(MeetingListsIos, EveryTabTapReloadsAndTheChangeNotificationReloadsTheSelectedTab) {
    Session s = standardSession(sim::Os::Ios);
    s.open(10028);
    s.tap("我收到的");
    // On iOS a tap on the tab already selected loads it again; the Android screen does not do
    // this.
    s.tap("我收到的");
    s.tap("归档");
    // The notification has the same name as the list's func. It is posted while tab 2 is selected,
    // so the expected loads are 0 from opening, 1 twice, 2 from the tap and 2 again from here.
    ios::NotificationCenter::defaultCenter().postNotificationName(kMeeting);
    s.idle();
    EXPECT_EQ(s.listLoads(), (std::vector<std::string>{"load list companymeeting 0 ", "load list companymeeting 1 ",
                                                       "load list companymeeting 1 ", "load list companymeeting 2 ",
                                                       "load list companymeeting 2 "}));
}

TEST(MeetingListsIos, RowsOfEachTab) {
    // The state cases fix how values are read: 0.0 counts as the number 0, while the text "1"
    // matches neither state and the row loses its state label. An empty or null summary gives way
    // to the decision, and if both are null that text is gone. A null time removes both the date
    // and the time.
    struct Case {
        const char* name;
        int tab;
        Json fields;
        const char* texts;
        const char* stateColour;
    } cases[] = {
        {"published", 0, {}, "周例会|已发布|进度|03月07日|09:05", "#999999"},
        {"draft without a summary", 0, {{"meetingstatus", 0}, {"meetingSummary", ""}}, "周例会|未发布|照办|03月07日|09:05", "#FB5B47"},
        {"neither summary nor decision", 0, {{"meetingSummary", nullptr}, {"meetingDecision", nullptr}}, "周例会|已发布|03月07日|09:05", nullptr},
        {"a state outside the two", 0, {{"meetingstatus", "1"}, {"time", nullptr}}, "周例会|进度", nullptr},
        {"a state as a number with no fraction", 0, {{"meetingstatus", 0.0}, {"meetingSummary", ""}}, "周例会|未发布|照办|03月07日|09:05", "#FB5B47"},
        {"received", 1, {{"category", 1}}, "周例会|李四|03月07日|09:05", nullptr},
        {"archived", 2, {{"category", 2}, {"username", nullptr}}, "周例会|03月07日|09:05", nullptr},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh session for each case, so no rows, counts or selected tab carry over from the
        // one before.
        Session s = standardSession(sim::Os::Ios);
        // The rows have to be in place before the screen opens, since opening loads tab 0 at once.
        s.rows(kMeeting, c.tab, Json::array({row(c.fields)}));
        s.open(10028);
        if (c.tab != 0) s.tap(kTab[c.tab]);
        ios::View* cell = iosCell(s, 0);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(shownTexts(*cell), c.texts);
        EXPECT_EQ(cell->tag, 7);
        if (c.stateColour) {
            // Fields may be null (the plain case), and value() throws on anything but an object,
            // hence the is_object() test. The case whose state is a text has no colour to check,
            // so its state is never converted to a number here.
            EXPECT_EQ(labelColour(s, (c.fields.is_object() && c.fields.value("meetingstatus", 1) == 0) ? "未发布" : "已发布"), c.stateColour);
        }
        // Rows of tabs 1 and 2 load the writer's portrait into a round view that starts empty.
        if (c.tab != 0) {
            ios::ImageView* portrait = nullptr;
            // Later matches overwrite earlier ones, so this ends with the last image view shown in
            // the cell.
            ui::forEachInTree(*cell, [&](ui::Widget& w) {
                if (auto* iv = dynamic_cast<ios::ImageView*>(&w); iv && iv->isShown()) portrait = iv;
            });
            ASSERT_NE(portrait, nullptr);
            EXPECT_EQ(portrait->image(), nullptr);
            EXPECT_NE(portrait->imageURL().find("uid=1002"), std::string::npos);
        }
    }
}

TEST(MeetingListsIos, ARowTapOpensTheDetailWithTheSelectedTabAndTheAddButtonTheForm) {
    Session s = standardSession(sim::Os::Ios);
    // The row says category 0 but is served on tab 1. The pcatid of 1 in the opened detail can
    // therefore come only from the selected tab.
    s.rows(kMeeting, 1, Json::array({row({{"id", 42}, {"category", 0}})}));
    s.open(10028);
    EXPECT_DOUBLE_EQ(dynamic_cast<ios::FunctionListController*>(s.host().topIosController())->commonListHeightForRow(0), 60);
    s.tap("我收到的");
    s.tapRow(0);
    EXPECT_EQ(s.opens().back(),
              R"(open 10030 "会议纪要详情" {"contentId":42,"function":0,"functionExt":10030,"pcatid":1})");
    s.back();
    s.tapBar(true);
    // A new form has no record, so the iOS column leaves contentId out; Android sends it as 0.
    EXPECT_EQ(s.opens().back(), R"(open 10029 "新建会议纪要" {"function":0,"functionExt":10029})");
}

// ---- Android

TEST(MeetingListsAndroid, CaptionsCarryTheCountsOfTheLastLoad) {
    Session s = standardSession(sim::Os::Android);
    s.open(10028);
    EXPECT_TRUE(s.shows("会议纪要"));
    for (const char* caption : {"我发布的()", "我收到的()", "归档()"}) EXPECT_TRUE(s.shows(caption)) << caption;
    EXPECT_EQ(labelColour(s, "我发布的()"), "#45BDE4");
    EXPECT_EQ(labelColour(s, "归档()"), "#666666");
    // The screen is already open with empty brackets, so the new counts need a reload, which the
    // refresh command brings. A total of 0 is shown as "(0)", unlike counts that have not arrived.
    s.counts(kMeeting, 0, Json{{"setTotal", 3}, {"getTotal", 0}, {"endTotal", 12}});
    s.command(command::kRefresh);
    for (const char* caption : {"我发布的(3)", "我收到的(0)", "归档(12)"}) EXPECT_TRUE(s.shows(caption)) << caption;
}

TEST(MeetingListsAndroid, OpeningDropsTab0sCachedRowsAndEachTabChangeTheChosenTabs) {
    Session s = standardSession(sim::Os::Android);
    auto& cache = s.host().cache();
    // Each tab starts with a stale row under an old title, so a title on the screen tells whether
    // a row came from the cache or from the load.
    for (long long tab : {0, 1, 2}) cache.putRows(kMeeting, tab, Json::array({row({{"title", "旧的"}})}), false);
    s.rows(kMeeting, 0, Json::array({row({{"title", "新的"}})}));
    s.rows(kMeeting, 2, Json::array({row({{"category", 2}, {"title", "新归档"}})}));
    s.open(10028);
    EXPECT_TRUE(s.shows("新的"));
    // Only the tab being loaded loses its cache. Tab 1 is never selected here, so its stale rows
    // must outlast both the opening and the change to tab 2.
    EXPECT_TRUE(cache.hasRows(kMeeting, 1));
    s.tap("归档()");
    EXPECT_TRUE(s.shows("新归档"));
    EXPECT_TRUE(cache.hasRows(kMeeting, 1));
}

TEST(MeetingListsAndroid, TheLoadingRowShowsWhileATabWithACountReloads) {
    Session s = standardSession(sim::Os::Android);
    // The same totals are served for each tab, so the captions stay the same after every load and
    // can be tapped by their full text.
    for (long long tab : {0, 1, 2}) s.counts(kMeeting, tab, Json{{"setTotal", 3}, {"getTotal", 5}, {"endTotal", 0}});
    s.open(10028);
    EXPECT_FALSE(s.shows(" 加载数据..."));
    s.tap("我收到的(5)");  // no rows come: the loading row stays
    EXPECT_TRUE(s.shows(" 加载数据..."));
    s.tap("我收到的(5)");  // the selected tab: the loading row goes, nothing reloads
    EXPECT_FALSE(s.shows(" 加载数据..."));
    // The archive tab does reload, as the loads below show, but with a count of 0 there are no
    // rows to wait for and the loading row stays away.
    s.tap("归档(0)");
    EXPECT_FALSE(s.shows(" 加载数据..."));
    s.rows(kMeeting, 0, Json::array({row({})}));
    s.tap("我发布的(3)");  // a row is bound: the loading row goes
    EXPECT_FALSE(s.shows(" 加载数据..."));
    // The member picker's result loads nothing here. Of the two commands only the refresh does,
    // which gives the second of the two closing loads of tab 0.
    s.command(command::kMemberPickerResult);
    s.command(command::kRefresh);
    EXPECT_FALSE(s.shows(" 加载数据..."));
    EXPECT_EQ(s.listLoads(), (std::vector<std::string>{"load list companymeeting 0 ", "load list companymeeting 1 ",
                                                       "load list companymeeting 2 ", "load list companymeeting 0 ",
                                                       "load list companymeeting 0 "}));
}

TEST(MeetingListsAndroid, RowsOfEachTab) {
    // Unlike iOS, any state other than 0 is shown as published here, so 3 gives the same text and
    // colour as 1. The date and the time are one text, joined by a space.
    struct Case {
        const char* name;
        int tab;
        Json fields;
        const char* texts;
        const char* stateColour;
    } cases[] = {
        {"published", 0, {}, "周例会|已发布|进度|03月07日 09:05", "#FF4040"},
        {"draft without a summary", 0, {{"meetingstatus", 0}, {"meetingSummary", ""}}, "周例会|未发布|照办|03月07日 09:05", "#FE6C01"},
        {"a state outside the two", 0, {{"meetingstatus", 3}}, "周例会|已发布|进度|03月07日 09:05", "#FF4040"},
        {"received", 1, {{"category", 1}}, "周例会|李四|03月07日 09:05", nullptr},
        {"archived", 2, {{"category", 2}}, "周例会|李四|03月07日 09:05", nullptr},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        Session s = standardSession(sim::Os::Android);
        s.rows(kMeeting, c.tab, Json::array({row(c.fields)}));
        s.open(10028);
        // No counts are arranged, so the captions keep their empty brackets.
        if (c.tab != 0) s.tap(std::string(kTab[c.tab]) + "()");
        android::View* r = androidRow(s, 0);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(shownTexts(*r), c.texts);
        if (c.stateColour) {
            EXPECT_EQ(labelColour(s, (c.fields.is_object() && c.fields.value("meetingstatus", 1) == 0) ? "未发布" : "已发布"), c.stateColour);
        }
        auto* title = dynamic_cast<android::TextView*>(s.find("周例会"));
        ASSERT_NE(title, nullptr);
        EXPECT_TRUE(title->isSingleLine());
        EXPECT_EQ(title->getEllipsize(), android::TruncateAt::End);
        if (c.tab != 0) {
            android::ImageView* portrait = nullptr;
            ui::forEachInTree(*r, [&](ui::Widget& w) {
                if (auto* iv = dynamic_cast<android::ImageView*>(&w); iv && iv->isShown()) portrait = iv;
            });
            ASSERT_NE(portrait, nullptr);
            // The placeholder is the view's background, so it is there whether or not the portrait
            // at the URL arrives. The uid in the URL is the row's userId, not its id 7.
            EXPECT_EQ(portrait->background()->name(), "manHead.png");
            EXPECT_NE(portrait->imageUrl().find("uid=1002"), std::string::npos);
        }
    }
}

// The detail opens with the tapped row's own category, not the one of the row bound last.
TEST(MeetingListsAndroid, ARowTapDropsTheCachedDetailAndOpensItWithThatRowsCategory) {
    Session s = standardSession(sim::Os::Android);
    // The tapped row comes first and has category 1, while the row bound after it has category 0.
    // A category remembered from the last bound row would show up as 0 in the opened detail.
    s.rows(kMeeting, 1, Json::array({row({{"id", 42}, {"category", 1}}), row({{"id", 43}, {"category", 0}})}));
    s.open(10028);
    s.tap("我收到的()");
    s.host().cache().putRecord(kMeeting, 42, Json{{"itemid", 42}});
    // The opening of the list itself is cleared away, so that front() below is the opening caused
    // by the row tap.
    s.clearEvents();
    s.tapRow(0);
    EXPECT_FALSE(s.host().cache().record(kMeeting, 42).has_value());
    EXPECT_EQ(s.opens().front(), R"(open 10030 "" {"category":1,"contentId":42,"function":0,"functionExt":10030})");
    s.back();
    s.tapBar(true);
    EXPECT_EQ(s.opens().back(), R"(open 10029 "" {"category":0,"contentId":0,"function":0,"functionExt":10029})");
}

}  // namespace
