// The business trip request lists (10031) on both front-ends: tabs and counts, the rows of each
// tab, a row tap and its title, the add button and the reloads.
#include "TripSupport.h"
#include "common/approval/ApprovalRecord.h"
#include "host/ios/NotificationCenter.h"
#include "host/ios/TableView.h"

using namespace vm;
using namespace vm::harness;

namespace {

// Drives the trip list 10031 through simulated sessions and checks what it shows, loads and opens.
// A test files rows or counts on the scripted server, opens the list, taps or sends commands, then
// reads back texts, colours and the recorded events. row() supplies a complete record, so a case
// names only the fields it is about; listOn() builds a one-row list from it. Data must be filed
// before the opening, tap or reload that is to fetch it, and the two front-ends differ in
// captions, layouts and reload rules, so expectations are written per system.
Json row(const Json& fields) {
    Json r{{"id", 7},           {"category", 1},           {"starting", "北京"},   {"destination", "上海"},
           {"reason", "项目验收"}, {"businessstatus", 1},      {"proposerID", 1002}, {"proposerName", "李四"},
           {"personType", "1"},  {"submitTime", kMarch4At1430}};
    // A given key replaces the default or is added beside it, keeping its JSON type: "2" stays a
    // text and 2 a number, which the cases use to cover both.
    for (auto& [k, v] : fields.items()) r[k] = v;
    return r;
}

// Opens the list on the tab, its one row given.
Session listOn(sim::Os os, int tab, const Json& fields) {
    Session s = standardSession(os);
    // Filed before open(), because opening already loads tab 0.
    s.rows(kTrip, tab, Json::array({row(fields)}));
    s.open(10031);
    const char* captions[] = {"我发起的", "我收到的", "归档"};
    // Tab 0 is selected on opening and needs no tap. Android writes caption and count as one text,
    // and no counts are filed here, so the brackets are empty: "归档()". On iOS the brackets are
    // texts of their own, so the bare caption is tapped.
    if (tab != 0) s.tap(os == sim::Os::Ios ? captions[tab] : std::string(captions[tab]) + "()");
    return s;
}

TEST(TripLists, EachTabShowsItsLayoutWhateverTheRowHolds) {
    struct Case {
        const char* name;
        sim::Os os;
        int tab;
        Json fields;
        // The row's texts in layout order, joined by bars: iOS gives day and time as two texts,
        // Android as one.
        const char* texts;
        const char* statusColour;   // of the status text; null: none shown
        // Expected only on the received tab with personType 2; an archived row of the same
        // personType goes without the mark.
        bool copyToMark;
        // Null skips the image check; it does not assert that the row has no picture.
        const char* placeholder;
    } cases[] = {
        {"sent", sim::Os::Ios, 0, {{"businessstatus", "2"}}, "北京 - 上海|审批中|项目验收|03月04日|14:30", "#83CE6E", false, nullptr},
        {"sent", sim::Os::Android, 0, {{"businessstatus", 2}}, "北京-上海|审批中|项目验收|03月04日 14:30", "#5FD137", false, nullptr},
        {"sent, status outside 0-5", sim::Os::Ios, 0, {{"businessstatus", 6}}, "北京 - 上海|项目验收|03月04日|14:30", nullptr, false, nullptr},
        {"sent, route as given", sim::Os::Android, 0, {{"starting", " 北京 "}, {"destination", ""}}, " 北京 -|待审批|项目验收|03月04日 14:30", "#3FC638", false, nullptr},
        {"received, copy-to person", sim::Os::Ios, 1, {{"personType", "2"}, {"businessstatus", 4}}, "李四|北京 - 上海|03月04日|14:30", nullptr, true, "head.png"},
        {"received, approver", sim::Os::Ios, 1, {{"personType", 1}}, "李四|北京 - 上海|03月04日|14:30", nullptr, false, "head.png"},
        {"received, copy-to person", sim::Os::Android, 1, {{"personType", "2"}}, "李四|北京-上海|03月04日 14:30", nullptr, true, "manHead.png"},
        {"received, approver", sim::Os::Android, 1, {{"personType", "1"}}, "李四|北京-上海|03月04日 14:30", nullptr, false, "manHead.png"},
        {"archived, approved, role 0", sim::Os::Ios, 2, {{"businessstatus", 3}, {"personType", "0"}}, "李四|北京 - 上海|03月04日|14:30|已通过", "#B5B5B5", false, "manHead.png"},
        {"archived, approved, role 0", sim::Os::Android, 2, {{"businessstatus", 3}, {"personType", "0"}}, "李四|已通过|北京-上海|03月04日 14:30", "#666666", false, "manHead.png"},
        {"archived, approved, copy-to", sim::Os::Ios, 2, {{"businessstatus", 3}, {"personType", "2"}}, "李四|北京 - 上海|03月04日|14:30", nullptr, false, "manHead.png"},
        {"archived, approved, copy-to", sim::Os::Android, 2, {{"businessstatus", 3}, {"personType", "2"}}, "李四|已通过|北京-上海|03月04日 14:30", "#666666", false, "manHead.png"},
        {"archived, waiting", sim::Os::Ios, 2, {{"businessstatus", 1}}, "李四|北京 - 上海|03月04日|14:30", nullptr, false, "manHead.png"},
        {"archived, waiting", sim::Os::Android, 2, {{"businessstatus", 1}}, "李四|待审批|北京-上海|03月04日 14:30", "#3FC638", false, "manHead.png"},
        {"archived, not approved", sim::Os::Ios, 2, {{"businessstatus", "4"}, {"personType", 1}}, "李四|北京 - 上海|03月04日|14:30|未通过", "#E13C3C", false, "manHead.png"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(std::string(sim::osName(c.os)) + " " + c.name);
        Session s = listOn(c.os, c.tab, c.fields);
        ui::Widget* r = s.listRow(0);
        // The row is dereferenced below, so a missing one has to end the test here.
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(shownTexts(*r), c.texts);
        EXPECT_EQ(showsImage(*r, "at.png"), c.copyToMark);
        if (c.placeholder) { EXPECT_TRUE(showsImage(*r, c.placeholder)); }
        // Taken from the merged row, not from c.fields: a case that leaves the status out still
        // has the default 1, whose label must then be looked for or ruled out.
        std::string status = common::approval::statusLabel(row(c.fields)["businessstatus"]);
        if (c.statusColour) {
            EXPECT_EQ(s.textColour(status), c.statusColour);
        } else if (!status.empty()) {
            // Rules out a label that exists for the status but that this layout must leave out,
            // such as the one for 4 on the iOS received tab.
            EXPECT_EQ(s.textColour(status), "none");
        }
    }
}

TEST(TripLists, AReusedRowShowsNothingOfTheRowBefore) {
  {
    // Status 3 puts a label in the row first; the next record has status 1, for which the iOS
    // archive shows none, so a label left over would appear in the texts.
    Session s = listOn(sim::Os::Ios, 2, {{"businessstatus", 3}, {"personType", "1"}});
    EXPECT_TRUE(s.shows("已通过"));
    s.rows(kTrip, 2, Json::array({row({{"businessstatus", 1}, {"proposerName", "王五"}})}));
    ios::NotificationCenter::defaultCenter().postNotificationName(kTrip);
    // A posted notification is followed by idle() before anything is read, here and in the header
    // test; taps and commands are not.
    s.idle();
    EXPECT_EQ(shownTexts(*s.listRow(0)), "王五|北京 - 上海|03月04日|14:30");
  }
    for (sim::Os os : {sim::Os::Ios, sim::Os::Android}) {
        Session r = listOn(os, 1, {{"personType", "2"}});
        EXPECT_TRUE(showsImage(*r.listRow(0), "at.png"));
        r.rows(kTrip, 1, Json::array({row({{"personType", "1"}})}));
        // Tapping the selected tab reloads it on iOS but not on Android, where command 110 does
        // it.
        if (os == sim::Os::Ios) r.tap("我收到的");
        else r.command(110);
        EXPECT_FALSE(showsImage(*r.listRow(0), "at.png"));
    }
}

// ---- iOS

TEST(TripListsIos, TheHeaderShowsEmptyBracketsUntilCountsArriveAndEveryTabTapReloads) {
    Session s = standardSession(sim::Os::Ios);
    s.open(10031);
    EXPECT_EQ(shownTexts(*s.first<ios::TableView>()->tableHeaderView()), "我发起的|(|)|我收到的|(|)|归档|(|)");
    EXPECT_EQ(s.textColour("我发起的"), "#33B5E5");
    EXPECT_EQ(s.textColour("归档"), "#666666");
    // Filed under tab 1 only, so the numbers arrive with the first tap there. A null and the text
    // "0" must both come out as 0.
    s.counts(kTrip, 1, Json{{"setTotal", 3}, {"getTotal", nullptr}, {"endTotal", "0"}});
    s.tap("我收到的");
    s.tap("我收到的");
    EXPECT_EQ(shownTexts(*s.first<ios::TableView>()->tableHeaderView()), "我发起的|(|3|)|我收到的|(|0|)|归档|(|0|)");
    EXPECT_EQ(s.textColour("我收到的"), "#33B5E5");
    s.tap("归档");
    // A change notification reloads the tab selected then.
    ios::NotificationCenter::defaultCenter().postNotificationName(kTrip);
    s.idle();
    // One load from opening, two from the two taps on the same tab, one from the archive tap and
    // one from the notification.
    EXPECT_EQ(s.listLoads(), (std::vector<std::string>{"load list companybusiness 0 ", "load list companybusiness 1 ",
                                                       "load list companybusiness 1 ", "load list companybusiness 2 ",
                                                       "load list companybusiness 2 "}));
}

// Proposer 1001, as number or text, counts as the user's own request: status 3 gives one title, 0
// and 5 the form's. For proposer 1002 the title carries the proposer's name, even at status 5.
TEST(TripListsIos, ARowTapOpensTheDetailWithTheRowsOwnCategoryAndATitleByOwnerAndStatus) {
    struct Case {
        Json fields;
        const char* title;
    } cases[] = {
        {{{"proposerID", 1001}, {"businessstatus", "5"}}, "出差申请单"},
        {{{"proposerID", "1001"}, {"businessstatus", 0}}, "出差申请单"},
        {{{"proposerID", 1001}, {"businessstatus", 3}}, "我的出差审批"},
        {{{"proposerID", 1002}, {"businessstatus", 5}}, "李四的出差申请"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.title);
        Session s = standardSession(sim::Os::Ios);
        Json tapped = row(c.fields);
        // The row lies on tab 1 but says category 2, so the 2 expected below can come only from
        // the row itself. The second row, with another id and category, would expose a mix-up of
        // rows.
        tapped["id"] = 42;
        tapped["category"] = 2;
        s.rows(kTrip, 1, Json::array({tapped, row({{"id", 43}, {"category", 1}})}));
        s.open(10031);
        s.tap("我收到的");
        // Drops the opening of the list itself, so that opens() holds just what the row tap
        // causes.
        s.clearEvents();
        s.tapRow(0);
        ASSERT_EQ(s.opens().size(), 1u);
        EXPECT_EQ(s.opens().front(), std::string("open 10032 \"") + c.title +
                                         R"(" {"category":2,"contentId":42,"function":0,"functionExt":10032,"pcatid":1})");
    }
}

TEST(TripListsIos, TheAddButtonOpensTheNewForm) {
    Session s = standardSession(sim::Os::Ios);
    s.open(10031);
    // True is the right-hand side of the bar.
    s.tapBar(true);
    EXPECT_EQ(s.opens().back(), R"(open 10033 "出差申请单" {"function":0,"functionExt":10033})");
}

// ---- Android

TEST(TripListsAndroid, OpeningTitlesTheListAndDropsTheCachedRowsOfTabsOneAndTwo) {
    Session s = standardSession(sim::Os::Android);
    // Put straight into the cache, with no rows filed on the server, so the checks below see what
    // opening kept or dropped.
    for (long long tab : {0, 1, 2}) s.host().cache().putRows(kTrip, tab, Json::array({row({})}), false);
    s.open(10031);
    EXPECT_TRUE(s.shows("出差审批"));
    EXPECT_TRUE(s.shows("我发起的()"));
    EXPECT_TRUE(s.host().cache().hasRows(kTrip, 0));
    EXPECT_FALSE(s.host().cache().hasRows(kTrip, 1));
    EXPECT_FALSE(s.host().cache().hasRows(kTrip, 2));
}

TEST(TripListsAndroid, TheLoadingRowShowsOnlyWhileATabWithACountReloads) {
    Session s = standardSession(sim::Os::Android);
    for (long long tab : {0, 1, 2}) s.counts(kTrip, tab, Json{{"setTotal", 3}, {"getTotal", 5}, {"endTotal", 0}});
    s.open(10031);
    EXPECT_FALSE(s.shows(" 加载数据..."));
    EXPECT_EQ(s.textColour("我发起的(3)"), "#45BDE4");
    s.tap("我收到的(5)");   // no rows come: the loading row stays
    EXPECT_TRUE(s.shows(" 加载数据..."));
    s.tap("我收到的(5)");   // the selected tab: the loading row goes, nothing reloads
    EXPECT_FALSE(s.shows(" 加载数据..."));
    // This tab's count is 0: it loads, as the list of loads below shows, yet without a loading
    // row.
    s.tap("归档(0)");
    EXPECT_FALSE(s.shows(" 加载数据..."));
    // Filed only now, so that the return to tab 0 has a row to bind.
    s.rows(kTrip, 0, Json::array({row({})}));
    s.tap("我发起的(3)");   // a row is bound: the loading row goes
    EXPECT_FALSE(s.shows(" 加载数据..."));
    s.command(740);
    s.command(110);
    // Opening and the taps on tabs 1, 2 and 0 make four loads; the repeated tap adds none. The two
    // commands add one between them, and it is 110 that reloads.
    EXPECT_EQ(s.listLoads(), (std::vector<std::string>{"load list companybusiness 0 ", "load list companybusiness 1 ",
                                                       "load list companybusiness 2 ", "load list companybusiness 0 ",
                                                       "load list companybusiness 0 "}));
}

TEST(TripListsAndroid, ARowTapDropsTheCachedDetailAndOpensItOnTheSelectedTab) {
    // Category 0 differs from the selected tab 2 on purpose: Android passes the tab, where iOS
    // passes the row's own category.
    Session s = listOn(sim::Os::Android, 2, {{"id", 42}, {"category", 0}});
    s.host().cache().putRecord(kTrip, 42, Json{{"itemid", 42}});
    s.clearEvents();
    s.tapRow(0);
    EXPECT_FALSE(s.host().cache().record(kTrip, 42).has_value());
    ASSERT_EQ(s.opens().size(), 1u);
    EXPECT_EQ(s.opens().front(), R"(open 10032 "" {"category":2,"contentId":42,"function":0,"functionExt":10032})");
    s.tapBar(true);
    // The new form gets category 0 and contentId 0, not the selected tab or the row tapped before.
    EXPECT_EQ(s.opens().back(), R"(open 10033 "" {"category":0,"contentId":0,"function":0,"functionExt":10033})");
}

}  // namespace
