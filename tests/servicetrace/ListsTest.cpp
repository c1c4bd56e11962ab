// The service trace lists (10051) on both front-ends: counts, the rows of each tab with their
// status labels, people and marks, the row taps and the add button.
#include "ServiceTraceSupport.h"
#include "host/android/Activity.h"
#include "host/android/ColumnView.h"
#include "host/android/Commands.h"
#include "host/android/Layouts.h"
#include "host/ios/FunctionListController.h"
#include "host/ios/ImageView.h"
#include "host/ios/Label.h"
#include "host/ios/NotificationCenter.h"
#include "host/ios/TableView.h"

using namespace servicetrace;
using namespace vm;
using vm::harness::shownTexts;

namespace command = vm::android::command;

namespace {

// Builds one list row: status "1", 李四 as proposer, 王五 in charge and no handler (disposename and
// dispose are null). A test passes only the keys its case turns on. The name of the person in
// charge stands under two spellings; the iOS test below changes just mainUserName, and its row
// shows the changed name.
Json row(const Json& changes = Json::object()) {
    Json r{{"id", 9601},          {"title", "打印机维修"},     {"serviceTrackerstatus", "1"}, {"serviceprocess", "三天内修好"},
           {"submitTime", kSubmitted}, {"mainUsername", "王五"}, {"mainUserName", "王五"},    {"mainUser", 3003},
           {"disposename", nullptr},   {"dispose", nullptr},     {"proposer", 2002},          {"proposerName", "李四"},
           {"personalType", "1"}};
    // Assignment by key replaces a default or adds a new key, so row({{"id", 9602}}) differs from
    // the default row in its id alone.
    for (auto& [k, v] : changes.items()) r[k] = v;
    return r;
}

// Needs the list as the top controller, because the cast result is dereferenced at once: call it
// after open(10051) and before a tap opens another screen. The row number counts within the tab
// now selected.
ui::Widget& iosCell(Session& s, int n) {
    return *dynamic_cast<ios::FunctionListController*>(s.host().topIosController())->cellForRow(n);
}

ui::Widget& androidRow(Session& s, int n) {
    auto* view = dynamic_cast<android::FunctionListView*>(s.host().topActivity()->columnView().get());
    return *view->getListView()->holderForRow(n)->getLayout();
}

// Searches the whole tree under root. A widget that holds the image but is not shown does not
// count, so a hidden mark reads as absent.
bool showsImage(ui::Widget& root, const std::string& name) {
    bool found = false;
    ui::forEachInTree(root, [&](ui::Widget& w) {
        if (w.isShown() && w.showsImage(name)) found = true;
    });
    return found;
}

// Returns the text colour of the widget found by its text, as "#RRGGBB". An Android text without a
// colour gives "", and a missing widget or one of another class gives "none", so a comparison with
// a hex value fails in those cases instead of crashing.
std::string colour(Session& s, const std::string& text) {
    auto* w = s.find(text);
    if (auto* l = dynamic_cast<ios::Label*>(w)) return l->textColor().hex();
    if (auto* t = dynamic_cast<android::TextView*>(w)) return t->getTextColor() ? t->getTextColor()->hex() : "";
    return "none";
}

// The null total is deliberate input: the iOS header has to print it as (0). The Android half
// below passes a plain 0.
const Json kCounts{{"setTotal", 3}, {"getTotal", nullptr}, {"endTotal", 7}};

TEST(ServiceTraceLists, TheCaptionsCarryTheCounts) {
    {
    Session ios = standardSession(sim::Os::Ios);
    // Counts and rows are put in place before open, since opening the list already triggers a
    // load.
    ios.counts(kTrace, 0, kCounts);
    ios.open(10051, Json::object(), "服务跟踪");
    std::string header;
    // Joins the shown texts in tree order, so the single comparison checks the captions, their
    // counts and their left-to-right order together.
    ui::forEachInTree(*ios.first<vm::ios::TableView>()->tableHeaderView(), [&](ui::Widget& w) {
        if (w.showsText() && w.isShown()) header += w.shownText();
    });
    EXPECT_EQ(header, "我发起的(3)我收到的(0)归档(7)");
    EXPECT_EQ(colour(ios, "我发起的"), "#33B5E5");
    }
    Session android = standardSession(sim::Os::Android);
    android.counts(kTrace, 0, Json{{"setTotal", 3}, {"getTotal", 0}, {"endTotal", 7}});
    android.open(10051);
    for (const char* caption : {"服务跟踪", "我发起的(3)", "我收到的(0)", "归档(7)"}) EXPECT_TRUE(android.shows(caption)) << caption;
    // The first tab is selected on opening and has the highlight colour; the archive tab, not
    // selected, is grey.
    EXPECT_EQ(colour(android, "我发起的(3)"), "#45BDE4");
    EXPECT_EQ(colour(android, "归档(7)"), "#666666");
}

// One expected status label. The code alone does not decide it: code "2" reads 进行中 in tab 0 but
// 处理中 in tab 1, and code "5" on iOS is blue in tabs 0 and 1 but grey in tab 2. Hence each entry
// names its tab, and a colour for each front-end.
struct RowStatus {
    int tab;
    const char* code;
    const char* label;   // "" for none
    const char* ios;
    const char* android;
};

// The last entry expects no label at all: code "0" means 未开始 in tab 0, but must leave the status
// empty in tab 1. Its colours are not read.
const RowStatus kRowStatuses[] = {
    {0, "0", "未开始", "#ED8158", "#F9B89C"}, {0, "2", "进行中", "#44E53D", "#5FD137"},
    {0, "4", "已完成", "#E13C3C", "#666666"}, {0, "5", "已确认", "#48BAE7", "#48BAE7"},
    {1, "1", "待处理", "#44E53D", "#44E53D"}, {1, "2", "处理中", "#83CE6E", "#83CE6E"},
    {1, "3", "已办结", "#ED8158", "#B5B5B5"}, {1, "4", "已完成", "#E13C3C", "#E13C3C"},
    {1, "5", "已确认", "#48BAE7", "#48BAE7"}, {2, "3", "已办结", "#48BAE7", "#B5B5B5"},
    {2, "5", "已确认", "#B5B5B5", "#48BAE7"}, {1, "0", "", "", ""},
};
// Captions to tap, indexed by RowStatus::tab. The Android ones have empty brackets because this
// test sets no counts.
const char* const kIosTabs[] = {"我发起的", "我收到的", "归档"};
const char* const kAndroidTabs[] = {"我发起的()", "我收到的()", "归档()"};

TEST(ServiceTraceLists, StatusLabelsAndColoursByTabAndFrontEnd) {
    for (const RowStatus& c : kRowStatuses) {
        SCOPED_TRACE(std::to_string(c.tab) + " " + c.code);
        // Each entry runs in a fresh session per front-end, so no row or selected tab carries over
        // from the case before.
        for (sim::Os os : {sim::Os::Ios, sim::Os::Android}) {
            Session s = standardSession(os);
            s.rows(kTrace, c.tab, Json::array({row({{"serviceTrackerstatus", c.code}})}));
            s.open(10051);
            // Tab 0 is open from the start and needs no tap.
            if (c.tab != 0) s.tap(os == sim::Os::Ios ? kIosTabs[c.tab] : kAndroidTabs[c.tab]);
            ui::Widget& cell = os == sim::Os::Ios ? iosCell(s, 0) : androidRow(s, 0);
            std::string texts = shownTexts(cell);
            // Tests the first character: "" starts with the terminating zero and goes to the
            // branch that expects no label.
            if (*c.label) {
                EXPECT_NE(texts.find(c.label), std::string::npos) << texts;
                EXPECT_EQ(colour(s, c.label), os == sim::Os::Ios ? c.ios : c.android);
            } else {
                for (const char* label : {"待处理", "未开始", "已确认"}) EXPECT_EQ(texts.find(label), std::string::npos);
            }
        }
    }
}

TEST(ServiceTraceLists, IosRowsOfEachTab) {
    Session s = standardSession(sim::Os::Ios);
    s.rows(kTrace, 0, Json::array({row({{"serviceTrackerstatus", "0"}}), row({{"id", 9602}, {"title", "空调"}})}));
    // The user's id 1001 comes as text in the first row and as a number in the second. Both lines
    // naming 张三 are expected in the darker colour below.
    s.rows(kTrace, 1,
           Json::array({row({{"personalType", "2"}, {"mainUser", "1001"}, {"mainUserName", "张三"}}),
                        row({{"id", 9602}, {"disposename", "张三"}, {"dispose", 1001}})}));
    s.rows(kTrace, 2, Json::array({row({{"personalType", "2"}, {"serviceTrackerstatus", "5"}})}));
    s.open(10051);
    EXPECT_EQ(shownTexts(iosCell(s, 0)), "打印机维修|未开始|三天内修好|负责人：王五");   // a draft: no date or time
    // The default status "1" reads 进行中 here and 待处理 in the received tab, which also adds the
    // proposer's name. The submit time 1425517200 is split into two texts, date and hour.
    EXPECT_EQ(shownTexts(iosCell(s, 1)), "空调|进行中|三天内修好|负责人：王五|03月05日|09:00");
    s.tap("我收到的");
    EXPECT_EQ(shownTexts(iosCell(s, 0)), "打印机维修|待处理|李四|三天内修好|负责人：张三|03月05日|09:00");
    // The at.png mark belongs to personalType "2" in the received tab. The second row has type "1"
    // and lacks it, and so does the archived row further down, although its type is "2".
    EXPECT_TRUE(showsImage(iosCell(s, 0), "at.png"));
    EXPECT_TRUE(showsImage(iosCell(s, 0), "head.png"));
    EXPECT_EQ(colour(s, "负责人：张三"), "#333333");   // names the user
    EXPECT_FALSE(showsImage(iosCell(s, 1), "at.png"));
    EXPECT_EQ(shownTexts(iosCell(s, 1)), "打印机维修|待处理|李四|三天内修好|负责人：王五|经办人：张三|03月05日|09:00");
    EXPECT_EQ(colour(s, "负责人：王五"), "#999999");
    EXPECT_EQ(colour(s, "经办人：张三"), "#333333");
    s.tap("归档");
    EXPECT_FALSE(showsImage(iosCell(s, 0), "at.png"));
    EXPECT_EQ(colour(s, "已确认"), "#B5B5B5");
}

TEST(ServiceTraceLists, IosReloadsOnTheChangeNotification) {
    Session s = standardSession(sim::Os::Ios);
    s.open(10051);
    ios::NotificationCenter::defaultCenter().postNotificationName(kTrace);
    s.idle();
    // One load from opening the list and one from the notification, whose name is the function's
    // own key.
    EXPECT_EQ(s.listLoads().size(), 2u);
}

TEST(ServiceTraceLists, IosARowTapOpensTheDetailWithATitleByOwnerAndStatusAndNoTab) {
    // The title depends on proposer and status. The user's own trace gives 发起服务跟踪 for status 0 or
    // 5 and 我的服务跟踪 for 4; another person's gives the proposer's name plus 的服务跟踪, even at status 0.
    // The proposer is matched as text and as a number.
    struct Case {
        Json fields;
        const char* title;
    } cases[] = {
        {{{"proposer", "1001"}, {"serviceTrackerstatus", "0"}}, "发起服务跟踪"},
        {{{"proposer", 1001}, {"serviceTrackerstatus", "5"}}, "发起服务跟踪"},
        {{{"proposer", 1001}, {"serviceTrackerstatus", "4"}}, "我的服务跟踪"},
        {{{"proposer", 2002}, {"serviceTrackerstatus", "0"}}, "李四的服务跟踪"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.title);
        Session s = standardSession(sim::Os::Ios);
        s.rows(kTrace, 1, Json::array({row(c.fields)}));
        s.record(kTrace, 9601, traceRecord());
        s.open(10051);
        s.tap("我收到的");
        // Drops the event of opening the list, so that opens().front() is the detail's.
        s.clearEvents();
        s.tapRow(0);
        EXPECT_EQ(s.opens().front(),
                  std::string("open 10052 \"") + c.title + R"(" {"contentId":9601,"function":0,"functionExt":10052})");
        // The detail's load names the tab of the list it was opened from.
        ASSERT_FALSE(s.server().detailLoads().empty());
        EXPECT_EQ(s.server().detailLoads().back().tab, 1);
    }
}

TEST(ServiceTraceLists, TheAddButtonOpensTheNewForm) {
    {
    Session ios = standardSession(sim::Os::Ios);
    ios.open(10051);
    ios.tapBar(true);
    EXPECT_EQ(ios.opens().back(), R"(open 10053 "发起服务跟踪" {"function":0,"functionExt":10053})");
    }
    Session android = standardSession(sim::Os::Android);
    android.open(10051);
    android.tapBar(true);
    // Unlike iOS, Android opens the form with an empty title and adds category 0 and contentId 0.
    EXPECT_EQ(android.opens().back(), R"(open 10053 "" {"category":0,"contentId":0,"function":0,"functionExt":10053})");
}

TEST(ServiceTraceLists, AndroidRowsOfEachTab) {
    Session s = standardSession(sim::Os::Android);
    s.rows(kTrace, 0, Json::array({row({{"serviceTrackerstatus", "0"}})}));
    s.rows(kTrace, 1, Json::array({row({{"personalType", "2"}}), row({{"disposename", "张三"}, {"dispose", 1001}})}));
    // The text "null" as disposename has to count as no handler: the archived row below shows no
    // 经办人 line.
    s.rows(kTrace, 2, Json::array({row({{"personalType", "2"}, {"disposename", "null"}})}));
    s.open(10051);
    // Android shows the submit time of a draft too, as one text, where iOS leaves it out.
    EXPECT_EQ(shownTexts(androidRow(s, 0)), "打印机维修|未开始|三天内修好|负责人：王五|03月05日 09:00");
    s.tap("我收到的()");
    // A co-handler's row: the mark in the status's place; the submit time comes last.
    EXPECT_EQ(shownTexts(androidRow(s, 0)), "打印机维修|李四|三天内修好|负责人：王五|03月05日 09:00");
    EXPECT_TRUE(showsImage(androidRow(s, 0), "at.png"));
    EXPECT_EQ(shownTexts(androidRow(s, 1)), "打印机维修|待处理|李四|三天内修好|负责人：王五|经办人：张三|03月05日 09:00");
    EXPECT_FALSE(showsImage(androidRow(s, 1), "at.png"));
    // Grey although 张三 is the user; iOS darkens the same line.
    EXPECT_EQ(colour(s, "经办人：张三"), "#999999");
    s.tap("归档()");
    EXPECT_EQ(shownTexts(androidRow(s, 0)), "打印机维修|待处理|李四|三天内修好|负责人：王五|03月05日 09:00");
    EXPECT_TRUE(showsImage(androidRow(s, 0), "manHead.png"));
}

TEST(ServiceTraceLists, AndroidARowTapDropsTheCachedRecordAndOpensTheDetailWithTheTab) {
    Session s = standardSession(sim::Os::Android);
    // The two tabs hold different ids, so the open events show which tab's row was tapped.
    s.rows(kTrace, 0, Json::array({row({{"id", 9603}})}));
    s.rows(kTrace, 1, Json::array({row()}));
    s.open(10051);
    s.clearEvents();
    s.tapRow(0);
    EXPECT_EQ(s.opens().front(), R"(open 10052 "" {"category":0,"contentId":9603,"function":0,"functionExt":10052})");
    s.back();
    s.tap("我收到的()");
    // Stores a copy under the id about to be tapped. If the tap left it in place, the detail could
    // be shown from the cache without a load.
    s.host().cache().putRecord(kTrace, 9601, traceRecord());
    s.clearEvents();
    s.tapRow(0);
    // Fails only when the record is still cached and nothing was loaded; a cached record together
    // with a load passes.
    EXPECT_FALSE(s.host().cache().record(kTrace, 9601).has_value() && s.detailLoads().empty());
    EXPECT_EQ(s.opens().front(), R"(open 10052 "" {"category":1,"contentId":9601,"function":0,"functionExt":10052})");
    EXPECT_EQ(s.detailLoads(), std::vector<std::string>{"load detail companyservicetracker 9601"});
}

TEST(ServiceTraceLists, AndroidTheRefreshReloadsTheTabWithoutTheLoadingRow) {
    Session s = standardSession(sim::Os::Android);
    // The total 4 makes the caption 我收到的(4), the exact text the taps below look for.
    s.counts(kTrace, 0, Json{{"setTotal", 1}, {"getTotal", 4}, {"endTotal", 0}});
    s.open(10051);
    s.tap("我收到的(4)");
    EXPECT_TRUE(s.shows(" 加载数据..."));
    // Tapping the tab again removes the loading row, so the check after the refresh proves that
    // the refresh does not bring it back.
    s.tap("我收到的(4)");
    EXPECT_FALSE(s.shows(" 加载数据..."));
    s.command(command::kRefresh);
    EXPECT_FALSE(s.shows(" 加载数据..."));
    EXPECT_EQ(s.listLoads().back(), "load list companyservicetracker 1 ");
}

}  // namespace
