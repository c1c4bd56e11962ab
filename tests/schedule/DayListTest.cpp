// The day schedule list (10002) on both front-ends.
#include <set>

#include "ScheduleSupport.h"
#include "host/android/Activity.h"
#include "host/android/ColumnView.h"
#include "host/android/Commands.h"
#include "host/android/Layouts.h"
#include "host/ios/Button.h"
#include "host/ios/FunctionListController.h"
#include "host/ios/ImageView.h"
#include "host/ios/Label.h"

namespace command = vm::android::command;

using namespace schedule_test;
namespace ios = vm::ios;
namespace android = vm::android;
namespace ui = vm::ui;

namespace {

const Os kBoth[] = {Os::Ios, Os::Android};

// Builds a schedule row from a "YYYY-MM-DD HH:MM" start. Priority and reminder are Json and not
// int so that a test can pass a text or a null.
Json row(long long id, const std::string& begin, const std::string& content, Json priority = 0, Json remind = 0) {
    return Json{{"id", id}, {"beginTime", at(begin)}, {"content", content}, {"priority", priority}, {"remindTime", remind}};
}

// A widget belongs to one front-end, so at most one of the casts succeeds. No image widget and an
// image widget without a picture both give "".
std::string imageOf(ui::Widget& w) {
    if (auto* i = dynamic_cast<ios::ImageView*>(&w)) return i->image() ? i->image()->name : "";
    if (auto* a = dynamic_cast<android::ImageView*>(&w)) return a->getDrawable() ? a->getDrawable()->name() : "";
    return "";
}

// The pictures and texts of the part of a row that holds the priority caption (the only row).
struct RowParts {
    // Pictures are tested for presence alone, so a set will do. Texts keep the order of the tree
    // walk and their repeats, because a test compares the whole list.
    std::set<std::string> images;
    std::vector<std::string> texts;
};
RowParts partsOf(Session& s, Os os) {
    RowParts parts;
    // The caption differs by front-end: a full-width colon on iOS, a plain one on Android. The
    // Android caption sits one level deeper, and the part reached there does not hold the row's
    // date and time.
    ui::Widget* holder = os == Os::Ios ? s.get("优先级：").parent() : s.get("优先级:").parent()->parent();
    ui::forEachInTree(*holder, [&](ui::Widget& w) {
        if (std::string image = imageOf(w); !image.empty()) parts.images.insert(image);
        // Empty texts are kept, so a blank reminder still takes its place in the list.
        if (w.showsText()) parts.texts.push_back(w.shownText());
    });
    return parts;
}

// Calling front() on an empty list is undefined, so no load at all reads as "" and fails the
// comparison with a message.
std::string firstLoad(Session& s) { return s.listLoads().empty() ? "" : s.listLoads().front(); }

TEST(DayLabel, ShowsTheDateAndItsWeekdayAndEveryLoadAsksForThatDay) {
    // Negative `steps` go back and positive ones forward. The cases cross a month and a year, and
    // Sunday has two spellings: 星期天 on iOS, 星期日 on Android.
    struct Case {
        const char* name;
        Os os;
        const char* now;
        int steps;
        const char* label;
        const char* day;
    } cases[] = {
        {"iosToday", Os::Ios, "2015-03-05 09:00", 0, "2015-03-05\n星期四", "2015-03-05"},
        {"androidToday", Os::Android, "2015-03-05 09:00", 0, "2015-03-05\n星期四", "2015-03-05"},
        {"iosBackFromMonday", Os::Ios, "2015-03-09 09:00", -1, "2015-03-08\n星期天", "2015-03-08"},
        {"androidBackFromMonday", Os::Android, "2015-03-09 09:00", -1, "2015-03-08\n星期日", "2015-03-08"},
        {"iosIntoMarchLateAtNight", Os::Ios, "2015-02-28 23:30", 1, "2015-03-01\n星期天", "2015-03-01"},
        {"androidToSaturday", Os::Android, "2015-03-05 09:00", 2, "2015-03-07\n星期六", "2015-03-07"},
        {"iosBackAcrossTheYear", Os::Ios, "2015-01-01 00:10", -1, "2014-12-31\n星期三", "2014-12-31"},
    };
    for (auto& c : cases) {
        Session s = standardSession(c.os);
        // The clock is set before the opening, because the first load already asks for the current
        // day.
        s.now(c.now);
        s.open(10002);
        // The first load already carries the day the label shows.
        EXPECT_EQ(firstLoad(s), "load list companyuserschedule 0 &date=" + std::string(c.now).substr(0, 10)) << c.name;
        // For androidToSaturday two taps on 后一天 go from 2015-03-05 to 2015-03-07.
        for (int i = 0; i < std::abs(c.steps); ++i) s.tap(c.steps < 0 ? "前一天" : "后一天");
        EXPECT_TRUE(s.shows(c.label)) << c.name << "\n" << s.dump();
        EXPECT_EQ(s.listLoads().back(), std::string("load list companyuserschedule 0 &date=") + c.day) << c.name;
        // One load for the opening and one for each tap, so two steps make three; a step that
        // loaded twice would fail here.
        EXPECT_EQ(s.listLoads().size(), static_cast<std::size_t>(1 + std::abs(c.steps))) << c.name;
    }
}

TEST(DayList, LoadsTheWholeDayInOnePage) {
    Session s = standardSession(Os::Ios);
    s.open(10002);
    // An ASSERT, since front() below needs an entry. The server's own list is read here because it
    // keeps a query's fields, where the session's holds lines of text.
    ASSERT_EQ(s.server().listLoads().size(), 1u);
    auto& q = s.server().listLoads().front();
    EXPECT_EQ(q.filterStyle, -1);
    EXPECT_EQ(q.listMode, 0);
    EXPECT_EQ(q.pageSize, 0);  // no paging
    EXPECT_EQ(q.category, 0);
}

// The clock moves on by 90 minutes after the list opened; the new item's start is the shown
// moment: iOS keeps the opening moment and steps it, Android computes it anew from the clock.
TEST(DayStepping, AddingOpensTheEditorAtTheShownMoment) {
    // The taps forward come first, then those back; five each way must end on the opening day.
    struct Case {
        const char* name;
        Os os;
        int forward, back;
        const char* label;
        const char* start;
    } cases[] = {
        {"iosThereAndBack", Os::Ios, 5, 5, "2015-03-05\n星期四", "2015-03-05 09:00"},
        {"androidThereAndBack", Os::Android, 5, 5, "2015-03-05\n星期四", "2015-03-05 10:30"},
        {"iosThreeAhead", Os::Ios, 3, 0, "2015-03-08\n星期天", "2015-03-08 09:00"},
        {"androidThreeAhead", Os::Android, 3, 0, "2015-03-08\n星期日", "2015-03-08 10:30"},
    };
    for (auto& c : cases) {
        Session s = standardSession(c.os);
        s.open(10002);
        // Moves 09:00 to 10:30 after the opening and before the taps. Without it both front-ends
        // would give the same start and the two ways of computing it could not be told apart.
        s.host().clock().advance(90 * 60);
        for (int i = 0; i < c.forward; ++i) s.tap("后一天");
        for (int i = 0; i < c.back; ++i) s.tap("前一天");
        EXPECT_TRUE(s.shows(c.label)) << c.name;
        s.tapBar(true);
        std::string start = std::to_string(at(c.start));
        // The moment travels differently: iOS sends it as `currentTime` with `contentId` 0 and the
        // action "add", Android sends it as `contentId` itself with `category` 1. The whole line
        // is compared, so an additional key fails too.
        std::string expected =
            c.os == Os::Ios
                ? R"(open 10003 "增加日程" {"action":"add","contentId":0,"currentTime":)" + start +
                      R"(,"function":0,"functionExt":10003})"
                : R"(open 10003 "" {"category":1,"contentId":)" + start + R"(,"function":0,"functionExt":10003})";
        EXPECT_EQ(s.opens().back(), expected) << c.name;
        EXPECT_EQ(s.screenCount(), 2) << c.name;  // the list stays beneath
    }
}

// The offset outlives the screen: after one step forward and a close, opening again in the same
// session starts on 2015-03-06, in the label and in the load, though the clock still says
// 2015-03-05.
TEST(DayStepping, AndroidKeepsTheDayOffsetWithTheModule) {
    Session s = standardSession(Os::Android);
    s.open(10002);
    s.tap("后一天");
    s.back();
    s.open(10002);
    EXPECT_TRUE(s.shows("2015-03-06\n星期五"));
    EXPECT_EQ(s.listLoads().back(), "load list companyuserschedule 0 &date=2015-03-06");
}

// Each front-end's looks of a row drawn at 09:00 for an item at 23:00.
TEST(DayRows, DrawTimeContentPriorityAndReminder) {
    // What one front-end shows for the row; each case holds one for iOS and one for Android
    // because they treat odd values differently.
    struct Look {
        const char* content;
        const char* priority;  // "" no picture
        const char* remind;
    };
    // Codes sent as texts count as numbers: "2" is urgent and "3" is 60 minutes. For priority 5
    // and reminder 7 iOS falls back to the normal picture and a blank reminder, while Android
    // shows neither. A null content is blank on iOS and the word "null" on Android; a reminder of
    // "x" reads as 0 on iOS, hence 按时提醒, and is blank on Android.
    struct Case {
        const char* name;
        Json content, priority, remind;
        Look ios, android;
    } cases[] = {
        {"normalAtTheTime", "周会", 0, 0, {"周会", "normal.png", "    :按时提醒"}, {"周会", "normal.png", ":按时提醒"}},
        {"importantTenBefore", "周会", 1, 1, {"周会", "important.png", "    :前10分钟"}, {"周会", "important.png", ":提前10分钟"}},
        {"urgentThirtyBefore", "周会", 2, 2, {"周会", "urgent.png", "    :前30分钟"}, {"周会", "urgent.png", ":提前30分钟"}},
        {"codesAsTexts", "周会", "2", "3", {"周会", "urgent.png", "    :前60分钟"}, {"周会", "urgent.png", ":提前60分钟"}},
        {"outsideTheTables", "周会", 5, 7, {"周会", "normal.png", ""}, {"周会", "", ""}},
        {"nullsAndText", nullptr, nullptr, "x", {"", "normal.png", "    :按时提醒"}, {"null", "", ""}},
    };
    for (Os os : kBoth) {
        for (auto& c : cases) {
            Session s = standardSession(os);
            Json r = row(7, "2015-03-05 23:00", "", c.priority, c.remind);
            // Set afterwards because row() takes the content as a string and could not carry the
            // null.
            r["content"] = c.content;
            s.rows(kFunction, 0, Json::array({r}));
            s.open(10002);
            const Look& look = os == Os::Ios ? c.ios : c.android;
            RowParts parts = partsOf(s, os);
            if (os == Os::Ios) {
                // On iOS the date and time lie within the part collected, so they lead the list.
                // On Android they lie outside it and are looked for on the whole screen.
                EXPECT_EQ(parts.texts, (std::vector<std::string>{"2015-03-05", "23:00", look.content, "优先级：", look.remind}))
                    << c.name;
            } else {
                EXPECT_EQ(parts.texts, (std::vector<std::string>{look.content, "优先级:", look.remind})) << c.name;
                EXPECT_TRUE(s.shows("2015-03-05") && s.shows("23:00")) << c.name;
            }
            std::set<std::string> priorities;
            // The part holds other pictures as well, such as the reminder's, so just the three
            // priority ones are picked out before comparing. This also catches two priorities
            // shown at once.
            for (const char* p : {"normal.png", "important.png", "urgent.png"})
                if (parts.images.count(p)) priorities.insert(p);
            std::set<std::string> expected;
            // Tests the first character: "" leaves the expected set empty, which demands that no
            // priority picture is shown.
            if (*look.priority) expected.insert(look.priority);
            EXPECT_EQ(priorities, expected) << vm::sim::osName(os) << " " << c.name;
            // The reminder's picture is there even where its text is blank.
            EXPECT_TRUE(parts.images.count("remindTime.png")) << c.name;
        }
    }
}

TEST(DayRows, RowsThatAreNoRecordsDrawEmpty) {
    for (Os os : kBoth) {
        Session s = standardSession(os);
        s.rows(kFunction, 0, Json::array({1, "x", nullptr, Json::array()}));
        s.open(10002);
        // A row without a readable start is drawn with the start of the Unix epoch; the day label
        // above the list must stay as it was.
        EXPECT_TRUE(s.shows("1970-01-01")) << vm::sim::osName(os);
        EXPECT_TRUE(s.shows("2015-03-05\n星期四")) << vm::sim::osName(os);
    }
}

TEST(DayRows, IosDrawsEarlierItemsAsPast) {
    // The session's clock stands at 09:00, so of two items on the same day 00:05 is past and 23:00
    // is still to come.
    struct Case {
        const char* time;
        const char* dateColour;
        const char* remindColour;
        const char* background;
    } cases[] = {
        {"00:05", "#A8A8A8", "#555555", "background2.png"},
        {"23:00", "#000000", "#FF7F00", "background.png"},
    };
    Session s = standardSession(Os::Ios);
    s.rows(kFunction, 0, Json::array({row(1, "2015-03-05 00:05", "早", 0, 1), row(2, "2015-03-05 23:00", "晚", 0, 1)}));
    s.open(10002);
    for (auto& c : cases) {
        // The cast gives null both when nothing shows the time and when it is no label, and the
        // next line stops the test in either case.
        auto* time = dynamic_cast<ios::Label*>(s.find(c.time));
        ASSERT_NE(time, nullptr) << c.time;
        EXPECT_EQ(time->textColor().hex(), c.dateColour) << c.time;
        RowParts parts;
        auto* panel = time->parent();
        ios::Label* remind = nullptr;
        // The search stays within the panel around this time, because both rows show the same
        // reminder text and a search of the whole screen could return the other row's label.
        ui::forEachInTree(*panel, [&](ui::Widget& w) {
            if (auto* l = dynamic_cast<ios::Label*>(&w); l && l->text() == "    :前10分钟") remind = l;
            if (std::string image = imageOf(w); !image.empty()) parts.images.insert(image);
        });
        ASSERT_NE(remind, nullptr) << c.time;
        EXPECT_EQ(remind->textColor().hex(), c.remindColour) << c.time;
        EXPECT_TRUE(parts.images.count(c.background)) << c.time;
        // Each count is 0 or 1, so a sum of 1 means that the other background is absent.
        EXPECT_EQ(parts.images.count("background.png") + parts.images.count("background2.png"), 1u) << c.time;
    }
}

TEST(DayRows, RowViewsAreBuiltOnceAndRefilledForTheNextDay) {
    for (Os os : kBoth) {
        Session s = standardSession(os);
        s.rows(kFunction, 0, Json::array({row(1, "2015-03-05 10:00", "一"), row(2, "2015-03-05 11:00", "二")}));
        s.open(10002);
        auto widgets = [&] { return s.findAll<ui::Widget>().size(); };
        // Counted with two rows shown. The next day is given two rows as well, so reused views
        // leave the total unchanged.
        std::size_t before = widgets();
        // Replaces the served list before the tap, so that the load made by the step receives the
        // new rows.
        s.rows(kFunction, 0, Json::array({row(3, "2015-03-06 12:00", "三", 2, 3), row(4, "2015-03-06 13:00", "四")}));
        s.tap("后一天");
        EXPECT_EQ(widgets(), before) << vm::sim::osName(os);
        EXPECT_TRUE(s.shows("三") && s.shows("四") && s.shows("12:00")) << vm::sim::osName(os);
        EXPECT_FALSE(s.shows("一")) << vm::sim::osName(os);
        if (os == Os::Ios) {
            // An equal widget total would also result from throwing the rows away and building new
            // ones. The creation counter rules that out: it must still be 2 after four rows were
            // drawn.
            auto* list = dynamic_cast<ios::FunctionListController*>(s.host().topIosController());
            EXPECT_EQ(list->cellsCreated(), 2) << s.dump();
        } else {
            auto* list = dynamic_cast<android::FunctionListView*>(s.host().topActivity()->columnView().get());
            EXPECT_EQ(list->getListView()->holdersCreated(), 2);
        }
    }
}

TEST(DayRows, ATapOpensTheEditorForThatItem) {
    struct Case {
        Os os;
        // Android marks an edit by `category` 0, where adding sends 1; iOS leaves out the action
        // and sets another title.
        const char* open;
    } cases[] = {
        {Os::Ios, R"(open 10003 "编辑日程" {"contentId":9003,"function":0,"functionExt":10003})"},
        {Os::Android, R"(open 10003 "" {"category":0,"contentId":9003,"function":0,"functionExt":10003})"},
    };
    for (auto& c : cases) {
        Session s = standardSession(c.os);
        // An id that equals the tag of a row part must not confuse the row's drawing.
        s.rows(kFunction, 0, Json::array({row(9001, "2015-03-05 10:00", "甲"), row(9003, "2015-03-05 11:30", "乙")}));
        s.open(10002);
        EXPECT_TRUE(s.shows("10:00") && s.shows("11:30")) << s.dump();
        // Rows count from 0, so this taps the second one, 9003.
        s.tapRow(1);
        EXPECT_EQ(s.opens().back(), c.open);
        EXPECT_EQ(s.topPlugin(), 10003);
    }
}

TEST(DayList, IosHeaderAndAddButton) {
    Session ios = standardSession(Os::Ios);
    ios.open(10002);
    auto* prev = dynamic_cast<ios::Button*>(ios.find("前一天"));
    auto* next = dynamic_cast<ios::Button*>(ios.find("后一天"));
    // Both are dereferenced below, so a missing button has to end the test here.
    ASSERT_TRUE(prev && next);
    EXPECT_EQ(prev->image()->name, "prev.png");
    EXPECT_EQ(next->image()->name, "after.png");
    EXPECT_EQ(ios.host().topIosController()->navigationBar().rightButton()->image()->name, "add.png");
}

TEST(DayList, AndroidHeaderAndAddButton) {
    Session droid = standardSession(Os::Android);
    droid.open(10002);
    auto bar = droid.host().topActivity()->columnView()->getTitleBar();
    EXPECT_EQ(bar->title()->getText(), "日程安排");
    EXPECT_EQ(bar->right()->getVisibility(), android::VISIBLE);
    EXPECT_TRUE(bar->rightIsAdd());
    // No rows are served, so the arrows are the only pictures expected. The exact comparison at
    // the end fails on an extra one, and on the two in the wrong order.
    std::vector<std::string> images;
    for (auto* image : droid.findAll<android::ImageView>()) {
        images.push_back(imageOf(*image));
        EXPECT_FALSE(image->reactsToTaps());  // only the two texts step the day
    }
    EXPECT_EQ(images, (std::vector<std::string>{"left.9.png", "right.9.png"}));
}

TEST(DayList, AndroidReloadsTheShownDayOnTheRefreshCommandOnly) {
    Session s = standardSession(Os::Android);
    s.open(10002);
    s.tap("前一天");
    s.command(command::kMemberPickerResult, "1");
    s.command(command::kSignInDone);
    // The opening and the step back made two loads; the member picker's result and the sign-in
    // command must add none.
    EXPECT_EQ(s.listLoads().size(), 2u);
    s.command(command::kRefresh);
    EXPECT_EQ(s.listLoads().size(), 3u);
    // The reload asks for the day stepped to, 2015-03-04, and not for today.
    EXPECT_EQ(s.listLoads().back(), "load list companyuserschedule 0 &date=2015-03-04");
}

}  // namespace
