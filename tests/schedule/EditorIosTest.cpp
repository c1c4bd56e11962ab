// The schedule editor (10003) on iOS, from iOS 8 with the host's sheets and below it with
// the plugin's own picker sheets.
#include "ScheduleSupport.h"
#include "host/ios/AlertView.h"
#include "host/ios/Button.h"
#include "host/ios/DatePicker.h"
#include "host/ios/ImageView.h"
#include "host/ios/Label.h"
#include "host/ios/MemberPicker.h"
#include "host/ios/PickerView.h"
#include "host/ios/TextInput.h"
#include "host/ios/VMActionSheet.h"

using namespace schedule_test;
namespace ios = vm::ios;
using vm::harness::HarnessError;

namespace {

// Opens plugin 10003 in an iOS test session and checks its labels, buttons, sheets, alerts,
// request lines and closing. A test fixes the iOS version and the record before the open, taps
// rows by their visible text, and confirms the form to send what it holds. The parameterized tests
// repeat the choice and date steps on both sides of iOS 8, where the sheets differ but the stored
// result must be the same. Other tests cover replies that fail, items that belong to someone else,
// and records that are absent or malformed. Captions and values are separate labels here, so
// helpers find a value through the row that holds its caption.
Session openItem(const Json& record, double version = 8.0) {
    Session s = standardSession(Os::Ios);
    s.iosVersion(version);
    s.record(kFunction, 7, record);
    s.open(10003, Json{{"contentId", 7}}, "编辑日程");
    return s;
}

// A new item is opened with contentId 0 and the add action, and its start moment travels in
// currentTime, in seconds.
Session openNew(long long start) {
    Session s = standardSession(Os::Ios);
    s.open(10003, Json{{"contentId", 0}, {"action", "add"}, {"currentTime", start}}, "增加日程");
    return s;
}

std::vector<std::string> labels(const Session& s) { return s.shownTextsOf<ios::Label>(); }
std::vector<std::string> buttons(const Session& s) { return s.shownTextsOf<ios::Button>(); }

// Goes from the label up to its row and takes the first image view there that has an image. A row
// without one gives an empty string.
std::string imageOf(const Session& s, const std::string& text) {
    for (auto& child : s.get(text).parent()->children())
        if (auto* i = dynamic_cast<ios::ImageView*>(child.get()); i && i->image()) return i->image()->name;
    return "";
}

// The text shown beside a caption in its row.
std::string valueBeside(const Session& s, const std::string& caption) {
    // Every label in the row except the caption counts as a value, and the last one wins. The
    // result is empty when the row has no other label.
    auto& row = *s.get(caption).parent();
    std::string value;
    for (auto& child : row.children())
        if (auto* l = dynamic_cast<ios::Label*>(child.get()); l && l->text() != caption) value = l->text();
    return value;
}

// The part of a save line before the body, with the item id in the query. The closing space
// separates the two, so body fields can be appended directly.
const char* kSave = "request item_edit func=companyuserschedule&itemid=7 ";
const char* kDots = "- - - - - - - -";  // each side of "高级选项"

TEST(IosEditor, ShowsTheRowsInOrderAndTogglesTheAdvancedGroup) {
    Session s = openItem(item(7, "2015-03-05 08:30", "早会"));
    EXPECT_EQ(s.host().topIosController()->title(), "编辑日程");
    // Compared as an ordered list, so a row in the wrong place fails as well as a wrong text.
    const std::vector<std::string> basic = {"2015-03-05  星期四", "08:30", "早会", "优先级：", "重要", kDots, "高级选项", kDots};
    EXPECT_EQ(labels(s), basic);
    EXPECT_EQ(buttons(s), (std::vector<std::string>{"删除", "确定"}));
    EXPECT_EQ(imageOf(s, "高级选项"), "shrink.png");
    EXPECT_EQ(imageOf(s, "早会"), "logImg.png");
    // Reads the position of the view holding the buttons afresh each time, since the toggle lays
    // the form out again.
    auto buttonsY = [&] { return dynamic_cast<ios::View*>(s.get("确定").parent())->frame().y; };
    double hiddenY = buttonsY();

    s.tap("高级选项");
    std::vector<std::string> all = basic;
    // Four captions with their values, so eight labels join the basic ones. They come from four
    // rows of height 44, which is why the buttons move by 176 below.
    for (const char* t : {"提醒方式：", "短信", "提醒规则：", "提前30分钟", "重复规则：", "每10分钟", "共享用户：", "李四,王五,"})
        all.push_back(t);
    EXPECT_EQ(labels(s), all);
    EXPECT_EQ(imageOf(s, "高级选项"), "selectImg.png");
    // The buttons move down under the shared users row.
    EXPECT_EQ(buttonsY(), hiddenY + 4 * 44);

    s.tap("高级选项");
    EXPECT_EQ(labels(s), basic);
    EXPECT_EQ(buttonsY(), hiddenY);
    EXPECT_TRUE(s.requests().empty());
}

TEST(IosEditor, ANewItemStartsAtTheShownMomentAndSavesUnchanged) {
    // The extra 17 seconds are invisible in the form, which shows 09:00, but must come back in
    // beginTime. Rebuilding the moment from the shown text would lose them.
    long long start = at("2015-03-08 09:00") + 17;  // a Sunday, seconds included
    Session s = openNew(start);
    EXPECT_TRUE(s.detailLoads().empty());
    // The empty content label is followed by its placeholder, an additional label that an existing
    // item does not have. Sunday is written 星期天 here, while the Android form writes 星期日.
    EXPECT_EQ(labels(s), (std::vector<std::string>{"2015-03-08  星期天", "09:00", "", "日程说明：", "优先级：", "普通",
                                                 kDots, "高级选项", kDots}));
    EXPECT_EQ(buttons(s), (std::vector<std::string>{"取消", "增加"}));
    s.tap("增加");
    // Empty content is accepted on iOS, whereas the Android form stops with a toast. The item id
    // stays empty in the query because the item does not exist yet.
    EXPECT_EQ(s.requestLines(), (std::vector<std::string>{
                                    "request item_add func=companyuserschedule&itemid= content=&beginTime=" +
                                    std::to_string(start) +
                                    "&priority=0&remindWay=0&remindTime=0&repeat=0&sharedUsers="}));
    EXPECT_EQ(s.closes(), (std::vector<std::string>{"close 10003"}));
    EXPECT_TRUE(s.notifications().empty());
}

TEST(IosEditor, CancellingANewItemLeavesWithoutARequest) {
    Session s = openNew(at("2015-03-05 09:00"));
    s.tap("日程说明：");  // the placeholder goes with the first tap on the row
    // Leaves the content editor without confirming. The placeholder stays away even though nothing
    // was entered.
    s.tap("返回");
    EXPECT_FALSE(s.shows("日程说明："));
    s.tap("取消");
    EXPECT_TRUE(s.requests().empty());
    EXPECT_EQ(s.closes(), (std::vector<std::string>{"close 10003"}));
}

// The parameter is the iOS version the session reports.
class IosVersions : public ::testing::TestWithParam<double> {};

// The chosen row index becomes the code on either kind of sheet. Priority starts at 1, choosing
// row 2 shows 紧急, and the save posts priority=2. The repeat field is missing from the record, so
// no row is stored for it until row 2 is chosen.
TEST_P(IosVersions, EveryChoiceRowStoresTheChosenRowAsItsCode) {
    struct Case {
        const char* caption;
        const char* prompt;  // below iOS 8
        int rows;
        int stored;          // -1: the record has no code for it
        int choose;
        const char* shown;
    } cases[] = {
        {"优先级：", "选择优先级", 3, 1, 2, "紧急"},
        {"提醒方式：", "选择提醒方式", 2, 1, 0, "通知"},
        {"提醒规则：", "选择提醒规则", 4, 2, 3, "提前60分钟"},
        {"重复规则：", "选择重复规则", 3, -1, 2, "每10分钟"},
    };
    Json record = item(7, "2015-03-05 08:30", "早会");
    record.erase("repeat");
    Session s = openItem(record, GetParam());
    s.tap("高级选项");
    for (auto& c : cases) {
        // Kept for two checks: the value has to be the same after a cancel and, below iOS 8, after
        // the wheel has turned but before it is confirmed.
        std::string before = valueBeside(s, c.caption);
        s.tap(c.caption);
        s.cancel();  // a cancel keeps the value
        EXPECT_EQ(valueBeside(s, c.caption), before) << c.caption;
        s.tap(c.caption);
        // From iOS 8 choosing a row both stores it and closes the sheet. Below that the wheel
        // merely moves, and the value is taken over by the confirm.
        if (GetParam() >= 8) {
            auto* sheet = s.first<ios::VMActionSheet>();
            ASSERT_NE(sheet, nullptr) << c.caption;
            EXPECT_EQ(static_cast<int>(sheet->items().size()), c.rows) << c.caption;
            EXPECT_EQ(sheet->selectedIndex(), c.stored) << c.caption;
            s.choose(c.choose);
        } else {
            auto* sheet = s.first<ios::ActionSheet>();
            auto* wheel = s.first<ios::PickerView>();
            ASSERT_TRUE(sheet && wheel) << c.caption;
            EXPECT_EQ(sheet->title(), c.prompt);
            EXPECT_EQ(wheel->numberOfRowsInComponent(0), c.rows) << c.caption;
            // A wheel always rests on some row, so a missing code, -1 in the table, starts it at
            // row 0. The host's sheet can show no selection and reports -1 itself.
            EXPECT_EQ(wheel->selectedRowInComponent(0), std::max(c.stored, 0)) << c.caption;
            s.choose(c.choose);
            EXPECT_EQ(valueBeside(s, c.caption), before) << "turning the wheel stores nothing";
            s.done();
        }
        EXPECT_EQ(valueBeside(s, c.caption), c.shown) << c.caption;
        EXPECT_TRUE(s.host().overlays().empty());
    }
    s.tap("确定");
    // All four choices in one save: rows 2, 0, 3 and 2 in the order of the table. On iOS remindWay
    // is sent before remindTime.
    EXPECT_EQ(s.requestLines().back(), std::string(kSave) + "content=早会&beginTime=" +
                                           std::to_string(at("2015-03-05 08:30")) +
                                           "&priority=2&remindWay=0&remindTime=3&repeat=2&sharedUsers=7,9,");
}

// Date and time share one moment, so changing one must carry the other over. From 2015-03-05
// 08:30, picking 2015-04-01 23:59 as a date gives 2015-04-01 08:30, and picking 17:45 as a time
// then gives 2015-04-01 17:45.
TEST_P(IosVersions, ADateKeepsTheTimeOfDayAndATimeKeepsTheDate) {
    Session s = openItem(item(7, "2015-03-05 08:30", "早会"), GetParam());
    s.tap("2015-03-05  星期四");
    if (GetParam() < 8) {
        EXPECT_EQ(s.first<ios::ActionSheet>()->title(), "选择日期");
    }
    // In UIKit's numbering 1 is the date mode and 0, expected further down, is the time mode.
    EXPECT_EQ(s.first<ios::DatePicker>()->datePickerMode(), 1);
    EXPECT_EQ(s.first<ios::DatePicker>()->date(), at("2015-03-05 08:30"));
    s.date("2015-04-01 23:59");
    s.done();
    EXPECT_TRUE(s.shows("2015-04-01  星期三") && s.shows("08:30")) << s.dump();
    s.tap("08:30");
    if (GetParam() < 8) {
        // The time sheet carries the same title as the date sheet, so the mode is what tells them
        // apart.
        EXPECT_EQ(s.first<ios::ActionSheet>()->title(), "选择日期");
    }
    EXPECT_EQ(s.first<ios::DatePicker>()->datePickerMode(), 0);
    s.date("2000-01-01 17:45");
    s.done();
    EXPECT_TRUE(s.shows("2015-04-01  星期三") && s.shows("17:45"));
    s.tap("17:45");
    // A turned wheel that is then cancelled must not reach the form: 17:45 stays and is what gets
    // saved.
    s.date("2000-01-01 06:00");
    s.cancel();
    EXPECT_TRUE(s.shows("17:45"));
    s.tap("确定");
    EXPECT_NE(s.requestLines().back().find("&beginTime=" + std::to_string(at("2015-04-01 17:45")) + "&"),
              std::string::npos);
}

// The generator supplies its own names because GoogleTest allows just letters, digits and
// underscores in them, which rules out the dot in 7.1.
INSTANTIATE_TEST_SUITE_P(Versions, IosVersions, ::testing::Values(8.0, 7.1),
                         [](const auto& info) { return info.param >= 8 ? std::string("ios8") : std::string("ios7"); });

// Typed text reaches the form through the editor's own confirm. Going back drops it, while
// confirming an empty text really clears the content, unlike on Android, where an empty entry
// keeps the old one.
TEST(IosEditor, TheContentEditorWritesOnlyOnConfirm) {
    Session s = openItem(item(7, "2015-03-05 08:30", "早会"));
    s.tap("早会");
    auto* area = s.first<ios::TextView>();
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->text(), "早会");
    EXPECT_TRUE(area->isFocused());
    s.type("写周报");
    s.tap("返回");
    EXPECT_TRUE(s.shows("早会"));
    s.tap("早会");
    s.type("");
    // Editor and form use the same button text, so the order matters: the first tap goes to the
    // editor on top and the second, once that is gone, to the form.
    s.tap("确定");  // the editor's
    EXPECT_FALSE(s.shows("早会"));
    s.tap("确定");  // the form's
    // The leading space marks the start of the body, so the match also proves that content is its
    // first field.
    EXPECT_NE(s.requestLines().back().find(" content=&beginTime="), std::string::npos);
}

TEST(IosEditor, SharedUsersArePickedPreTickedAndKeptUpToTheSave) {
    Json record = item(7, "2015-03-05 08:30", "早会");
    // The gap between the two commas is an empty id. The picker must skip it and still tick both
    // users, so it gets 7,9,
    record["sharedUserId"] = "7,,9";
    {
        Session s = openItem(record);
        s.tap("高级选项");
        s.tap("共享用户：");
        auto* picker = s.host().iosPicker();
        ASSERT_NE(picker, nullptr);
        EXPECT_TRUE(picker->isMultiple());
        EXPECT_EQ(picker->selectedUserList(), "7,9,");
        // One id is a number and the other is text; both have to end up in the posted list as
        // 11,12,
        s.members(Json::array({{{"userid", 11}, {"nickname", "赵六"}}, {{"userid", "12"}, {"nickname", "钱七"}}}));
        EXPECT_EQ(valueBeside(s, "共享用户："), "赵六,钱七,");
        // Changes another row after the picking, to prove that the selection survives an update of
        // the form and is not read from the record again.
        s.tap("优先级：");
        s.choose(0);
        EXPECT_EQ(valueBeside(s, "共享用户："), "赵六,钱七,");
        s.tap("确定");
        EXPECT_NE(s.requestLines().back().find("&priority=0&"), std::string::npos);
        EXPECT_NE(s.requestLines().back().find("&sharedUsers=11,12,"), std::string::npos);
    }
    {
        Session s = openItem(record);
        s.tap("高级选项");
        s.tap("共享用户：");
        // Finishing with nobody picked clears the shared users on iOS, whereas the Android form
        // ignores such a result.
        s.membersNone();
        EXPECT_EQ(valueBeside(s, "共享用户："), "");
        s.tap("确定");
        // The field is 13 characters long with its ampersand and equals sign, so finding it at the
        // very end proves that its value is empty.
        EXPECT_EQ(s.requestLines().back().substr(s.requestLines().back().size() - 13), "&sharedUsers=");
    }
}

TEST(IosEditor, DeleteAsksFirstAndSendsTheItemIdInTheQuery) {
    Session s = openItem(item(7, "2015-03-05 08:30", "早会"));
    s.tap("删除");
    EXPECT_EQ(s.alerts().back(), R"(alert "提示" "你确定要删除吗")");
    auto* alert = s.first<ios::AlertView>();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->buttonTitleAtIndex(0), "取消");
    EXPECT_EQ(alert->buttonTitleAtIndex(1), "确定");
    // Index 0 is the cancel button, which must send nothing and leave the editor on top. Index 1
    // confirms.
    s.choose(0);
    EXPECT_TRUE(s.requests().empty());
    EXPECT_EQ(s.topPlugin(), 10003);
    s.tap("删除");
    s.choose(1);
    EXPECT_EQ(s.requestLines(), (std::vector<std::string>{"request item_delete func=companyuserschedule&itemid=7"}));
    EXPECT_EQ(s.closes(), (std::vector<std::string>{"close 10003"}));
}

// Saves and deletes treat replies alike. A failed request and a reply that is not JSON give the
// network alert, a reply with status 0 gives the server's own message, and status 1 closes the
// editor. After an alert the form must still hold what the user changed.
TEST(IosEditor, AFailedOrRefusedRequestKeepsTheEditorOpenWithItsInput) {
    struct Case {
        const char* name;
        bool fail;
        const char* reply;
        const char* alert;  // "" none: the editor closes
    } cases[] = {
        {"failed", true, "", R"(alert "提示" "网络错误，请检查连接后重试")"},
        {"refused", false, R"({"status":0,"message":"日程已被删除"})", R"(alert "提示" "日程已被删除")"},
        {"notAnEnvelope", false, "<html>502</html>", R"(alert "提示" "网络错误，请检查连接后重试")"},
        {"done", false, R"({"status":1,"message":""})", ""},
    };
    for (const char* action : {"save", "delete"}) {
        for (auto& c : cases) {
            Session s = openItem(item(7, "2015-03-05 08:30", "早会"));
            // Makes an unsaved change, 重要 to 紧急, so there is input that could be lost.
            s.tap("优先级：");
            s.choose(2);
            // The answer has to be set up before the tap that sends the request.
            if (c.fail) s.replyFail();
            else s.reply(c.reply);
            if (std::string(action) == "save") {
                s.tap("确定");
            } else {
                s.tap("删除");
                s.choose(1);
            }
            EXPECT_TRUE(s.notifications().empty()) << action << " " << c.name;
            // Tests the first character, so the empty string in the last case selects the branch
            // where the editor closes.
            if (*c.alert) {
                // The progress display has to end along with the request, or the form would stay
                // covered.
                EXPECT_FALSE(s.host().topIosController()->isProgressShown()) << action << " " << c.name;
                EXPECT_EQ(s.alerts().back(), c.alert) << action << " " << c.name;
                EXPECT_TRUE(s.closes().empty()) << action << " " << c.name;
                // Dismisses the alert, after which the form can be read and tapped again.
                s.done();
                EXPECT_EQ(valueBeside(s, "优先级："), "紧急") << action << " " << c.name;
                s.tap("确定");  // and it can be tried again
                // One request from the first attempt and one from this save. The retry is a save
                // even when the first attempt was a delete.
                EXPECT_EQ(s.requests().size(), 2u) << action << " " << c.name;
            } else {
                EXPECT_EQ(s.closes(), (std::vector<std::string>{"close 10003"})) << action << " " << c.name;
            }
        }
    }
}

// Ownership is decided by userid: 1001 as text or number may edit, while another id, a missing one
// or null may not. A locked item loses its buttons and its rows refuse taps, but the advanced
// group still opens and folds.
TEST(IosEditor, AnotherUsersItemOpensReadOnly) {
    struct Case {
        const char* name;
        Json userid;     // discarded: the record has no "userid"
        bool readOnly;
    } cases[] = {
        {"ownAsText", "1001", false},
        {"ownAsNumber", 1001, false},
        {"anotherUser", "1002", true},
        {"noCreator", Json(Json::value_t::discarded), true},
        {"nullCreator", nullptr, true},
    };
    for (auto& c : cases) {
        Json record = item(7, "2015-03-05 08:30", "早会");
        // The discarded value stands for an absent key, which is a different case from the null
        // stored by the last row of the table.
        if (c.userid.is_discarded()) record.erase("userid");
        else record["userid"] = c.userid;
        Session s = openItem(record);
        s.tap("高级选项");  // still works
        EXPECT_TRUE(s.shows("共享用户：")) << c.name;
        EXPECT_EQ(s.shows("删除"), !c.readOnly) << c.name;
        EXPECT_EQ(s.shows("确定"), !c.readOnly) << c.name;
        if (!c.readOnly) continue;
        for (const char* row : {"2015-03-05  星期四", "08:30", "早会", "优先级：", "提醒方式：", "提醒规则：", "重复规则：",
                                "共享用户："})
            EXPECT_THROW(s.tap(row), HarnessError) << c.name << " " << row;
        EXPECT_TRUE(s.host().overlays().empty()) << c.name;
        EXPECT_EQ(s.host().iosPicker(), nullptr) << c.name;
        s.tap("高级选项");
        EXPECT_FALSE(s.shows("共享用户：")) << c.name;
        EXPECT_TRUE(s.requests().empty()) << c.name;
    }
}

// The detail load is asked for, but no record comes back. The form is on screen and its rows and
// buttons can be tapped without an error, yet they open nothing, send nothing and leave the editor
// open.
TEST(IosEditor, NothingIsSentForAnItemWhoseRecordHasNotArrived) {
    Session s = standardSession(Os::Ios);
    s.open(10003, Json{{"contentId", 99}}, "编辑日程");  // the server has no such record
    EXPECT_EQ(s.detailLoads(), (std::vector<std::string>{"load detail companyuserschedule 99"}));
    s.tap("优先级：");
    s.tap("删除");
    s.tap("确定");
    EXPECT_TRUE(s.host().overlays().empty());
    EXPECT_TRUE(s.requests().empty());
    EXPECT_TRUE(s.closes().empty());
}

// The id to save to is the record's own when it is usable, even as text: "12" wins over the opened
// 7. A missing id, null, 0 or text that is no number falls back to 7.
TEST(IosEditor, AMalformedRecordShowsWhatItCanAndSavesToTheItemOpened) {
    struct Case {
        const char* name;
        Json itemid;
        const char* query;
    } cases[] = {
        {"noItemId", Json(Json::value_t::discarded), "itemid=7"},
        {"itemIdAsText", "12", "itemid=12"},
        {"itemIdNotANumber", "abc", "itemid=7"},
        {"itemIdNull", nullptr, "itemid=7"},
        {"itemIdZero", 0, "itemid=7"},
    };
    for (auto& c : cases) {
        // Fields of the wrong type or out of range. Priority "9" has no label but is posted
        // unchanged, 1.0 counts as code 1 and is posted as 1, the text "2" counts as code 2, and
        // the numeric sharedUserId goes out as 7 without a trailing comma. Nulls show and post as
        // empty.
        Json record{{"beginTime", std::to_string(at("2015-03-05 08:30"))},
                    {"content", nullptr},
                    {"priority", "9"},
                    {"remindWay", nullptr},
                    {"remindTime", 1.0},
                    {"repeat", "2"},
                    {"sharedUsers", nullptr},
                    {"sharedUserId", 7},
                    {"userid", "1001"}};
        // Leaves the key out for the first case; the others store their value as it is, null
        // included.
        if (!c.itemid.is_discarded()) record["itemid"] = c.itemid;
        Session s = openItem(record);
        s.tap("高级选项");
        EXPECT_EQ(labels(s), (std::vector<std::string>{"2015-03-05  星期四", "08:30", "", "优先级：", "", kDots, "高级选项",
                                                       kDots, "提醒方式：", "", "提醒规则：", "提前10分钟", "重复规则：",
                                                       "每10分钟", "共享用户：", ""}))
            << c.name;
        s.tap("优先级：");
        EXPECT_EQ(s.first<ios::VMActionSheet>()->selectedIndex(), -1) << c.name;  // nothing preselected
        s.cancel();
        s.tap("确定");
        EXPECT_EQ(s.requestLines().back(), std::string("request item_edit func=companyuserschedule&") + c.query +
                                               " content=&beginTime=" + std::to_string(at("2015-03-05 08:30")) +
                                               "&priority=9&remindWay=&remindTime=1&repeat=2&sharedUsers=7")
            << c.name;
    }
}

}  // namespace
