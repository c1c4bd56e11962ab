// The project application lists (10037) on both front-ends: tabs and counts, the rows of each
// tab, row taps, the add button and the reloads.
#include "ProjectApplySupport.h"
#include "host/android/Activity.h"
#include "host/android/ColumnView.h"
#include "host/android/Commands.h"
#include "host/android/Layouts.h"
#include "host/ios/FunctionListController.h"
#include "host/ios/ImageView.h"
#include "host/ios/NotificationCenter.h"
#include "host/sim/Host.h"

namespace command = vm::android::command;

using namespace vm;
using namespace vm::harness;

namespace {

// Unlike the form's tests, these open the page with no parameters, and it starts on the tab of
// what the user sent.
constexpr int kLists = 10037;
// 2007-03-05 09:00 and 2007-04-01 18:00, 2015-03-04 14:30 in China Standard Time.
constexpr long long kMarch5In07 = 1173056400;
constexpr long long kApril1In07 = 1175421600;
constexpr long long kSubmitted = 1425450600;

// Builds a complete list row and lays the given fields over it. A null given there replaces the
// default and keeps the key, which is how a row without a start is made. Ids and statuses come as
// numbers in some cases and as strings in others, because the lists must read both.
Json row(Json fields) {
    Json r{{"id", 7},           {"category", 0},         {"eventName", "仓库搬迁"}, {"eventStatus", "1"},
           {"eventStart", kMarch5In07}, {"eventEnd", kApril1In07}, {"address", "杭州市西湖区"}, {"submitTime", kSubmitted},
           {"proposer", 1002},  {"proposerName", "李四"}, {"personalType", "1"}};
    for (auto& [k, v] : fields.items()) r[k] = v;
    return r;
}

// The position is the tab number used for scripted rows and counts and in the recorded list loads.
const char* kTab[] = {"我发起的", "我收到的", "归档"};

// The pictures shown under the widget, in tree order, joined with "|".
std::string shownImages(ui::Widget& root) {
    // Hidden widgets are passed over, because a row may hold a picture it does not show. The
    // search knows these three names alone, so any other picture goes unnoticed.
    std::string out;
    ui::forEachInTree(root, [&](ui::Widget& w) {
        if (!w.isShown()) return;
        for (const char* name : {"at.png", "timeClock.png", "address.png"})
            if (w.showsImage(name)) out += (out.empty() ? "" : "|") + std::string(name);
    });
    return out;
}

// Joins the visible texts of the table's header without a separator, so captions and counts read
// as one string. A page with a table must be open, as the pointer is not checked.
std::string iosHeader(Session& s) {
    std::string out;
    ui::forEachInTree(*s.first<ios::TableView>()->tableHeaderView(), [&](ui::Widget& w) {
        if (w.showsText() && w.isShown()) out += w.shownText();
    });
    return out;
}

// ---- iOS

TEST(ProjectListsIos, HeaderShowsEmptyBracketsUntilCountsArriveAndZeroForANullCount) {
    Session s = standardSession(sim::Os::Ios);
    s.open(kLists);
    EXPECT_EQ(iosHeader(s), "我发起的()我收到的()归档()");
    EXPECT_EQ(s.textColour("我发起的"), "#33B5E5");
    // Counts arrive with a tab's list, so these appear once tab 1 has loaded. They cover the three
    // kinds of value: a number, a null shown as 0, and a string.
    s.counts(kProjectApply, 1, Json{{"setTotal", 3}, {"getTotal", nullptr}, {"endTotal", "12"}});
    s.tap("我收到的");
    EXPECT_EQ(iosHeader(s), "我发起的(3)我收到的(0)归档(12)");
    EXPECT_EQ(s.textColour("我收到的"), "#33B5E5");
    EXPECT_EQ(s.textColour("我发起的"), "#666666");
}

// Tapping the selected tab again is the iOS way to refresh, so it must load too. The notification
// reloads the tab in view: four loads in all, one for the opening, two for the taps and one for
// the notification.
TEST(ProjectListsIos, EveryTabTapReloadsAndSoDoesTheChangeNotification) {
    Session s = standardSession(sim::Os::Ios);
    s.open(kLists);
    s.tap("我收到的");
    s.tap("我收到的");
    ios::NotificationCenter::defaultCenter().postNotificationName(kProjectApply);
    // Lets the work the notification set off run before the loads are read.
    s.idle();
    EXPECT_EQ(s.listLoads(), (std::vector<std::string>{"load list companyeventapply 0 ", "load list companyeventapply 1 ",
                                                       "load list companyeventapply 1 ", "load list companyeventapply 1 "}));
}

// A sent row keeps its clock and address pictures even when the date or address is missing, and a
// status it does not know, such as 9, leaves the label out. In the archive the waiting and draft
// statuses get no label, while 2 does.
TEST(ProjectListsIos, RowsOfEachTab) {
    struct Case {
        const char* name;
        int tab;
        Json fields;
        const char* texts;
        const char* images;
    } cases[] = {
        {"sent", 0, {}, "仓库搬迁|待审批|07/03/05 - |07/04/01|杭州市西湖区|03月04日|14:30", "timeClock.png|address.png"},
        {"sent without a start or an address", 0, {{"eventStart", nullptr}, {"address", ""}, {"eventStatus", 5}},
         "仓库搬迁|已撤回|07/04/01|03月04日|14:30", "timeClock.png|address.png"},
        {"sent without an end, status unknown", 0, {{"eventEnd", nullptr}, {"eventStatus", "9"}},
         "仓库搬迁|07/03/05 - |杭州市西湖区|03月04日|14:30", "timeClock.png|address.png"},
        {"received by a copy-to person", 1, {{"personalType", "2"}, {"eventStatus", 3}}, "仓库搬迁|李四|03月04日|14:30", "at.png"},
        {"received by an approver", 1, {{"personalType", 1}}, "仓库搬迁|李四|03月04日|14:30", ""},
        {"archived in approval", 2, {{"eventStatus", 2}, {"personalType", "2"}}, "仓库搬迁|李四|03月04日|14:30|审批中", ""},
        {"archived and waiting", 2, {{"eventStatus", "1"}}, "仓库搬迁|李四|03月04日|14:30", ""},
        {"archived as a draft", 2, {{"eventStatus", "0"}}, "仓库搬迁|李四|03月04日|14:30", ""},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        Session s = standardSession(sim::Os::Ios);
        // The rows must be set before the page opens or the tab is tapped, since that is when they
        // are loaded.
        s.rows(kProjectApply, c.tab, Json::array({row(c.fields)}));
        s.open(kLists);
        if (c.tab != 0) s.tap(kTab[c.tab]);
        ui::Widget* cell = s.listRow(0);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(shownTexts(*cell), c.texts);
        EXPECT_EQ(shownImages(*cell), c.images);
        // The cell's tag is the id of its row.
        EXPECT_EQ(cell->tag, 7);
    }
}

// Cells are used again for new rows, so whatever a row does not show must be cleared when it is
// filled. The test loads a tab twice, first with a row that shows a label or picture and then with
// one that does not.
TEST(ProjectListsIos, StatusColoursAndAReusedRowShowsNothingOfTheRowBefore) {
    Session s = standardSession(sim::Os::Ios);
    s.rows(kProjectApply, 0, Json::array({row({{"eventStatus", 0}}), row({{"id", 8}, {"eventStatus", "4"}})}));
    s.rows(kProjectApply, 2, Json::array({row({{"eventStatus", 3}})}));
    s.rows(kProjectApply, 1, Json::array({row({{"personalType", "2"}})}));
    s.open(kLists);
    EXPECT_EQ(s.textColour("未提交"), "#ED8158");
    EXPECT_EQ(s.textColour("未通过"), "#E13C3C");
    s.tap("归档");
    EXPECT_EQ(s.textColour("已通过"), "#B5B5B5");
    s.rows(kProjectApply, 2, Json::array({row({{"eventStatus", 1}, {"proposerName", "王五"}})}));
    // Status 1 has no label in the archive, so the 已通过 of the approved row before must be gone.
    s.tap("归档");
    EXPECT_EQ(shownTexts(*s.listRow(0)), "仓库搬迁|王五|03月04日|14:30");
    s.tap("我收到的");
    EXPECT_EQ(shownImages(*s.listRow(0)), "at.png");
    s.rows(kProjectApply, 1, Json::array({row({{"personalType", "1"}})}));
    s.tap("我收到的");
    // The mark of a copy-to person must not stay on a row received as an approver.
    EXPECT_EQ(shownImages(*s.listRow(0)), "");
}

// The title depends on who applied and on the status. Someone else's application carries their
// name; the user's own, 1001, is called 项目申请 with status 0 or 5 and 我的项目审批 with status 3. The
// proposer's id may be a number or a string.
TEST(ProjectListsIos, ARowTapOpensTheDetailWithItsOwnCategoryTheTabAndATitle) {
    struct Case {
        Json fields;
        const char* title;
    } cases[] = {
        {{{"proposer", 1002}}, "李四的项目申请"},
        {{{"proposer", "1001"}, {"eventStatus", 5}}, "项目申请"},
        {{{"proposer", 1001}, {"eventStatus", "0"}}, "项目申请"},
        {{{"proposer", 1001}, {"eventStatus", 3}}, "我的项目审批"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.title);
        Session s = standardSession(sim::Os::Ios);
        Json tapped = row({{"id", 42}, {"category", 2}});
        // The case's fields go over the row built above, so id 42 and category 2 stay the same in
        // all cases.
        for (auto& [k, v] : c.fields.items()) tapped[k] = v;
        // The row filled last, below it, lists under another category.
        s.rows(kProjectApply, 1, Json::array({tapped, row({{"id", 43}, {"category", 1}})}));
        s.open(kLists);
        s.tap("我收到的");
        s.clearEvents();
        s.tapRow(0);
        // Stops here if nothing was opened, as front() on an empty list is undefined.
        ASSERT_EQ(s.opens().size(), 1u);
        // category is the tapped row's own 2 and pcatid the tab, 1. Taking the category from the
        // row filled last would give 1.
        EXPECT_EQ(s.opens().front(), std::string("open 10038 \"") + c.title +
                                         R"(" {"category":2,"contentId":42,"function":0,"functionExt":10038,"pcatid":1})");
    }
}

TEST(ProjectListsIos, TheAddButtonOpensTheNewForm) {
    Session s = standardSession(sim::Os::Ios);
    s.open(kLists);
    s.tapBar(true);
    // No contentId is passed, and this is what makes the form start blank.
    EXPECT_EQ(s.opens().back(), R"(open 10039 "新建项目审批" {"function":0,"functionExt":10039})");
}

// ---- Android

TEST(ProjectListsAndroid, CaptionsCarryTheCountsAndOnlyATabChangeReloads) {
    Session s = standardSession(sim::Os::Android);
    s.open(kLists);
    EXPECT_TRUE(s.shows("项目审批"));
    EXPECT_TRUE(s.shows("我发起的()"));
    EXPECT_TRUE(s.shows("归档()"));
    EXPECT_EQ(s.textColour("我发起的()"), "#45BDE4");
    EXPECT_FALSE(s.shows(" 加载数据..."));
    // The same counts are set for both tabs because they come with each load. The refresh below
    // takes those of tab 0, the tab change those of tab 1.
    s.counts(kProjectApply, 0, Json{{"setTotal", 3}, {"getTotal", 5}, {"endTotal", 0}});
    s.counts(kProjectApply, 1, Json{{"setTotal", 3}, {"getTotal", 5}, {"endTotal", 0}});
    // The refresh command loads the present tab again, which is the second load of tab 0 in the
    // list at the end.
    s.command(command::kRefresh);
    EXPECT_TRUE(s.shows("我收到的(5)"));
    s.tap("我收到的(5)");
    EXPECT_TRUE(s.shows(" 加载数据..."));
    // A tap on the selected tab takes the loading text away and sends no request, unlike on iOS.
    s.tap("我收到的(5)");
    EXPECT_FALSE(s.shows(" 加载数据..."));
    s.tap("归档(0)");
    EXPECT_FALSE(s.shows(" 加载数据..."));
    s.rows(kProjectApply, 1, Json::array({row({{"category", 1}})}));
    s.tap("我收到的(5)");
    EXPECT_FALSE(s.shows(" 加载数据..."));  // the first row bound took it away
    // A command the lists do not act on: it adds no load to those compared below.
    s.command(command::kLocationResult);
    EXPECT_EQ(s.listLoads(),
              (std::vector<std::string>{"load list companyeventapply 0 ", "load list companyeventapply 0 ",
                                        "load list companyeventapply 1 ", "load list companyeventapply 2 ",
                                        "load list companyeventapply 1 "}));
}

// Unlike on iOS, a missing start takes the whole period and its clock picture away, even with an
// end present, and a missing address takes its picture. Archived rows show a label for waiting and
// draft as well.
TEST(ProjectListsAndroid, RowsOfEachTab) {
    struct Case {
        const char* name;
        int tab;
        Json fields;
        const char* texts;
        const char* images;
        const char* status;
        const char* colour;
    } cases[] = {
        {"sent", 0, {}, "仓库搬迁|待审批|07/03/05-07/04/01 | 杭州市西湖区|03月04日 14:30", "timeClock.png|address.png", "待审批", "#3FC638"},
        {"sent without a start", 0, {{"eventStart", nullptr}, {"eventStatus", 2}}, "仓库搬迁|审批中| 杭州市西湖区|03月04日 14:30",
         "address.png", "审批中", "#5FD137"},
        {"sent without an address", 0, {{"address", ""}, {"eventStatus", "5"}}, "仓库搬迁|已撤回|07/03/05-07/04/01 |03月04日 14:30",
         "timeClock.png", "已撤回", "#666666"},
        {"received by a copy-to person", 1, {{"personalType", "2"}}, "仓库搬迁|李四|03月04日 14:30", "at.png", nullptr, nullptr},
        {"received by an approver", 1, {}, "仓库搬迁|李四|03月04日 14:30", "", nullptr, nullptr},
        {"archived and waiting", 2, {{"eventStatus", 1}}, "仓库搬迁|待审批|李四|03月04日 14:30", "", "待审批", "#3FC638"},
        {"archived as a draft", 2, {{"eventStatus", "0"}}, "仓库搬迁|未提交|李四|03月04日 14:30", "", "未提交", "#F9B89C"},
        {"archived and refused", 2, {{"eventStatus", "4"}}, "仓库搬迁|未通过|李四|03月04日 14:30", "", "未通过", "#FF4040"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        Session s = standardSession(sim::Os::Android);
        s.rows(kProjectApply, c.tab, Json::array({row(c.fields)}));
        s.open(kLists);
        // No counts are set here, so the captions keep their empty brackets and must be tapped
        // with them.
        if (c.tab != 0) s.tap(std::string(kTab[c.tab]) + "()");
        ui::Widget* r = s.listRow(0);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(shownTexts(*r), c.texts);
        EXPECT_EQ(shownImages(*r), c.images);
        // Received rows have no status label, so there is no colour to look up for them.
        if (c.status) {
            EXPECT_EQ(s.textColour(c.status), c.colour);
        }
    }
}

TEST(ProjectListsAndroid, ARowTapDropsTheCachedDetailAndOpensItWithTheTab) {
    Session s = standardSession(sim::Os::Android);
    s.rows(kProjectApply, 2, Json::array({row({{"id", 42}, {"category", 0}})}));
    s.open(kLists);
    s.tap("归档()");
    // Puts an old copy of the detail in the cache. The row tap must remove it, so that the detail
    // page cannot start from outdated data.
    s.host().cache().putRecord(kProjectApply, 42, Json{{"id", 42}});
    s.clearEvents();
    s.tapRow(0);
    EXPECT_FALSE(s.host().cache().record(kProjectApply, 42).has_value());
    ASSERT_EQ(s.opens().size(), 1u);
    // On Android category carries the tab, 2, and not the row's own 0, and there is no pcatid.
    EXPECT_EQ(s.opens().front(), R"(open 10038 "" {"category":2,"contentId":42,"function":0,"functionExt":10038})");
    s.tapBar(true);
    // The new form gets category 0 although the archive is the tab in view, and contentId 0 stands
    // for no application.
    EXPECT_EQ(s.opens().back(), R"(open 10039 "" {"category":0,"contentId":0,"function":0,"functionExt":10039})");
}

}  // namespace
