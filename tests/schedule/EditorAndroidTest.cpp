// The schedule editor (10003) on Android.
#include "ScheduleSupport.h"
#include "host/android/Activity.h"
#include "host/android/AlertDialog.h"
#include "host/android/ColumnView.h"
#include "host/android/Commands.h"
#include "host/android/Layouts.h"
#include "host/android/TextView.h"

namespace command = vm::android::command;

using namespace schedule_test;
namespace android = vm::android;
using vm::harness::HarnessError;

namespace {

// Opens plugin 10003 in an Android test session and checks it from the outside: what the rows,
// dialogs and toasts show, which request line a save or delete produces, and whether the editor
// closes. A test puts a record in the session first, then opens the editor on it, then acts by
// tapping visible text. A new item has no record; its day comes with the open parameters and its
// time from the session clock. Choices change the form at once, and the server hears of them when
// the form is confirmed. This constant is the tag of the content row, which is needed when that
// row has no text to tap.
constexpr int kContentRow = 3;

// The record must be stored before the open, because the editor loads it by id 7. The id inside
// the record is independent of that and may be missing or different, which the malformed record
// test relies on.
Session openItem(const Json& record) {
    Session s = standardSession(Os::Android);
    s.record(kFunction, 7, record);
    s.open(10003, Json{{"category", 0}, {"contentId", 7}});
    return s;
}

std::vector<std::string> rows(const Session& s) { return s.shownTextsOf<android::EditText>(); }

std::string title(Session& s) { return s.host().topActivity()->columnView()->getTitleBar()->title()->getText(); }

// Throws when nothing is on screen, so a missing dialog ends the test with a message instead of a
// null dereference.
android::AlertDialog& dialog(const Session& s) {
    auto* d = s.first<android::AlertDialog>();
    if (!d) throw HarnessError("no dialog is shown");
    return *d;
}

// Gives an empty string when the match is not an Android view or has no background colour, so a
// comparison with a colour fails instead of crashing.
std::string background(const Session& s, const std::string& text) {
    auto* b = dynamic_cast<android::View*>(&s.get(text));
    return b && b->backgroundColor() ? b->backgroundColor()->hex() : "";
}

// The start of the items below, as posted.
std::string saved() { return std::to_string(at("2015-03-05 08:30")); }

TEST(AndroidEditor, ShowsTheRecordInItsRowsAndTogglesTheAdvancedGroup) {
    Session s = openItem(item(7, "2015-03-05 08:30", "早会"));
    EXPECT_EQ(title(s), "修改日程");
    const std::vector<std::string> basic = {"2015-03-05    星期四", "08:30", "早会", "优先级  :  重要"};
    EXPECT_EQ(rows(s), basic);
    // The rows are text fields used as labels. None may take focus, be edited or be long-clicked,
    // because changes go through dialogs.
    for (auto* row : s.findAll<android::EditText>()) {
        EXPECT_FALSE(row->takesFocus() || row->isEditable() || row->isLongClickable()) << row->getText();
        // The content row is the odd one out: it carries the hint and lacks the image that the
        // other three have at index 2, the right-hand side in Android's left, top, right, bottom
        // order.
        bool content = row->getText() == "早会";
        EXPECT_EQ(row->getHint(), content ? "请输入提醒内容" : "") << row->getText();
        EXPECT_EQ(row->compoundDrawable(2) ? row->compoundDrawable(2)->name() : "", content ? "" : "logImg.png");
    }
    EXPECT_EQ(background(s, "删除"), "#3399FF");
    // Looks the image up again on each call, because the toggle changes it.
    auto image = [&] { return s.first<android::ImageView>()->getDrawable()->name(); };
    EXPECT_EQ(image(), "shrink.png");
    s.tap("高级选项");
    std::vector<std::string> all = basic;
    // The advanced rows follow the four basic ones, so the full list is the basic one with these
    // four appended. A second tap takes them away again.
    for (const char* t : {"提醒方式  :  短信", "提醒规则  :  提前30分钟", "重复规则  :  每10分钟", "共享用户  :  李四,王五,"})
        all.push_back(t);
    EXPECT_EQ(rows(s), all);
    EXPECT_EQ(image(), "selectImg.png");
    s.tap("高级选项");
    EXPECT_EQ(rows(s), basic);
}

// For a new item contentId holds a moment, not an id. The day comes from it and the time of day
// from the clock: 2015-03-08 09:00 opened at 10:20 shows, and later posts, 2015-03-08 10:20.
TEST(AndroidEditor, ANewItemLoadsNothingAndNeedsItsContent) {
    Session s = standardSession(Os::Android);
    // Set before the open, since the form takes its time of day from this clock.
    s.now("2015-03-05 10:20");
    s.open(10003, Json{{"category", 1}, {"contentId", at("2015-03-08 09:00")}});
    EXPECT_TRUE(s.detailLoads().empty());
    EXPECT_EQ(title(s), "新增日程");
    EXPECT_EQ(rows(s), (std::vector<std::string>{"2015-03-08    星期日", "10:20", "", "优先级  :  普通"}));
    EXPECT_EQ(background(s, "删除"), "#999999");
    s.tap("删除");  // grey: does nothing
    EXPECT_TRUE(s.host().overlays().empty());
    // With empty content the save stops at a toast and no request leaves. The same tap succeeds
    // further down once there is content.
    s.tap("确定");
    EXPECT_EQ(s.toasts(), (std::vector<std::string>{R"(toast "提醒内容不能为空")"}));
    EXPECT_TRUE(s.requests().empty());

    s.tapTag(kContentRow);
    EXPECT_EQ(dialog(s).title(), "请输入提醒内容");
    s.type("写周报");
    s.done();
    s.tapTag(kContentRow);
    EXPECT_EQ(dynamic_cast<android::EditText*>(dialog(s).contentView().get())->getText(), "写周报");  // pre-filled
    s.type("");
    s.done();  // an empty entry keeps the content
    EXPECT_TRUE(s.shows("写周报"));
    s.tap("确定");
    // The whole line is compared, so field order counts: remindTime stands before remindWay here,
    // the reverse of iOS. Untouched choices post as code 0.
    EXPECT_EQ(s.requestLines(), (std::vector<std::string>{
                                    "request item_add - ticket=***&func=companyuserschedule&beginTime=" +
                                    std::to_string(at("2015-03-08 10:20")) +
                                    "&content=写周报&priority=0&remindTime=0&remindWay=0&repeat=0&sharedUsers="}));
    EXPECT_EQ(s.lastRequest().companyId, "");
    EXPECT_EQ(s.lastRequest().command, command::kPublishDone);
    EXPECT_EQ(s.closes(), (std::vector<std::string>{"close 10003"}));  // once it went through
}

// The row index in a dialog is the code that is stored. Priority starts at 1, so row 1 is checked;
// choosing row 2 shows 紧急 and later posts priority=2.
TEST(AndroidEditor, ItemDialogsStoreTheChosenRowAsTheCode) {
    struct Case {
        const char* before;
        const char* prompt;
        std::vector<std::string> rows;
        int checked;
        int choose;
        const char* after;
    } cases[] = {
        {"优先级  :  重要", "请选择优先级", {"普通", "重要", "紧急"}, 1, 2, "优先级  :  紧急"},
        {"提醒方式  :  短信", "请选择提醒方式", {"通知", "短信"}, 1, 0, "提醒方式  :  通知"},
        {"提醒规则  :  提前30分钟", "请选择提醒规则", {"按时提醒", "提前10分钟", "提前30分钟", "提前60分钟"}, 2, 3,
         "提醒规则  :  提前60分钟"},
        {"重复规则  :  每10分钟", "选择重复规则", {"不重复", "每5分钟", "每10分钟"}, 2, 1, "重复规则  :  每5分钟"},
    };
    Session s = openItem(item(7, "2015-03-05 08:30", "早会"));
    s.tap("高级选项");
    for (auto& c : cases) {
        s.tap(c.before);
        // Opened and cancelled once first, so the checked row read after the second opening also
        // proves that a cancel leaves the code alone.
        s.cancel();
        s.tap(c.before);
        auto& d = dialog(s);
        EXPECT_EQ(d.title(), c.prompt);
        EXPECT_EQ(d.items(), c.rows);
        EXPECT_TRUE(d.isSingleChoice());
        EXPECT_EQ(d.checkedItem(), c.checked) << c.prompt;
        s.choose(c.choose);
        EXPECT_TRUE(s.shows(c.after)) << c.prompt;
        // Choosing a row closes the dialog by itself; there is no confirm step.
        EXPECT_TRUE(s.host().overlays().empty());
    }
    // Proves the record is cached before the save. Without this, finding it gone afterwards would
    // say nothing about the save.
    ASSERT_TRUE(s.host().cache().record(kFunction, 7));
    s.tap("确定");
    // The four choices arrive together: rows 2, 0, 3 and 1 become priority=2, remindWay=0,
    // remindTime=3 and repeat=1. The shared user ids, which were not touched, go back as they
    // came.
    EXPECT_EQ(s.requestLines().back(), "request item_edit - itemid=7&ticket=***&func=companyuserschedule&beginTime=" +
                                           saved() +
                                           "&content=早会&priority=2&remindTime=3&remindWay=0&repeat=1&sharedUsers=7,9,");
    EXPECT_FALSE(s.host().cache().record(kFunction, 7));  // the edited item's cached record is dropped
    EXPECT_EQ(s.closes(), (std::vector<std::string>{"close 10003"}));
}

TEST(AndroidEditor, DateAndTimeDialogsReplaceTheirPartOnly) {
    Session s = openItem(item(7, "2015-03-05 08:30", "早会"));
    s.tap("2015-03-05    星期四");
    EXPECT_EQ(dialog(s).title(), "请选择日期");
    auto* date = s.first<android::DatePicker>();
    // Android counts months from 0, so March reads as 2 and needs the 1 added: 2015 * 10000 + 3 *
    // 100 + 5 is 20150305.
    EXPECT_EQ(date->getYear() * 10000 + (date->getMonth() + 1) * 100 + date->getDayOfMonth(), 20150305);
    s.date("2015-03-08 00:00");
    s.cancel();
    EXPECT_TRUE(s.shows("2015-03-05    星期四"));
    s.tap("2015-03-05    星期四");
    s.date("2015-03-08 00:00");
    s.done();
    EXPECT_TRUE(s.shows("2015-03-08    星期日"));
    s.tap("08:30");
    EXPECT_EQ(dialog(s).title(), "请选择时间");
    auto* time = s.first<android::TimePicker>();
    EXPECT_TRUE(time->is24HourView());
    EXPECT_EQ(time->getCurrentHour() * 100 + time->getCurrentMinute(), 830);
    // The date in this value is a decoy. The time dialog may take 09:05 from it, but the day has
    // to stay 2015-03-08.
    s.date("2000-01-01 09:05");
    s.done();
    EXPECT_EQ(rows(s)[0], "2015-03-08    星期日");
    EXPECT_EQ(rows(s)[1], "09:05");
    s.tap("确定");
    // The ampersands on both sides make the search match the complete value, not the start of a
    // longer number.
    EXPECT_NE(s.requestLines().back().find("&beginTime=" + std::to_string(at("2015-03-08 09:05")) + "&"),
              std::string::npos);
}

TEST(AndroidEditor, AMemberSelectionReplacesTheSharedUsers) {
    Session s = openItem(item(7, "2015-03-05 08:30", "早会"));
    s.tap("高级选项");
    s.tap("共享用户  :  李四,王五,");
    // The next line dereferences the picker, so the test has to stop here if none was opened.
    ASSERT_TRUE(s.host().androidPicker());
    EXPECT_EQ(s.host().androidPicker()->mode, 1);
    // A selection replaces the old users instead of adding to them. The row's caption changes to
    // 共享人员 and its names are joined without a trailing comma, while the posted ids keep one:
    // 11,12,
    s.members(Json::array({{{"userid", 11}, {"nickname", "赵六"}}, {{"userid", 12}, {"nickname", "钱七"}}}));
    EXPECT_TRUE(s.shows("共享人员  :  赵六,钱七"));
    s.tap("共享人员  :  赵六,钱七");
    s.membersNone();  // result code 0 changes nothing
    EXPECT_TRUE(s.shows("共享人员  :  赵六,钱七"));
    // A picker result carrying "2" must leave the row alone too, even though it brings a name and
    // a user list along.
    s.command(command::kMemberPickerResult, "2", Json{{"usernamelist", "x"}, {"userlist", "1_"}});
    EXPECT_TRUE(s.shows("共享人员  :  赵六,钱七"));
    s.tap("确定");
    // sharedUsers is the last field, so the rest of the line is its exact value. If the field were
    // missing, substr would throw and fail the test.
    EXPECT_EQ(s.requestLines().back().substr(s.requestLines().back().find("&sharedUsers=")), "&sharedUsers=11,12,");
}

TEST(AndroidEditor, DeleteAsksInItsOwnDialogAndClosesOnceItWentThrough) {
    Session s = openItem(item(7, "2015-03-05 08:30", "早会"));
    s.tap("删除");
    EXPECT_EQ(s.alerts().back(), R"(alert "删除" "确定删除此条信息吗？")");
    s.cancel();
    EXPECT_TRUE(s.requests().empty());
    EXPECT_EQ(s.topPlugin(), 10003);
    s.tap("删除");
    // The form and the dialog both have a button with this text. The single delete request below
    // shows that the dialog's button got the tap and that no save was sent.
    s.tap("确定");
    EXPECT_EQ(s.requestLines(),
              (std::vector<std::string>{"request item_delete - itemid=7&ticket=***&func=companyuserschedule"}));
    // A delete reports back under a different command from an add, which uses kPublishDone.
    EXPECT_EQ(s.lastRequest().command, command::kArchiveDone);
    EXPECT_EQ(s.closes(), (std::vector<std::string>{"close 10003"}));
    EXPECT_TRUE(s.host().overlays().empty());
}

// The item is editable when its userid is 1001, as a number or as text. Another id, or no id at
// all, makes it read-only: both buttons go, the rows refuse taps, and the last advanced row names
// the creator instead of the shared users.
TEST(AndroidEditor, AnotherUsersItemOpensReadOnlyWithItsCreator) {
    struct Case {
        const char* name;
        Json userid;
        bool readOnly;
    } cases[] = {
        {"ownAsNumber", 1001, false},
        {"ownAsText", "1001", false},
        {"anotherUser", "1002", true},
        {"noCreator", Json(Json::value_t::discarded), true},
    };
    for (auto& c : cases) {
        Json record = item(7, "2015-03-05 08:30", "早会");
        record["nickname"] = "李四";
        // A discarded value marks a record without the key, so the key is erased rather than set.
        if (c.userid.is_discarded()) record.erase("userid");
        else record["userid"] = c.userid;
        Session s = openItem(record);
        EXPECT_EQ(title(s), "修改日程") << c.name;
        EXPECT_EQ(s.shows("删除"), !c.readOnly) << c.name;
        EXPECT_EQ(s.shows("确定"), !c.readOnly) << c.name;
        s.tap("高级选项");
        if (!c.readOnly) {
            EXPECT_TRUE(s.shows("共享用户  :  李四,王五,")) << c.name;
            continue;
        }
        EXPECT_EQ(rows(s).back(), "\u3000创建人  :  李四") << c.name;
        // Tapping a row that does not react makes the session throw, so the exception is the proof
        // that the row is locked.
        for (const std::string& row : rows(s)) EXPECT_THROW(s.tap(row), HarnessError) << c.name << " " << row;
        EXPECT_TRUE(s.host().overlays().empty()) << c.name;
        EXPECT_FALSE(s.host().androidPicker()) << c.name;
        s.tap("高级选项");
        // Back to the four basic rows: the creator row belongs to the advanced group and folds
        // away with it.
        EXPECT_EQ(rows(s).size(), 4u) << c.name;
        EXPECT_TRUE(s.requests().empty()) << c.name;
    }
}

// A null in the record is displayed one way and posted another. Content and shared users show the
// word "null", priority shows an empty row, and all three post as empty. The form therefore has to
// tell a null it read from the same word typed by the user, which is posted as text.
TEST(AndroidEditor, NullsShowAsReadButArePostedEmpty) {
    Json record = item(7, "2015-03-05 08:30", "");
    for (const char* key : {"content", "priority", "sharedUsers", "sharedUserId"}) record[key] = nullptr;
    {
        Session s = openItem(record);
        s.tap("高级选项");
        EXPECT_EQ(rows(s), (std::vector<std::string>{"2015-03-05    星期四", "08:30", "null", "", "提醒方式  :  短信",
                                                     "提醒规则  :  提前30分钟", "重复规则  :  每10分钟", "共享用户  :  null"}));
        s.tap("确定");
        EXPECT_EQ(s.requestLines().back(), "request item_edit - itemid=7&ticket=***&func=companyuserschedule&beginTime=" +
                                               saved() + "&content=&priority=&remindTime=2&remindWay=1&repeat=2&sharedUsers=");
    }
    // Content the user gives is posted as given, the word "null" included.
    Session s = openItem(record);
    s.tapTag(kContentRow);
    s.type("null");
    s.done();
    s.tap("确定");
    EXPECT_NE(s.requestLines().back().find("&content=null&"), std::string::npos) << s.requestLines().back();
}

// Values the form cannot show still survive a save. Priority "9" has no label, so its row is
// empty, yet priority=9 is posted; the empty array in repeat goes back as []. The null remindWay
// posts as empty, and the usable remindTime 1 shows 提前10分钟.
TEST(AndroidEditor, AMalformedRecordShowsWhatItCanAndSavesToTheItemOpened) {
    // An item id of 0 is no usable id: the change goes to the item opened, not to a new one.
    Json record{{"itemid", 0},
                {"beginTime", std::to_string(at("2015-03-05 08:30"))},
                {"content", "早会"},
                {"priority", "9"},
                {"remindWay", nullptr},
                {"remindTime", 1},
                {"repeat", Json::array()},
                {"userid", "1001"}};
    Session s = openItem(record);
    s.tap("高级选项");
    // A code outside its table leaves the whole row empty.
    EXPECT_EQ(rows(s), (std::vector<std::string>{"2015-03-05    星期四", "08:30", "早会", "", "", "提醒规则  :  提前10分钟", "",
                                                 "共享用户  :  "}));
    // Opening and cancelling a choice on such a record must not disturb the codes compared below.
    s.tap("提醒规则  :  提前10分钟");
    s.cancel();
    s.tap("确定");
    EXPECT_EQ(s.requestLines().back(), "request item_edit - itemid=7&ticket=***&func=companyuserschedule&beginTime=" +
                                           saved() +
                                           "&content=早会&priority=9&remindTime=1&remindWay=&repeat=[]&sharedUsers=");
}

}  // namespace
