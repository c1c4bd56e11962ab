// The attendance list (10004): its tabs, rows and the screens a row opens, on both front-ends.
#include "Support.h"
#include "host/android/Commands.h"
#include "host/android/TextView.h"
#include "host/ios/FunctionListController.h"
#include "host/ios/ImageView.h"
#include "host/ios/Label.h"

namespace command = vm::android::command;

using namespace vm;
using namespace vm::harness;

namespace {

// The nearest widget around `anchor` (in the anchor's row) that shows exactly `text`.
ui::Widget* inRowOf(Session& s, const std::string& anchor, const std::function<bool(const std::string&)>& match) {
    // Climbs from the anchor's parent outwards and searches the whole subtree at each level, so
    // the match closest to the anchor wins and, within one level, the first in tree order. The
    // result is null when the anchor isn't found or no level up to the root has a match.
    ui::Widget* a = s.find(anchor);
    if (!a) return nullptr;
    for (ui::Widget* level = a->parent(); level; level = level->parent()) {
        ui::Widget* found = nullptr;
        ui::forEachInTree(*level, [&](ui::Widget& w) {
            if (!found && w.showsText() && w.isShown() && match(w.shownText())) found = &w;
        });
        if (found) return found;
    }
    return nullptr;
}

// A failed lookup, or a widget that is no label, gives "missing", which equals no colour, so the
// comparison fails with a readable value instead of dereferencing null.
std::string iosColour(Session& s, const std::string& anchor, const std::string& text) {
    auto* label = dynamic_cast<ios::Label*>(inRowOf(s, anchor, [&](const std::string& t) { return t == text; }));
    return label ? label->textColor().hex() : "missing";
}

// Matches by prefix because Android puts caption and time into one text view: "上班 " finds "上班
// 08:03". "default" stands for a view without a colour of its own, which is a valid expectation,
// unlike "missing".
std::string androidColour(Session& s, const std::string& anchor, const std::string& prefix) {
    auto* view = dynamic_cast<android::TextView*>(
        inRowOf(s, anchor, [&](const std::string& t) { return t.rfind(prefix, 0) == 0; }));
    if (!view) return "missing";
    return view->getTextColor() ? view->getTextColor()->hex() : "default";
}

TEST(AttendanceTabs, IosLoadsEachTabAsItsCategoryAndReloadsOnEveryTap) {
    Session s = standardSession(sim::Os::Ios);
    s.open(10004);
    EXPECT_EQ(s.listLoads(), (std::vector<std::string>{"load list companyattendancerecord 0 &type=personal"}));
    // Drops the load made by opening, so the list checked below holds the taps alone.
    s.clearEvents();
    s.tap("员工考勤");
    // The repeated tap is the point here: on iOS it has to load the same tab a second time.
    s.tap("员工考勤");
    s.tap("员工列表");
    EXPECT_EQ(s.listLoads(), (std::vector<std::string>{"load list companyattendancerecord 1 &type=employee",
                                                       "load list companyattendancerecord 1 &type=employee",
                                                       "load list companyattendancerecord 2 &type=employeelist"}));
    // The last tab tapped has the selected colour, and the first one is back to the unselected
    // grey.
    EXPECT_EQ(s.findAs<ios::Label>("员工列表")->textColor().hex(), "#33B5E5");
    EXPECT_EQ(s.findAs<ios::Label>("我的考勤")->textColor().hex(), "#969696");
}

TEST(AttendanceTabs, AndroidKeepsCategoryZeroAndIgnoresATapOnTheCurrentTab) {
    Session s = standardSession(sim::Os::Android);
    s.open(10004);
    EXPECT_TRUE(s.shows("考勤打卡"));
    s.tap("员工考勤");
    s.tap("员工考勤");
    s.tap("我的考勤");
    s.command(command::kRefresh);
    // Four loads for five actions: opening, the first tap, the tap back and the refresh. The
    // second tap on 员工考勤 adds none. The category stays 0 throughout, so only the type tells the
    // tabs apart.
    EXPECT_EQ(s.listLoads(), (std::vector<std::string>{"load list companyattendancerecord 0 &type=personal",
                                                       "load list companyattendancerecord 0 &type=employee",
                                                       "load list companyattendancerecord 0 &type=personal",
                                                       "load list companyattendancerecord 0 &type=personal"}));
    EXPECT_EQ(s.findAs<android::TextView>("我的考勤")->getTextColor()->hex(), "#45BDE4");
    EXPECT_EQ(s.findAs<android::TextView>("员工考勤")->getTextColor()->hex(), "#969696");
}

TEST(AttendanceTabs, AndroidShowsTheLoadingRowForATabWithACountUntilARowIsBound) {
    Session s = standardSession(sim::Os::Android);
    // Only the middle count is above zero, and only the middle tab is expected to show the loading
    // row.
    s.counts(kAttendance, 0, Json{{"setTotal", 0}, {"getTotal", 3}, {"endTotal", 0}});
    s.open(10004);
    EXPECT_FALSE(s.shows(" 加载数据..."));
    s.tap("员工考勤");  // a count, but the load brings no row
    EXPECT_TRUE(s.shows(" 加载数据..."));
    EXPECT_NE(s.dump().find("ProgressBar"), std::string::npos);
    s.tap("员工列表");  // no count
    EXPECT_FALSE(s.shows(" 加载数据..."));

    // The count is still 3, so it is the bound row that makes the loading row go away this time.
    s.rows(kAttendance, 0, Json::array({{{"id", 1}, {"username", "李四"}}}));
    s.tap("员工考勤");
    EXPECT_FALSE(s.shows(" 加载数据..."));
    EXPECT_TRUE(s.shows("李四"));
}

// One employee day summary per status code, on the days from Sunday 2015-03-01 on (nine days).
const struct StatusCase {
    // Goes into both startStatus and closeStatus, so one row tests both columns. Android treats 2
    // and 3 as mirror images: 2 colours the start and leaves the end at the default, 3 does the
    // reverse, while iOS shows the two alike. The code -1 stands for a day without times, and 9
    // lies beyond the coloured codes.
    int code;
    const char* iosStart;
    const char* iosEnd;
    const char* androidStart;
    const char* androidEnd;
} kStatusCases[] = {
    {-1, "#555555", "#555555", "#000000", "#000000"},
    {0, "#92CF67", "#92CF67", "#92CF67", "#92CF67"},
    {1, "#92CF67", "#92CF67", "default", "default"},
    {2, "#92CF67", "#FB5B47", "#92CF67", "default"},
    {3, "#92CF67", "#FB5B47", "default", "#92CF67"},
    {4, "#92CF67", "#FB5B47", "default", "default"},
    {5, "#92CF67", "#FB5B47", "default", "default"},
    {6, "#92CF67", "#92CF67", "default", "default"},
    {9, "#555555", "#555555", "default", "default"},
};
// Index 0 is Sunday, the weekday of the first row, so row i has the name at i % 7. Row 7 wraps
// round to Sunday again.
const char* const kIosWeekdays[] = {"星期天", "星期一", "星期二", "星期三", "星期四", "星期五", "星期六"};
const char* const kAndroidWeekdays[] = {"周日", "周一", "周二", "周三", "周四", "周五", "周六"};

// Builds one row per status case, with the day number worked into the other values so that each
// row can be told apart. The third case, code 1, becomes id 33, user 1003, 员工3, with 08:03 and
// 18:03 on 3 March.
Json daySummaries() {
    Json rows = Json::array();
    int day = 1;
    for (const auto& c : kStatusCases) {
        // The case without a status also gets -1 for both times, so that no clock time is expected
        // in its row.
        bool none = c.code == -1;
        rows.push_back({{"id", 30 + day},
                        {"userid", 1000 + day},
                        {"username", "员工" + std::to_string(day)},
                        {"time", march(day, 0, 0)},
                        {"start", none ? -1 : march(day, 8, day)},
                        {"close", none ? -1 : march(day, 18, day)},
                        {"startStatus", c.code},
                        {"closeStatus", c.code}});
        ++day;
    }
    return rows;
}

TEST(AttendanceRows, EmployeeListColoursWeekdaysAndTimesOnBothFrontEnds) {
    for (sim::Os os : {sim::Os::Ios, sim::Os::Android}) {
        Session s = standardSession(os);
        // The same tab loads as category 2 on iOS but as 0 on Android, so the rows must be
        // registered where each front-end asks for them.
        s.rows(kAttendance, os == sim::Os::Ios ? 2 : 0, daySummaries());
        s.open(10004);
        s.tap("员工列表");
        for (int i = 0; i < static_cast<int>(std::size(kStatusCases)); ++i) {
            const auto& c = kStatusCases[i];
            if (i == 7) s.scrollList(8);  // the last rows come into view
            std::string name = "员工" + std::to_string(i + 1);
            // One leading zero is enough for nine cases: i = 2 gives "03" here and "03月03日" below.
            // A tenth case would need other padding, here and in the date.
            std::string minute = "0" + std::to_string(i + 1);
            SCOPED_TRACE(std::string(sim::osName(os)) + " status " + std::to_string(c.code));
            std::string date = "03月0" + std::to_string(i + 1) + "日";
            if (os == sim::Os::Ios) {
                EXPECT_EQ(iosColour(s, name, "上班"), c.iosStart);
                EXPECT_EQ(iosColour(s, name, "下班"), c.iosEnd);
                EXPECT_NE(inRowOf(s, name, [&](const std::string& t) { return t == kIosWeekdays[i % 7]; }), nullptr);
                // The -1 row has no start time to look for, so only its captions and weekday are
                // checked.
                if (c.code != -1) {
                    EXPECT_EQ(iosColour(s, name, "08:" + minute), c.iosStart);
                }
            } else {
                EXPECT_EQ(androidColour(s, name, "上班 "), c.androidStart);
                EXPECT_EQ(androidColour(s, name, "下班 "), c.androidEnd);
                EXPECT_NE(inRowOf(s, name, [&](const std::string& t) { return t == kAndroidWeekdays[i % 7]; }), nullptr);
                // Without a time Android still shows the caption with its trailing space. The
                // match is exact, so a stray time after it would fail the test.
                std::string start = c.code == -1 ? "上班 " : "上班 08:" + minute;
                EXPECT_NE(inRowOf(s, name, [&](const std::string& t) { return t == start; }), nullptr);
            }
            EXPECT_NE(inRowOf(s, name, [&](const std::string& t) { return t == date; }), nullptr);
        }
    }
}

// Own sign-ins: today's (by month and day on iOS, by "isToday" on Android) show the type darker.
Json ownRecords() {
    // The first two rows share month and day but not the year, and the second is marked as not
    // today, which separates the two front-ends' rules. workType comes both as text and as a
    // number. The last two rows have an unknown type and no "id".
    return Json::array({
        {{"id", 1}, {"Time", march(5, 8, 30)}, {"workType", "1"}, {"status", 4}, {"address", "甲地"}, {"totalEstimate", 2}, {"isToday", 1}},
        {{"id", 2}, {"Time", sim::fromLocal(2014, 3, 5, 8, 30, 0)}, {"workType", 3}, {"status", 0}, {"address", "乙地"}, {"isToday", 0}},
        {{"id", 3}, {"Time", march(4, 17, 45)}, {"workType", "2"}, {"status", -1}, {"address", "丙地"}, {"isToday", 0}},
        {{"id", 4}, {"Time", march(3, 12, 0)}, {"workType", "9"}, {"address", "丁地"}, {"isToday", 0}},
        {{"Time", march(2, 12, 0)}, {"address", "无号"}},
    });
}

TEST(AttendanceRows, IosOwnRecordsShowTypeTodayAndStatusImage) {
    Session s = standardSession(sim::Os::Ios);
    s.rows(kAttendance, 0, ownRecords());
    s.open(10004);
    // On iOS the type of a record counted as today's is #555555 and that of other days #999999.
    EXPECT_EQ(iosColour(s, "甲地", "上班"), "#555555");
    EXPECT_EQ(iosColour(s, "乙地", "其他"), "#555555");  // an earlier year's 5 March
    EXPECT_EQ(iosColour(s, "丙地", "下班"), "#999999");
    EXPECT_EQ(iosColour(s, "丙地", "17:45"), "#999999");
    EXPECT_NE(inRowOf(s, "甲地", [](const std::string& t) { return t == "(2)"; }), nullptr);
    EXPECT_NE(inRowOf(s, "甲地", [](const std::string& t) { return t == "评论"; }), nullptr);
    EXPECT_EQ(s.findAs<ios::Label>("甲地")->numberOfLines(), 2);  // the address wraps over two lines at most
    // A type outside 1 to 4 leaves the label empty; a row without "id" is not drawn.
    EXPECT_NE(inRowOf(s, "丁地", [](const std::string& t) { return t == "03-03"; }), nullptr);
    // This is the text Android shows for the row of type 9; on iOS it must not appear.
    EXPECT_FALSE(s.shows("work2"));
    EXPECT_FALSE(s.shows("无号"));

    auto* list = dynamic_cast<ios::FunctionListController*>(s.host().topIosController());
    // The status picture has no text to search for, so the dump of the single cell is examined.
    // Rows count from 0, so row 2 is the record with id 3.
    auto statusImage = [&](int row) { return ui::dumpTree(*list->cellForRow(row)).find("image=normal.png") != std::string::npos; };
    EXPECT_TRUE(statusImage(0));   // status 4 counts like 0 to 6
    EXPECT_TRUE(statusImage(1));
    EXPECT_FALSE(statusImage(2));  // -1 on a new row: no image
}

TEST(AttendanceRows, AndroidOwnRecordsAndTheLayoutOfTheCurrentTab) {
    Session s = standardSession(sim::Os::Android);
    s.rows(kAttendance, 0, ownRecords());
    s.open(10004);
    EXPECT_EQ(androidColour(s, "甲地", "上班"), "#333333");
    // The record of 5 March 2014 is light here because its "isToday" is 0, whereas iOS shows it
    // dark by its month and day.
    EXPECT_EQ(androidColour(s, "乙地", "其他"), "#999999");
    EXPECT_EQ(androidColour(s, "丁地", "work2"), "#999999");
    EXPECT_NE(inRowOf(s, "甲地", [](const std::string& t) { return t == "(2)"; }), nullptr);
    EXPECT_NE(inRowOf(s, "丙地", [](const std::string& t) { return t == "17:45"; }), nullptr);
    // Searches the whole screen, so this shows that some row has the picture, not which one.
    EXPECT_NE(s.dump().find("image=normal_1.png"), std::string::npos);

    // The same rows bound under the employee list show only the day-summary layout.
    s.tap("员工列表");
    EXPECT_FALSE(s.shows("甲地"));
    EXPECT_TRUE(s.shows("上班 "));
}

TEST(AttendanceRows, IosEmployeeRecordsAreGreenOnlyForARatedStatus) {
    Session s = standardSession(sim::Os::Ios);
    // Two records that differ in status, 6 against -1, registered under category 1, which iOS asks
    // for on this tab.
    s.rows(kAttendance, 1,
           Json::array({{{"id", 5}, {"userId", 1002}, {"username", "李四"}, {"workType", "4"}, {"status", 6},
                         {"Time", march(5, 8, 5)}, {"address", "机场"}},
                        {{"id", 6}, {"userId", 1003}, {"username", "王五"}, {"workType", "1"}, {"status", -1},
                         {"Time", march(5, 8, 7)}, {"address", "公司"}}}));
    s.open(10004);
    s.tap("员工考勤");
    EXPECT_EQ(iosColour(s, "李四", "出差"), "#92CF67");
    EXPECT_EQ(iosColour(s, "王五", "上班"), "#000000");
    EXPECT_NE(inRowOf(s, "李四", [](const std::string& t) { return t == "03月05日"; }), nullptr);
    EXPECT_NE(inRowOf(s, "李四", [](const std::string& t) { return t == "08:05"; }), nullptr);
    // The face picture is requested by the row's userId, here 1002 for 李四.
    EXPECT_NE(s.dump().find("userFaceImage.jsp?uid=1002&subnail=1"), std::string::npos);
}

TEST(AttendanceOpenings, IosRowsOpenTheDetailOrTheEmployeeWithTheirTitlesAndTheTabReloadsOnReturn) {
    // Each case is a tab, a row, the opening expected from the tap and the load expected on
    // return. In the employee list user 1001 gets the title 我的考勤, while user 1002 gets one with
    // the name, 李四的考勤.
    const struct {
        const char* tab;
        int row;
        const char* open;
        const char* reload;
    } cases[] = {
        {"我的考勤", 0, R"(open 10005 "我的考勤记录" {"contentId":11,"function":0,"functionExt":10005})",
         "load list companyattendancerecord 0 &type=personal"},
        {"员工考勤", 0, R"(open 10005 "李四的考勤记录" {"contentId":21,"function":0,"functionExt":10005})",
         "load list companyattendancerecord 1 &type=employee"},
        {"员工列表", 0, R"(open 10027 "我的考勤" {"function":0,"functionExt":10027,"type":"someone","userid":1001})",
         "load list companyattendancerecord 2 &type=employeelist"},
        {"员工列表", 1, R"(open 10027 "李四的考勤" {"function":0,"functionExt":10027,"type":"someone","userid":1002})",
         "load list companyattendancerecord 2 &type=employeelist"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.open);
        // A fresh session per case keeps the openings and loads of one case out of the next.
        Session s = standardSession(sim::Os::Ios);
        s.rows(kAttendance, 0, Json::array({{{"id", 11}, {"userId", 1001}, {"username", "张三"}}}));
        s.rows(kAttendance, 1, Json::array({{{"id", 21}, {"userId", 1002}, {"username", "李四"}}}));
        // The employee list names the user in "userid", while the rows of the other two tabs use
        // "userId". The tap has to pass on the right one.
        s.rows(kAttendance, 2,
               Json::array({{{"id", 31}, {"userid", 1001}, {"username", "张三"}}, {{"id", 32}, {"userid", 1002}, {"username", "李四"}}}));
        s.open(10004);
        s.tap(c.tab);
        s.tapRow(c.row);
        EXPECT_EQ(s.opens().back(), c.open);
        s.back();
        // Coming back must load the tab that was left, with its own category and type, and not the
        // first tab.
        EXPECT_EQ(s.listLoads().back(), c.reload);
    }
}

TEST(AttendanceOpenings, AndroidRowsOpenTheDetailByItemIdAndTheEmployeeByCategory) {
    Session s = standardSession(sim::Os::Android);
    s.rows(kAttendance, 0, Json::array({{{"id", 11}, {"userid", 1002}, {"username", "李四"}}}));
    s.open(10004);
    s.tapRow(0);
    // The row's id 11 travels as contentId, and the category stays 0. Unlike iOS, the title is
    // empty.
    EXPECT_EQ(s.opens().back(), R"(open 10005 "" {"category":0,"contentId":11,"function":0,"functionExt":10005})");
    s.back();
    s.tap("员工列表");
    s.tapRow(0);
    // The same row opened from the employee list sends its id 11 as the category and leaves
    // contentId at 0. The user id 1002 doesn't appear in the opening.
    EXPECT_EQ(s.opens().back(), R"(open 10027 "" {"category":11,"contentId":0,"function":0,"functionExt":10027})");
}

TEST(AttendanceRows, MalformedRowsDrawWithoutCrashingOnEveryTab) {
    // The first row gives its fields wrong types or unreadable values, the second has a null id,
    // and the last three aren't objects at all.
    const Json rows = Json::array({
        {{"id", "x"}, {"Time", "abc"}, {"workType", nullptr}, {"status", "bad"}, {"address", 7}, {"totalEstimate", nullptr},
         {"userId", nullptr}, {"userid", Json::array()}, {"start", "?"}, {"close", nullptr}, {"startStatus", Json::array({1})},
         {"closeStatus", Json::object()}, {"time", Json::object()}, {"isToday", "yes"}, {"username", nullptr}},
        {{"id", nullptr}},
        5,
        "text",
        Json::array(),
    });
    for (sim::Os os : {sim::Os::Ios, sim::Os::Android}) {
        Session s = standardSession(os);
        // iOS loads its tabs as categories 0 to 2, so the rows are registered under all three;
        // Android asks only for 0.
        for (int category = 0; category < 3; ++category) s.rows(kAttendance, category, rows);
        s.open(10004);
        s.tap("员工考勤");
        s.tap("员工列表");
        s.tap("我的考勤");
        // Reaching this line means that every tab was drawn without an exception, and the check
        // adds that the list is still the screen on top.
        EXPECT_EQ(s.topPlugin(), 10004);
    }
}

}  // namespace
