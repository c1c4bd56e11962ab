// The application hub (10007) and the application list (10008) on both front-ends: the hub's
// entries, the rows of each tab, the add button and the opening of the detail.
#include "GeneralSupport.h"
#include "host/android/Activity.h"
#include "host/android/ColumnView.h"
#include "host/ios/FunctionListController.h"
#include "host/ios/Label.h"
#include "host/sim/Host.h"

using namespace vm;
using namespace vm::harness;

namespace {

// Follows the way from the hub to the list and on to the form or the detail, and compares the
// recorded open and load lines character by character. The server's rows are set before a list
// opens, because the opening loads them. Rows are then read from the view that the list hands out
// for a position, a cell on iOS and a holder's layout on Android. The tables hold what the two
// front-ends should show for the same data, including the points where they differ.
struct Entry {
    const char* ios;
    const char* android;
    int tab;
    const char* title;   // of the iOS list
} const kEntries[] = {
    {"我发起的审批", "我发起的审批", 0, "我发起的审批列表"},
    {"我收到的审批", "我收到的待审批", 1, "我收到的审批列表"},
    {"已审批", "已审批", 2, "已审批列表"},
};

// Builds the record at the end of an iOS open line. rest goes in front and has to bring its own
// closing comma: with "category":1, and plugin 10008 the result is
// {"category":1,"function":0,"functionExt":10008}. The lines list their keys alphabetically, so
// rest suits only keys that sort before function.
std::string columnOf(int plugin, const std::string& rest = "") {
    return "{" + rest + "\"function\":0,\"functionExt\":" + std::to_string(plugin) + "}";
}

TEST(ApplicationHub, EachEntryOpensTheListOfItsTabOnBothFrontEnds) {
    for (auto& e : kEntries) {
        {
            // The block ends the iOS session before the Android one is built.
            Session ios = generalSession(sim::Os::Ios);
            ios.rows(kApply, e.tab, Json::array({applicationRow(5000 + e.tab, "标题" + std::to_string(e.tab))}));
            ios.open(10007, Json::object(), "通用审批");
            EXPECT_EQ(shownImages(*ios.get(e.ios).parent(), {"rightImg.png"}).size(), 1u) << e.ios;
            ios.clearEvents();
            ios.tap(e.ios);
            EXPECT_EQ(ios.opens(), std::vector<std::string>{"open 10008 \"" + std::string(e.title) + "\" " +
                                                            columnOf(10008, "\"category\":" + std::to_string(e.tab) + ",")});
            // The entry's tab number has become the category of the load. The blank at the end is
            // part of the line.
            EXPECT_EQ(ios.listLoads(), std::vector<std::string>{"load list companyapply " + std::to_string(e.tab) + " "});
            EXPECT_TRUE(ios.shows("标题" + std::to_string(e.tab)));
        }
        Session android = generalSession(sim::Os::Android);
        android.rows(kApply, e.tab, Json::array({applicationRow(5000 + e.tab, "标题" + std::to_string(e.tab))}));
        android.open(10007);
        EXPECT_TRUE(android.shows("流程审批"));
        auto* row = dynamic_cast<android::View*>(android.get(e.android).parent());
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(shownImages(*row, {"rightImg.png"}).size(), 1u) << e.android;
        android.clearEvents();
        // The tap is split in two so that the row can be examined while it is held down: it is
        // coloured and has opened nothing yet. Only the lift opens the list.
        android.press(e.android);
        EXPECT_EQ(row->backgroundColor()->hex(), "#FFCC00") << e.android;
        EXPECT_TRUE(android.opens().empty());
        android.lift(e.android);
        // The row is read again after the list has opened, so the hub must still be alive beneath
        // it.
        EXPECT_NE(row->backgroundColor()->hex(), "#FFCC00");
        EXPECT_EQ(android.opens(), std::vector<std::string>{"open 10008 \"\" {\"category\":" + std::to_string(e.tab) +
                                                            ",\"contentId\":0,\"function\":0,\"functionExt\":10008}"});
        // The list sets category 0 itself; the tab it was opened with reaches its load.
        EXPECT_EQ(android.listLoads(), std::vector<std::string>{"load list companyapply " + std::to_string(e.tab) + " "});
        EXPECT_TRUE(android.shows("流程审批列表"));
        // Android rows put a blank after the title, so the text looked up needs one too. The iOS
        // rows have none.
        EXPECT_TRUE(android.shows("标题" + std::to_string(e.tab) + " "));
    }
}

// ---- the rows

struct RowCase {
    const char* name;
    // Kept as Json so that a case can hold a number, a text or null. The text "1" has to count
    // like the number 1.
    Json priority, state;
    std::string iosPriority, iosState;          // "": no icon
    // The front-ends part ways on unknown codes. Priority 5 or null draws no icon on iOS but
    // gray.png on Android, and a null state is fail.png on iOS but wait.png on Android. State 9 is
    // fail.png on both.
    std::string androidPriority, androidState;
} const kRowCases[] = {
    {"normalWaiting", 0, 0, "gray.png", "wait.png", "gray.png", "wait.png"},
    {"urgentPassed", 1, 1, "light.png", "pass.png", "light.png", "pass.png"},
    {"textCodes", "1", "2", "light.png", "fail.png", "light.png", "fail.png"},
    {"otherCodes", 5, 9, "", "fail.png", "gray.png", "fail.png"},
    {"missing", nullptr, nullptr, "", "fail.png", "gray.png", "wait.png"},
};

// A nullptr in the case leaves the key in the row with a null value; the key itself is not left
// out.
Json rowOf(const RowCase& c, long long id) {
    Json row = applicationRow(id, "采购");
    row["priority"] = c.priority;
    row["applystatus"] = c.state;
    return row;
}

TEST(ApplicationListIos, EachRowShowsItsIconsBodyAndTime) {
    for (auto& c : kRowCases) {
        Session s = generalSession(sim::Os::Ios);
        s.rows(kApply, 0, Json::array({rowOf(c, 5001)}));
        s.open(10008, Json{{"category", 0}});
        auto* list = dynamic_cast<ios::FunctionListController*>(s.host().topIosController());
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->commonListHeightForRow(0), 140);
        auto cell = list->cellForRow(0);
        std::vector<std::string> want;
        if (!c.iosPriority.empty()) want.push_back(c.iosPriority);
        want.push_back(c.iosState);
        // The priority icon, where there is one, comes before the state icon in the tree, and the
        // expected list keeps that order.
        EXPECT_EQ(shownImages(*cell, kCodeImages), want) << c.name;
        // The time is split into two texts here, with dots in the date. The Android row shows the
        // same moment as one text with dashes.
        EXPECT_EQ(shownTexts(*cell), "采购|正文5001|2015.03.05|09:00") << c.name;
        EXPECT_EQ(cell->tag, 5001);
    }
}

TEST(ApplicationListIos, TheTitleIsAsWideAsDrawnUpTo230PointsAndTheIconFollowsIt) {
    Session s = generalSession(sim::Os::Ios);
    // The first title needs 34 points for its two characters and gets just that. The second, with
    // sixty wide letters, is cut at 230.
    s.rows(kApply, 0, Json::array({applicationRow(1, "报销"), applicationRow(2, std::string(60, 'W') + "很长的标题")}));
    s.open(10008, Json{{"category", 0}});
    auto* list = dynamic_cast<ios::FunctionListController*>(s.host().topIosController());
    for (auto [row, width] : {std::pair{0, 34.0}, std::pair{1, 230.0}}) {
        auto cell = list->cellForRow(row);
        // The test relies on the order of the cell's children: the title first, then the icon that
        // has to follow 5 points behind its right edge.
        ui::Widget* title = cell->children().front().get();
        auto titleFrame = dynamic_cast<ios::Label*>(title)->frame();
        EXPECT_EQ(titleFrame.width, width);
        EXPECT_TRUE(dynamic_cast<ios::Label*>(title)->font().bold);
        auto* icon = dynamic_cast<ios::View*>(cell->children()[1].get());
        EXPECT_EQ(icon->frame().x, titleFrame.x + width + 5);
    }
}

// Rows with and without a proposer, scrolled through reused row views: each shows its own.
TEST(ApplicationList, AReusedRowShowsItsOwnProposerOrNoneOnBothFrontEnds) {
    Json rows = Json::array();
    // Odd rows name a proposer and even rows bring an empty name, so neighbours always differ and
    // a name left over in a reused view would show.
    for (int i = 0; i < 12; ++i) rows.push_back(applicationRow(5001 + i, "申请" + std::to_string(i), i % 2 ? Json("李四") : Json("")));
    // Row 4 loses the key altogether: a missing name has to look like an empty one.
    rows[4].erase("proposerName");
    for (auto os : {sim::Os::Ios, sim::Os::Android}) {
        Session s = generalSession(os);
        s.rows(kApply, 1, rows);
        s.open(10008, Json{{"category", 1}});
        for (int scrolled = 0; scrolled < 3; ++scrolled) {
            if (os == sim::Os::Ios) {
                auto* list = dynamic_cast<ios::FunctionListController*>(s.host().topIosController());
                for (int r : list->visibleRows()) {
                    std::string texts = shownTexts(*list->cellForRow(r));
                    bool named = r % 2 == 1;
                    EXPECT_EQ(texts.find("申请人：|李四") != std::string::npos, named) << r << " " << texts;
                }
                if (scrolled == 2) {
                    // Fewer than 12 cells for 12 rows means that the list did not build one for
                    // each row.
                    EXPECT_LT(list->cellsCreated(), 12);
                }
            } else {
                auto* view = dynamic_cast<android::FunctionListView*>(s.host().topActivity()->columnView().get());
                auto list = view->getListView();
                for (int r : list->visibleRows()) {
                    std::string texts = shownTexts(*list->holderForRow(r)->getLayout());
                    bool named = r % 2 == 1;
                    EXPECT_EQ(texts.find("申请人：|李四") != std::string::npos, named) << r << " " << texts;
                    // Android is also checked for the caption alone, which has to vanish together
                    // with the name.
                    EXPECT_EQ(texts.find("申请人：") != std::string::npos, named) << r << " " << texts;
                }
                if (scrolled == 2) {
                    EXPECT_LT(list->holdersCreated(), 12);
                }
            }
            s.scrollList(4);
        }
    }
}

TEST(ApplicationListAndroid, EachRowShowsItsTitleIconsBodyAndTime) {
    for (auto& c : kRowCases) {
        Session s = generalSession(sim::Os::Android);
        s.rows(kApply, 0, Json::array({rowOf(c, 5001)}));
        s.open(10008, Json{{"category", 0}});
        auto* view = dynamic_cast<android::FunctionListView*>(s.host().topActivity()->columnView().get());
        auto layout = view->getListView()->holderForRow(0)->getLayout();
        EXPECT_EQ(shownImages(*layout, kCodeImages), (std::vector<std::string>{c.androidPriority, c.androidState})) << c.name;
        // The title ends with a blank and the body is indented by five.
        EXPECT_EQ(shownTexts(*layout), "采购 |     正文5001|2015-03-05 09:00") << c.name;
        auto& title = s.get("采购 ");
        auto* t = dynamic_cast<android::TextView*>(&title);
        EXPECT_TRUE(t->isBold() && t->isSingleLine());
        EXPECT_EQ(t->getMaxEms(), 10);
    }
}

TEST(ApplicationListAndroid, TheAddButtonGoesForGoodOnceARowNamesAProposer) {
    struct Case {
        const char* name;
        Json rows;
        // In firstNamed the second row has no proposer, and it must not bring the button back
        // after the first row has hidden it.
        bool addShown;
    } cases[] = {
        {"empty", Json::array(), true},
        {"noNames", Json::array({applicationRow(1, "甲"), applicationRow(2, "乙", "")}), true},
        {"firstNamed", Json::array({applicationRow(1, "甲", "李四"), applicationRow(2, "乙")}), false},
    };
    for (auto& c : cases) {
        Session s = generalSession(sim::Os::Android);
        s.rows(kApply, 0, c.rows);
        s.open(10008);
        auto* view = dynamic_cast<android::FunctionListView*>(s.host().topActivity()->columnView().get());
        auto add = view->getTitleBar()->right();
        // This holds even where the button is hidden: the bar keeps it as an add button, and only
        // its visibility changes.
        EXPECT_TRUE(view->getTitleBar()->rightIsAdd());
        EXPECT_EQ(add->isShown(), c.addShown) << c.name;
        if (!c.addShown) continue;
        s.clearEvents();
        s.tapBar(true);
        EXPECT_EQ(s.opens(), std::vector<std::string>{"open 10009 \"\" {\"category\":0,\"contentId\":0,\"function\":0,\"functionExt\":10009}"});
    }
}

TEST(ApplicationList, TheAddButtonOpensTheFormOnIos) {
    for (int tab : {0, 1, 2}) {
        Session s = generalSession(sim::Os::Ios);
        s.open(10008, Json{{"category", tab}});
        s.clearEvents();
        s.tapBar(true);
        // The line is the same from each of the three tabs, as the tab is not handed on to the
        // form.
        EXPECT_EQ(s.opens(), std::vector<std::string>{"open 10009 \"新建流程\" " + columnOf(10009)});
    }
}

TEST(ApplicationList, ARowTapOpensTheDetailWithItsIdFromEveryTab) {
    for (int tab : {0, 1, 2}) {
        Json rows = Json::array({applicationRow(5001, "甲", "李四"), applicationRow(5002, "乙")});
        {
            Session ios = generalSession(sim::Os::Ios);
            ios.rows(kApply, tab, rows);
            ios.open(10008, Json{{"category", tab}});
            ios.clearEvents();
            // Positions count from 0, so this is the second record, 5002. The tab does not reach
            // the detail: catid is 1 on iOS and category is 0 on Android from all three.
            ios.tapRow(1);
            EXPECT_EQ(ios.opens(), std::vector<std::string>{"open 10010 \"审批详情\" {\"catid\":1,\"contentId\":5002,"
                                                            "\"function\":0,\"functionExt\":10010}"});
        }
        Session android = generalSession(sim::Os::Android);
        android.rows(kApply, tab, rows);
        android.open(10008, Json{{"category", tab}});
        android.clearEvents();
        android.tapRow(1);
        EXPECT_EQ(android.opens(), std::vector<std::string>{"open 10010 \"\" {\"category\":0,\"contentId\":5002,"
                                                            "\"function\":0,\"functionExt\":10010}"});
    }
}

}  // namespace
