// The new progress event form (10048) on iOS: the starting record, the time choosers on either
// OS version, the place and its locate control, the person in charge, the content editor, the
// checks, the request and its completion.
#include "EventSupport.h"
#include "host/ios/DatePicker.h"
#include "host/ios/Label.h"
#include "host/ios/ScrollView.h"
#include "host/ios/TextInput.h"
#include "host/ios/VMActionSheet.h"
#include "host/sim/Host.h"

using namespace vm;
using namespace progressevents;

namespace {

Session openForm(double iosVersion = 8.0) {
    Session s = eventSession(sim::Os::Ios);
    s.iosVersion(iosVersion);
    s.open(10048, Json{{"pcatid", kProjectId}}, "发布动态");
    return s;
}

// The tap opens the member picker and members() answers it, so the two have to stay in this order.
void pickPerson(Session& s, const char* id = "2002", const char* name = "李四") {
    s.tap("负责人");
    s.members(Json::array({member(id, name)}));
}

// Choice 1 accepts the confirmation and sends the request; choice 0 would drop it. A reply for the
// request must be staged before this is called. The form must also pass its checks, or the last
// alert is a refusal and not the confirmation.
void publish(Session& s) {
    s.tap("发布");
    EXPECT_EQ(s.alerts().back(), R"(alert "提示" "你确定提交吗？")");
    s.choose(1);
}

// The place is the first single-line field on the form. The subject is a text view, which is why
// the retry test reads it through a different type.
std::string place(Session& s) { return s.first<ios::TextField>()->text(); }

TEST(NewEventIos, StartsFromTheNewRecordAtThePresent) {
    Session s = openForm();
    EXPECT_EQ(s.screenTitle(), "发布动态");
    EXPECT_EQ(rowOf(s, "主题："), "主题：|必填");
    // The date, weekday and time are separate values in one row. Further down, tapValue index 0
    // opens the chooser for the date and index 1 the one for the time.
    EXPECT_EQ(rowOf(s, "时间"), "时间|2015-03-05|星期四|09:00");
    EXPECT_EQ(rowOf(s, "负责人"), "负责人|必填");
    EXPECT_TRUE(s.shows("动态详情："));
    // A new event starts as a milestone here, whereas the Android form starts with the box
    // unchecked.
    EXPECT_TRUE(shownImage(s, "checked.png"));
    EXPECT_TRUE(shownImage(s, "addressImage.png"));
    EXPECT_EQ(place(s), "");
    EXPECT_TRUE(s.detailLoads().empty());
}

TEST(NewEventIos, TheChecksComeInTheirOrderAndSendNothing) {
    // The subject is checked before the person, so with both missing the alert is about the
    // subject. A single blank passes as a subject.
    struct Case {
        const char* name;
        const char* typed;
        bool person;
        const char* alert;   // empty: the confirmation
    } cases[] = {
        {"untouched", "", false, "主题不能为空"},
        {"a person but no subject", "", true, "主题不能为空"},
        {"a subject but no person", "封顶", false, "负责人不能为空"},
        {"a subject of one blank and a person", " ", true, ""},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        Session s = openForm();
        s.fill("主题：", c.typed);
        if (c.person) pickPerson(s);
        s.tap("发布");
        EXPECT_EQ(s.alerts().back(), std::string("alert \"提示\" \"") + (*c.alert ? c.alert : "你确定提交吗？") + "\"");
        // Choice 0 closes a refusal and also declines the confirmation, so even the case that
        // passes the checks sends nothing.
        s.choose(0);
        EXPECT_TRUE(s.requestLines().empty());
    }
}

TEST(NewEventIos, APublishSendsEveryFieldInOrderThenClosesAndTellsTheList) {
    Session s = openForm();
    s.fill("主题：", "主体结构封顶");
    s.tapValue("时间", 0);
    s.date("2015-03-04 00:00");
    s.done();
    s.tapValue("时间", 1);
    // The two choosers build one moment: 4 March from the first and 14:30 from the second make
    // 1425450600, the evolveTime posted below.
    s.date("2015-03-04 14:30");
    s.done();
    EXPECT_EQ(rowOf(s, "时间"), "时间|2015-03-04|星期三|14:30");
    s.fill("地点", "张江路88号");
    // The box starts checked, so one tap clears it and isMilestone is posted as 0.
    s.tap("里程碑：");
    EXPECT_TRUE(shownImage(s, "unChecked.png"));
    pickPerson(s, "12");
    EXPECT_EQ(rowOf(s, "负责人"), "负责人|李四");
    s.tap("动态详情：");
    s.type("十八层全部浇筑完成");
    s.tapBar(true);
    publish(s);
    EXPECT_EQ(s.lastRequest().action, "item_add");
    EXPECT_EQ(s.lastRequest().query, "func=companyevolve");
    // A picked person is posted as the bare id 12, without the trailing comma the Android form
    // adds.
    EXPECT_EQ(postedFields(s), (std::vector<std::string>{"evolveName=主体结构封顶", "evolveTime=1425450600",
                                                         "address=张江路88号", "isMilestone=0", "mainUser=12",
                                                         "pcatid=9301", "remarks=十八层全部浇筑完成"}));
    EXPECT_EQ(closings(s, 10048), 1);
    EXPECT_EQ(s.notifications(), std::vector<std::string>{"notify companyevolve"});
}

TEST(NewEventIos, ARefusalOrAFailedTransferKeepsTheFormForAnotherTry) {
    struct Case {
        const char* name;
        const char* reply;   // null: the transfer fails
        const char* alert;
    } cases[] = {
        {"refused", R"({"status":0,"message":"项目已归档"})", R"(alert "提示" "项目已归档")"},
        {"failed", nullptr, R"(alert "提示" "网络信号较差提交失败，请重新提交")"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        Session s = openForm();
        s.fill("主题：", "主体结构封顶");
        s.fill("地点", "张江路88号");
        pickPerson(s);
        if (c.reply) s.reply(c.reply);
        else s.replyFail();
        publish(s);
        EXPECT_EQ(s.alerts().back(), c.alert);
        s.choose(0);
        EXPECT_EQ(closings(s, 10048), 0);
        EXPECT_TRUE(s.notifications().empty());
        EXPECT_EQ(s.first<ios::TextView>()->text(), "主体结构封顶");
        EXPECT_EQ(place(s), "张江路88号");
        EXPECT_EQ(rowOf(s, "负责人"), "负责人|李四");
        // The staged refusal or failure served one request. This second try succeeds with the
        // values still on the form, so nothing has to be entered again.
        publish(s);
        EXPECT_EQ(s.requestLines().size(), 2u);
        EXPECT_EQ(closings(s, 10048), 1);
    }
}

TEST(NewEventIos, BothTimeChoosersStartAtTheEventTimeAndChangeOnlyTheirPart) {
  {
    Session s = openForm(8.0);
    s.tapValue("时间", 1);
    auto* sheet = s.first<ios::VMActionSheet>();
    ASSERT_NE(sheet, nullptr);
    EXPECT_TRUE(sheet->isDateMode());
    EXPECT_EQ(sheet->datePickerMode(), 0);
    // In date mode the sheet's selectedIndex holds a moment in seconds, not a position in a list.
    EXPECT_EQ(sheet->selectedIndex(), kNow);
    s.cancel();
    EXPECT_EQ(rowOf(s, "时间"), "时间|2015-03-05|星期四|09:00");
  }
    Session old = openForm(7.1);
    old.tapValue("时间", 1);
    EXPECT_TRUE(old.shows("选择日期"));
    EXPECT_EQ(old.first<ios::DatePicker>()->datePickerMode(), 0);
    old.date("2015-03-05 18:45");
    old.done();
    EXPECT_EQ(rowOf(old, "时间"), "时间|2015-03-05|星期四|18:45");
    // The cancelled date leaves the row alone, including the 18:45 saved just before through the
    // other chooser.
    old.tapValue("时间", 0);
    EXPECT_TRUE(old.shows("选择日期"));
    old.date("2015-03-01 00:00");
    old.cancel();
    EXPECT_EQ(rowOf(old, "时间"), "时间|2015-03-05|星期四|18:45");
}

TEST(NewEventIos, TheLocateControlFillsThePlaceOnlyWithAFixTheHostHasAtTheTap) {
    Session s = openForm();
    s.fill("地点", "三号楼");
    // No fix yet: the place stays; the fix that comes after the tap is not waited for.
    s.tapImage("addressImage.png");
    EXPECT_EQ(place(s), "三号楼");
    s.location("张江路88号", 31.2, 121.6);
    EXPECT_EQ(place(s), "三号楼");
    // A later tap takes the host's location, replacing the typed text.
    s.tapImage("addressImage.png");
    EXPECT_EQ(place(s), "张江路88号");
    s.location("科苑路1号", 31.2, 121.6);
    EXPECT_EQ(place(s), "张江路88号");
    // Text typed after it is what is sent.
    s.fill("地点", "张江路88号东门");
    s.fill("主题：", "进场");
    pickPerson(s);
    publish(s);
    EXPECT_EQ(postedFields(s)[2], "address=张江路88号东门");
}

TEST(NewEventIos, TheContentEditorWritesOnlyOnConfirmAndItsRowGrows) {
    Session s = openForm();
    s.tap("动态详情：");
    EXPECT_TRUE(s.shows("内容详情"));
    EXPECT_TRUE(shownImage(s, "back.png"));
    s.type("不要写入");
    s.tap("返回");
    EXPECT_FALSE(s.shows("不要写入"));
    // The row is kept and measured again after the second edit, so it has to grow in place; a
    // rebuilt row would leave this pointer behind.
    auto* row = dynamic_cast<ios::View*>(s.get("动态详情：").parent());
    EXPECT_EQ(row->frame().height, 44);
    s.tap("动态详情：");
    std::string longText;
    // The text is repeated until it is too long for the row's starting height of 44 points.
    for (int i = 0; i < 5; ++i) longText += "十八层全部浇筑完成，养护期间禁止堆载";
    s.type(longText);
    s.tapBar(true);
    EXPECT_TRUE(s.shows(longText));
    EXPECT_GT(row->frame().height, 44);
}

TEST(NewEventIos, AGrownContentScrollsOver480PointsAndTheText) {
    std::string twoLines, fiveLines;
    for (int i = 0; i < 2; ++i) twoLines += "十八层全部浇筑完成，养护期间禁止堆载";
    for (int i = 0; i < 5; ++i) fiveLines += "十八层全部浇筑完成，养护期间禁止堆载";
    for (const std::string& text : {twoLines, fiveLines}) {
        SCOPED_TRACE(text.size());
        Session s = openForm();
        auto* scroll = s.first<ios::ScrollView>();
        double opened = scroll->contentSize().height;
        s.tap("动态详情：");
        s.type("封顶");
        s.tapBar(true);
        // A short text fits the row as it is, so the content height stays at its opening value.
        EXPECT_EQ(scroll->contentSize().height, opened);
        s.tap("动态详情：");
        s.type(text);
        s.tapBar(true);
        // The label is looked up by the exact long text, so the second entry has to replace 封顶 and
        // not be added to it.
        auto* content = s.findAs<ios::Label>(text);
        ASSERT_NE(content, nullptr);
        ASSERT_GT(content->textHeight(), 44);
        // Once the text is taller than 44 points, the height is 480 plus the text's height,
        // whatever it was on opening. The two lengths show that it follows the text.
        EXPECT_EQ(scroll->contentSize().height, 480 + content->textHeight());
    }
}

}  // namespace
