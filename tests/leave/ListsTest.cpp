// The leave request lists (10024) on both front-ends: tabs and counts, rows, row taps, the add
// button and the reloads.
#include "LeaveSupport.h"
#include "tests/ListSupport.h"
#include "common/approval/ApprovalRecord.h"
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

// Names the leave feature wherever it needs a key: rows and counts are queued under it, the cache
// stores rows and details under it, it appears in the recorded "load list" lines, and posting it
// as a notification makes the iOS list reload.
const char* kLeave = "companyleaveapply";

// Builds one list row from defaults and lays `fields` over it key by key. Values keep their JSON
// type, so a case can give a code as 2 or "2", and a null replaces the default instead of removing
// the key. Left alone, the row is a waiting request (status 1) of type 0 seen by an approver
// (personType "1").
Json row(Json fields) {
    Json r{{"id", 7},           {"category", 0},          {"type", 0},         {"applystatus", 1},
           {"reason", "家中有事"}, {"submitTime", kMarch4At1430}, {"proposerID", 1002}, {"proposerName", "李四"},
           {"personType", "1"}};
    for (auto& [k, v] : fields.items()) r[k] = v;
    return r;
}

// Indexed by the tab number that `rows` and `counts` take. The Android tests use these captions
// too and append "()", because there the brackets are part of the caption's own text.
const char* kIosTab[] = {"我发起的", "我收到的", "归档"};

// ---- iOS

TEST(LeaveListsIos, HeaderShowsEmptyBracketsUntilCountsArriveAndZeroForAMissingCount) {
    // The counts are queued for tab 1, so they arrive with the load that the tap on that tab
    // starts. A null count reads as 0, and the string "12" is shown like a number.
    Session s = standardSession(sim::Os::Ios);
    s.open(10024);
    EXPECT_EQ(iosHeader(s), "我发起的()我收到的()归档()");
    EXPECT_EQ(s.textColour("我发起的"), "#33B5E5");
    EXPECT_EQ(s.textColour("归档"), "#666666");
    s.counts(kLeave, 1, Json{{"setTotal", 3}, {"getTotal", nullptr}, {"endTotal", "12"}});
    s.tap("我收到的");
    EXPECT_EQ(iosHeader(s), "我发起的(3)我收到的(0)归档(12)");
    EXPECT_EQ(s.textColour("我收到的"), "#33B5E5");
    // On iOS a count is a text of its own and takes the colour of its tab: the 3 belongs to an
    // unselected tab and is grey, while the 0 belongs to the tab just tapped and is blue.
    EXPECT_EQ(s.textColour("3"), "#666666");
    EXPECT_EQ(s.textColour("0"), "#33B5E5");
}

TEST(LeaveListsIos, EveryTabTapReloadsThatTabAlsoTheSelectedOne) {
    Session s = standardSession(sim::Os::Ios);
    s.open(10024);
    s.tap("我收到的");
    s.tap("我收到的");
    s.tap("归档");
    // One load comes from opening and three from the taps, the repeated tap on the selected tab
    // included. Android differs here: there a tap on the selected tab loads nothing.
    EXPECT_EQ(s.listLoads(), (std::vector<std::string>{"load list companyleaveapply 0 ", "load list companyleaveapply 1 ",
                                                       "load list companyleaveapply 1 ", "load list companyleaveapply 2 "}));
    // A change notification reloads the tab shown, which stays selected.
    ios::NotificationCenter::defaultCenter().postNotificationName(kLeave);
    s.idle();
    EXPECT_EQ(s.listLoads().back(), "load list companyleaveapply 2 ");
    EXPECT_EQ(s.textColour("归档"), "#33B5E5");
}

// The tab decides which parts a row shows. Sent rows give type, status and reason without a name.
// Received rows give name and type, plus the at.png mark when personType is 2. Archived rows add
// the status at the end, but not for a copy-to person or a request still waiting. A code outside
// the tables, such as type 9 or status 6, drops its label, and a null submit time drops both date
// and time.
TEST(LeaveListsIos, RowsOfEachTab) {
    // `fields` goes through row(), and `texts` is what the cell shows, in order, joined with "|".
    struct Case {
        const char* name;
        int tab;
        Json fields;
        const char* texts;
        bool copyToMark;
    } cases[] = {
        {"sent", 0, {{"type", 1}, {"applystatus", 2}, {"reason", "发烧"}}, "病假|审批中|发烧|03月04日|14:30", false},
        {"sent, codes outside the tables", 0, {{"type", 9}, {"applystatus", 6}}, "家中有事|03月04日|14:30", false},
        {"received by a copy-to person", 1, {{"type", "2"}, {"personType", "2"}, {"applystatus", 3}}, "李四|调休|03月04日|14:30", true},
        {"received by an approver", 1, {{"type", 3}, {"personType", 1}}, "李四|年休|03月04日|14:30", false},
        {"archived, approved, role 0", 2, {{"applystatus", 3}, {"personType", "0"}}, "李四|事假|03月04日|14:30|已通过", false},
        {"archived, copy-to person", 2, {{"applystatus", 3}, {"personType", "2"}}, "李四|事假|03月04日|14:30", false},
        {"archived, waiting", 2, {{"applystatus", 1}, {"personType", "1"}}, "李四|事假|03月04日|14:30", false},
        {"archived, no submit time", 2, {{"applystatus", 4}, {"submitTime", nullptr}}, "李四|事假|未通过", false},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        Session s = standardSession(sim::Os::Ios);
        // Rows must be queued before the load that fetches them: opening for tab 0, the tap for
        // the other tabs.
        s.rows(kLeave, c.tab, Json::array({row(c.fields)}));
        s.open(10024);
        if (c.tab != 0) s.tap(kIosTab[c.tab]);
        ui::Widget* cell = s.listRow(0);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(shownTexts(*cell), c.texts);
        EXPECT_EQ(showsImage(*cell, "at.png"), c.copyToMark);
        // The cell's tag carries the record's id, which is 7 in row()'s defaults.
        EXPECT_EQ(cell->tag, 7);
    }
}

TEST(LeaveListsIos, StatusLabelsTakeTheirColours) {
    Session s = standardSession(sim::Os::Ios);
    // The second row gets id 8 so that the two records stay distinct.
    s.rows(kLeave, 0, Json::array({row({{"applystatus", 0}}), row({{"id", 8}, {"applystatus", 4}})}));
    s.rows(kLeave, 2, Json::array({row({{"applystatus", 2}})}));
    s.open(10024);
    EXPECT_EQ(s.textColour("未提交"), "#ED8158");
    EXPECT_EQ(s.textColour("未通过"), "#E13C3C");
    s.tap("归档");
    EXPECT_EQ(s.textColour("审批中"), "#83CE6E");
    EXPECT_TRUE(showsImage(*s.listRow(0), "head.png"));
}

// Both changes go from more to less, because that is where leftovers would show: an approved
// archived row turns into a waiting one, which has no status label on iOS, and a copy-to row turns
// into an approver's row without the mark.
TEST(LeaveListsIos, AReusedRowShowsNothingOfTheRowBefore) {
    Session s = standardSession(sim::Os::Ios);
    s.rows(kLeave, 2, Json::array({row({{"applystatus", 3}, {"personType", "1"}})}));
    s.rows(kLeave, 1, Json::array({row({{"personType", "2"}})}));
    s.open(10024);
    s.tap("归档");
    EXPECT_TRUE(s.shows("已通过"));
    s.rows(kLeave, 2, Json::array({row({{"applystatus", 1}, {"proposerName", "王五"}})}));
    ios::NotificationCenter::defaultCenter().postNotificationName(kLeave);
    s.idle();
    EXPECT_EQ(shownTexts(*s.listRow(0)), "王五|事假|03月04日|14:30");
    s.tap("我收到的");
    EXPECT_TRUE(showsImage(*s.listRow(0), "at.png"));
    s.rows(kLeave, 1, Json::array({row({{"personType", "1"}})}));
    // A second tap on the selected tab is a reload on iOS, so it fetches the rows just queued.
    s.tap("我收到的");
    EXPECT_FALSE(showsImage(*s.listRow(0), "at.png"));
}

// The signed-in user is 1001, given here as a number and as a string. Another person's request is
// titled with the proposer's name, an own request with status 5 gets the plain title, and an own
// one with status 4 the approval title.
TEST(LeaveListsIos, ARowTapOpensTheDetailWithTheItemTheTabAndATitleByOwnerAndStatus) {
    struct Case {
        Json fields;
        const char* title;
    } cases[] = {
        {{{"proposerID", 1002}}, "李四的请假条"},
        {{{"proposerID", "1001"}, {"applystatus", 5}}, "请假条"},
        {{{"proposerID", 1001}, {"applystatus", 4}}, "我的请假审批"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.title);
        Session s = standardSession(sim::Os::Ios);
        Json r = row({{"id", 42}, {"category", 1}});
        for (auto& [k, v] : c.fields.items()) r[k] = v;
        s.rows(kLeave, 1, Json::array({r}));
        s.open(10024);
        s.tap("我收到的");
        // Clears the events of opening the list, so that front() below is the first screen opened
        // by the row tap.
        s.clearEvents();
        s.tapRow(0);
        // contentId is the row's id, 42, and pcatid is the tab the row was tapped on.
        EXPECT_EQ(s.opens().front(), std::string("open 10026 \"") + c.title +
                                         R"(" {"category":1,"contentId":42,"function":0,"functionExt":10026,"pcatid":1})");
    }
}

TEST(LeaveListsIos, TheAddButtonOpensTheNewForm) {
    Session s = standardSession(sim::Os::Ios);
    s.open(10024);
    s.tapBar(true);
    // The iOS parameters name just the screen. The Android button also sends a category and a
    // contentId, both 0.
    EXPECT_EQ(s.opens().back(), R"(open 10025 "新建请假条" {"function":0,"functionExt":10025})");
}

// ---- Android

TEST(LeaveListsAndroid, HeaderCaptionsCarryTheCountsOfTheLastLoad) {
    Session s = standardSession(sim::Os::Android);
    s.open(10024);
    EXPECT_TRUE(s.shows("请假审批"));
    EXPECT_TRUE(s.shows("我发起的()"));
    EXPECT_TRUE(s.shows("我收到的()"));
    EXPECT_TRUE(s.shows("归档()"));
    EXPECT_EQ(s.textColour("我发起的()"), "#45BDE4");
    EXPECT_EQ(s.textColour("归档()"), "#666666");
    // Queued for tab 0, the tab shown, since the refresh command reloads that one.
    s.counts(kLeave, 0, Json{{"setTotal", 3}, {"getTotal", 5}, {"endTotal", 0}});
    s.command(command::kRefresh);
    EXPECT_TRUE(s.shows("我发起的(3)"));
    EXPECT_TRUE(s.shows("我收到的(5)"));
    EXPECT_TRUE(s.shows("归档(0)"));
}

// Whether the loading row appears depends on the count known for the tapped tab: 5 brings it up, 0
// does not. It stays until a row is bound or the selected tab is tapped again.
TEST(LeaveListsAndroid, TheLoadingRowShowsWhileATabWithACountReloads) {
    Session s = standardSession(sim::Os::Android);
    s.counts(kLeave, 0, Json{{"setTotal", 3}, {"getTotal", 5}, {"endTotal", 0}});
    s.counts(kLeave, 1, Json{{"setTotal", 3}, {"getTotal", 5}, {"endTotal", 0}});
    s.open(10024);
    EXPECT_FALSE(s.shows(" 加载数据..."));
    s.tap("我收到的(5)");  // no rows come: the loading row stays
    EXPECT_TRUE(s.shows(" 加载数据..."));
    EXPECT_EQ(s.textColour("我收到的(5)"), "#45BDE4");
    s.tap("我收到的(5)");  // the selected tab: the loading row goes, nothing reloads
    EXPECT_FALSE(s.shows(" 加载数据..."));
    s.tap("归档(0)");
    EXPECT_FALSE(s.shows(" 加载数据..."));
    s.rows(kLeave, 0, Json::array({row({})}));
    s.tap("我发起的(3)");  // a row is bound: the loading row goes
    EXPECT_FALSE(s.shows(" 加载数据..."));
    // Four loads for five steps: the second tap on the received tab hid the loading row without
    // loading.
    EXPECT_EQ(s.listLoads(), (std::vector<std::string>{"load list companyleaveapply 0 ", "load list companyleaveapply 1 ",
                                                       "load list companyleaveapply 2 ", "load list companyleaveapply 0 "}));
}

TEST(LeaveListsAndroid, OpeningDropsTheCachedRowsOfTheOtherTabs) {
    Session s = standardSession(sim::Os::Android);
    // Fills the cache for all three tabs first. After opening, rows remain for tab 0 alone, so a
    // later switch cannot show stale rows of the others.
    for (long long tab : {0, 1, 2}) s.host().cache().putRows(kLeave, tab, Json::array({row({})}), false);
    s.open(10024);
    EXPECT_TRUE(s.host().cache().hasRows(kLeave, 0));
    EXPECT_FALSE(s.host().cache().hasRows(kLeave, 1));
    EXPECT_FALSE(s.host().cache().hasRows(kLeave, 2));
}

// Android places the status by the row's own category: 0 puts it beside the type on the sent tab,
// 1 shows none, 2 puts it after the name. Unlike iOS, a waiting request in the archive does show
// its status, a copy-to person's archived row carries the mark, and date and time are one text.
TEST(LeaveListsAndroid, RowsOfEachTab) {
    struct Case {
        const char* name;
        int tab;
        Json fields;
        const char* texts;
        bool copyToMark;
        // Null where the row shows no status, which skips the colour check.
        const char* statusColour;
    } cases[] = {
        {"sent", 0, {{"type", "2"}, {"applystatus", "0"}, {"reason", "调休一天"}}, "调休假|未提交|调休一天|03月04日 14:30", false, "#F9B89C"},
        {"received by a copy-to person", 1, {{"category", 1}, {"type", 3}, {"personType", "2"}}, "李四|年休假|03月04日 14:30", true, nullptr},
        {"received by an approver", 1, {{"category", 1}, {"personType", "1"}}, "李四|事假|03月04日 14:30", false, nullptr},
        {"archived, copy-to person", 2, {{"category", 2}, {"applystatus", 3}, {"personType", "2"}}, "李四|事假|03月04日 14:30", true, nullptr},
        {"archived, waiting", 2, {{"category", 2}, {"applystatus", 1}}, "李四|待审批|事假|03月04日 14:30", false, "#3FC638"},
        {"archived, not approved", 2, {{"category", 2}, {"applystatus", 4}, {"personType", 0}}, "李四|未通过|事假|03月04日 14:30", false, "#FF4040"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        Session s = standardSession(sim::Os::Android);
        s.rows(kLeave, c.tab, Json::array({row(c.fields)}));
        s.open(10024);
        if (c.tab != 0) s.tap(std::string(kIosTab[c.tab]) + "()");
        ui::Widget* r = s.listRow(0);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(shownTexts(*r), c.texts);
        EXPECT_EQ(showsImage(*r, "at.png"), c.copyToMark);
        if (c.statusColour) {
            // Takes the label from the shared table, so that the colour is looked up by the text
            // shown. The fallback of 1 matches row()'s default status.
            std::string status = vm::common::approval::statusLabel(c.fields.value("applystatus", Json(1)));
            EXPECT_EQ(s.textColour(status), c.statusColour);
        }
        if (c.tab == 0) {  // the reason stays on one line, cut with an ellipsis at its end
            // A case on tab 0 must set "reason" itself: the lookup reads the case's fields, not
            // the finished row, and converting a missing value to a string throws.
            auto* reason = dynamic_cast<android::TextView*>(s.find(c.fields["reason"].get<std::string>()));
            ASSERT_NE(reason, nullptr);
            EXPECT_TRUE(reason->isSingleLine());
            EXPECT_EQ(reason->getEllipsize(), android::TruncateAt::End);
        }
    }
}

TEST(LeaveListsAndroid, AReusedRowShowsNothingOfTheRowBefore) {
    Session s = standardSession(sim::Os::Android);
    s.rows(kLeave, 2, Json::array({row({{"category", 2}, {"applystatus", 3}})}));
    s.open(10024);
    s.tap("归档()");
    EXPECT_EQ(shownTexts(*s.listRow(0)), "李四|已通过|事假|03月04日 14:30");
    // A row listed under no tab that has a status place of its own shows neither mark nor status.
    s.rows(kLeave, 2, Json::array({row({{"category", 0}, {"applystatus", 1}, {"personType", "2"}, {"proposerName", "王五"}})}));
    s.command(command::kRefresh);
    EXPECT_EQ(shownTexts(*s.listRow(0)), "王五|事假|03月04日 14:30");
    EXPECT_FALSE(showsImage(*s.listRow(0), "at.png"));
}

TEST(LeaveListsAndroid, ARowTapDropsTheCachedDetailAndOpensItWithTheRowsCategory) {
    Session s = standardSession(sim::Os::Android);
    s.rows(kLeave, 2, Json::array({row({{"id", 42}, {"category", 2}})}));
    s.open(10024);
    s.tap("归档()");
    // Put in after the list is open and before the tap, so the tap is what removes it. The detail
    // then has to load the record anew.
    s.host().cache().putRecord(kLeave, 42, Json{{"itemid", 42}});
    s.clearEvents();
    s.tapRow(0);
    EXPECT_FALSE(s.host().cache().record(kLeave, 42).has_value());
    // Android passes an empty title, where iOS works one out in the list. The category is the
    // row's 2, and there is no pcatid.
    EXPECT_EQ(s.opens().front(), R"(open 10026 "" {"category":2,"contentId":42,"function":0,"functionExt":10026})");
}

TEST(LeaveListsAndroid, TheAddButtonOpensTheNewFormAndOnlyTheRefreshReloads) {
    Session s = standardSession(sim::Os::Android);
    s.open(10024);
    s.tap("归档()");
    // The location result leaves no trace in the loads below: they are the opening, the tab tap
    // and the refresh.
    s.command(command::kLocationResult);
    s.command(command::kRefresh);
    EXPECT_EQ(s.listLoads(), (std::vector<std::string>{"load list companyleaveapply 0 ", "load list companyleaveapply 2 ",
                                                       "load list companyleaveapply 2 "}));
    s.tapBar(true);
    // Category and contentId are 0 even though the archived tab is shown.
    EXPECT_EQ(s.opens().back(), R"(open 10025 "" {"category":0,"contentId":0,"function":0,"functionExt":10025})");
}

}  // namespace
