// The progress event editor (10050) on both front-ends: the rows filled from the loaded event,
// the checks, the confirmation, every field in each front-end's order, and the end of it.
#include "EventSupport.h"
#include "host/android/Activity.h"
#include "host/android/ColumnView.h"
#include "host/android/TextView.h"
#include "host/ios/DatePicker.h"
#include "host/ios/TextInput.h"
#include "host/ios/VMActionSheet.h"
#include "host/sim/Host.h"

using namespace vm;
using namespace progressevents;

namespace {

// Opens the editor on the event. A null record means that none is arranged, which gives the screen
// as it is before any event has been loaded.
Session openEditor(sim::Os os, const Json& record = eventRecord()) {
    Session s = eventSession(os);
    if (!record.is_null()) s.record(kEvent, kEventId, record);
    if (os == sim::Os::Ios) s.open(10050, Json{{"contentId", kEventId}}, "编辑动态");
    else s.open(10050, Json{{"category", 0}, {"contentId", kEventId}});
    return s;
}

// Saves through the confirmation: button 1 goes ahead, button 0 cancels. A refusal or failure has
// to be arranged before this call, since the request goes out inside it.
void saveIos(Session& s) {
    s.tapBar(true);
    EXPECT_EQ(s.alerts().back(), R"(alert "提示" "你确定提交吗？")");
    s.choose(1);
}

// ---- iOS

TEST(EventEditorIos, ShowsTheLoadedEventInItsRows) {
    Session s = openEditor(sim::Os::Ios, eventRecord({{"mainUserName", nullptr}}));
    EXPECT_EQ(s.screenTitle(), "编辑动态");
    EXPECT_TRUE(s.shows("完成"));
    // The subject is the first text view and the address the first text field; the other tests
    // rely on the same order.
    EXPECT_EQ(s.first<ios::TextView>()->text(), "主体结构封顶");
    EXPECT_EQ(rowOf(s, "时间"), "时间|2015-03-04|星期三|14:30");
    EXPECT_EQ(s.first<ios::TextField>()->text(), "上海市浦东新区张江路88号");
    EXPECT_EQ(rowOf(s, "负责人"), "负责人");
    EXPECT_EQ(rowOf(s, "内容详情："), "内容详情：|十八层全部浇筑完成");
    EXPECT_TRUE(shownImage(s, "checked.png"));
    EXPECT_FALSE(s.shows("必填"));
}

TEST(EventEditorIos, AnUntouchedSaveSendsEveryFieldAsLoadedInOrderThenClosesAndTellsTheScreens) {
    Session s = openEditor(sim::Os::Ios);
    saveIos(s);
    EXPECT_EQ(s.lastRequest().action, "item_edit");
    EXPECT_EQ(s.lastRequest().query, "func=companyevolve");
    // 1425450600 is 2015-03-04 14:30 in China Standard Time, the moment the row shows. The post
    // carries the event's values even where nothing was touched, and on iOS opinion comes before
    // remarks.
    EXPECT_EQ(postedFields(s), (std::vector<std::string>{"itemid=9311", "evolveName=主体结构封顶", "evolveTime=1425450600",
                                                         "address=上海市浦东新区张江路88号", "isMilestone=1",
                                                         "mainUser=1001", "opinion=edit", "remarks=十八层全部浇筑完成"}));
    EXPECT_EQ(closings(s, 10050), 1);
    // The notification is what makes an open detail load the event again.
    EXPECT_EQ(s.notifications(), std::vector<std::string>{"notify companyevolve"});
}

TEST(EventEditorIos, ChangesAreSentAndAPickedPersonSurvivesANewTime) {
    Session s = openEditor(sim::Os::Ios);
    s.fill("主题：", "  ");   // blanks are a subject
    s.tap("负责人");
    s.members(Json::array({member("2002", "李四")}));
    // The person is picked before the time is changed, so that a redraw of the rows after the new
    // time would show if it brought back the old name.
    s.tapValue("时间", 1);
    s.date("2015-03-04 16:00");
    s.done();
    EXPECT_EQ(rowOf(s, "负责人"), "负责人|李四");
    // Three taps turn the flag from 1 to 0, to 1 and to 0 again, so isMilestone=0 is sent.
    s.tap("里程碑：");
    s.tap("里程碑：");
    s.tap("里程碑：");
    s.fill("地点", "三号楼");
    s.tap("内容详情：");
    s.type("");
    // This tap confirms the content editor that covers the form; the save itself is the next call.
    // An emptied content is accepted and sent as an empty remarks field.
    s.tapBar(true);
    saveIos(s);
    EXPECT_EQ(postedFields(s), (std::vector<std::string>{"itemid=9311", "evolveName=  ", "evolveTime=1425456000",
                                                         "address=三号楼", "isMilestone=0", "mainUser=2002",
                                                         "opinion=edit", "remarks="}));
}

TEST(EventEditorIos, ThePersonInChargeIsPickedBeforeTheRecordArrives) {
    Session s = openEditor(sim::Os::Ios, nullptr);
    s.tap("负责人");
    s.members(Json::array({member("2002", "李四")}));
    EXPECT_EQ(rowOf(s, "负责人"), "负责人|李四");
    // The time still waits for the record.
    s.tapValue("时间", 0);
    // Without a loaded event the tap opens no picker at all.
    EXPECT_EQ(s.first<ios::VMActionSheet>(), nullptr);
}

TEST(EventEditorIos, AnEmptySubjectOrACancelSendsNothingAndAFailureKeepsTheChanges) {
    Session s = openEditor(sim::Os::Ios);
    s.fill("主题：", "");
    s.tapBar(true);
    EXPECT_EQ(s.alerts().back(), R"(alert "提示" "主题不能为空")");
    s.choose(0);
    s.fill("主题：", "封顶");
    s.tapBar(true);
    // Cancelling the confirmation must leave the request list empty, just as the refused empty
    // subject did.
    s.choose(0);
    EXPECT_TRUE(s.requestLines().empty());
    s.reply(R"({"status":0,"message":"无权修改"})");
    saveIos(s);
    EXPECT_EQ(s.alerts().back(), R"(alert "提示" "无权修改")");
    s.choose(0);
    s.replyFail();
    saveIos(s);
    EXPECT_EQ(s.alerts().back(), R"(alert "提示" "网络信号较差提交失败，请重新提交")");
    s.choose(0);
    // After a refusal and a failed transfer the editor is still open, no screen has been told of a
    // change, and the typed subject is kept for another try.
    EXPECT_EQ(closings(s, 10050), 0);
    EXPECT_TRUE(s.notifications().empty());
    EXPECT_EQ(s.first<ios::TextView>()->text(), "封顶");
}

TEST(EventEditorIos, TheOlderTimePickerWritesTheEventTime) {
    Session s = eventSession(sim::Os::Ios);
    // The version has to be set before the screen opens, which is why this test does not go
    // through openEditor.
    s.iosVersion(7.1);
    s.record(kEvent, kEventId, eventRecord());
    s.open(10050, Json{{"contentId", kEventId}}, "编辑动态");
    s.tapValue("时间", 0);
    EXPECT_TRUE(s.shows("选择日期"));
    // Mode 1 is UIKit's date-only mode. The picker changes the day, the time 14:30 stays, and the
    // weekday follows the new date.
    EXPECT_EQ(s.first<ios::DatePicker>()->datePickerMode(), 1);
    s.date("2015-03-02 14:30");
    s.done();
    EXPECT_EQ(rowOf(s, "时间"), "时间|2015-03-02|星期一|14:30");
}

// ---- Android

TEST(EventEditorAndroid, ShowsTheLoadedEventAndSendsEveryFieldInOrderAsItCloses) {
    Session s = openEditor(sim::Os::Android);
    EXPECT_EQ(s.screenTitle(), "动态详情");
    EXPECT_EQ(shownTexts(*s.host().topActivity()->columnView()->getTitleBar()->right()), "发布");
    EXPECT_EQ(rowOf(s, "时间  "), "时间  |2015-03-04 14:30");
    EXPECT_EQ(rowOf(s, "负责人  "), "负责人  |张三");
    EXPECT_EQ(s.findAll<android::EditText>()[2]->getText(), "十八层全部浇筑完成");
    EXPECT_EQ(s.findAll<android::EditText>()[2]->getHint(), "内容详情：");
    EXPECT_TRUE(shownImage(s, "checked.png"));
    s.tapBar(true);
    EXPECT_EQ(s.lastRequest().action, "item_edit");
    // The ticket is copied from the request itself, so only its key and its place are checked.
    // Unlike iOS, Android puts opinion near the front and itemid last.
    EXPECT_EQ(postedFields(s), (std::vector<std::string>{"func=companyevolve", "ticket=" + s.lastRequest().fields[1].second,
                                                         "opinion=edit", "evolveName=主体结构封顶", "evolveTime=1425450600",
                                                         "address=上海市浦东新区张江路88号", "isMilestone=1",
                                                         "mainUser=1001", "remarks=十八层全部浇筑完成", "itemid=9311"}));
    EXPECT_EQ(closings(s, 10050), 1);
}

TEST(EventEditorAndroid, TheChecksComeTimeFirstThenThePersonInCharge) {
  {
    // Without a record both the time and the person are missing, and the single toast shows that
    // the time is checked first and ends the attempt.
    Session early = openEditor(sim::Os::Android, nullptr);
    early.tapBar(true);
    EXPECT_EQ(early.toasts(), std::vector<std::string>{"toast \"时间不能为空！\""});
  }
    Session s = openEditor(sim::Os::Android, eventRecord({{"mainUserName", ""}, {"evolveName", ""}}));
    s.tapBar(true);
    EXPECT_EQ(s.toasts(), std::vector<std::string>{"toast \"负责人不能为空！\""});
    EXPECT_TRUE(s.requestLines().empty());
    // The subject is not checked.
    s.tapValue("负责人  ");
    EXPECT_EQ(s.host().androidPicker()->mode, 1);
    s.members(Json::array({member("2002", "李四"), member("3003", "王五")}));
    // Several people can be in charge here: the names are joined with a space for the row, while
    // the ids are posted with a comma after each, the last included.
    EXPECT_EQ(rowOf(s, "负责人  "), "负责人  |李四 王五");
    s.tapBar(true);
    std::vector<std::string> f = postedFields(s);
    EXPECT_EQ(f[3], "evolveName=");
    EXPECT_EQ(f[7], "mainUser=2002,3003,");
    EXPECT_EQ(closings(s, 10050), 1);
}

TEST(EventEditorAndroid, TheDateTimeDialogStartsAtTheBuildTimeAndTheMilestoneTurnsOver) {
    Session s = openEditor(sim::Os::Android, eventRecord({{"isMilestone", 0}}));
    EXPECT_TRUE(shownImage(s, "unChecked.png"));
    // Each tap names the picture that must be showing at that moment, so the sequence checks every
    // turn as well: 0 to 1, to 0 and to 1 again.
    s.tapImage("unChecked.png");
    s.tapImage("checked.png");
    s.tapImage("unChecked.png");
    // "保存" without turning the pickers keeps the moment the screen was built at.
    s.tapValue("时间  ");
    s.done();
    // The event's own time was 2015-03-04 14:30, so the dialog does not start from the loaded
    // value.
    EXPECT_EQ(rowOf(s, "时间  "), "时间  |2015-03-05 09:00");
    s.tapImage("addressImage.png");
    // A location that comes without an address empties the field instead of keeping the event's
    // address, and the empty address is posted.
    s.locationWithoutAddress(31.2, 121.6);
    s.tapBar(true);
    std::vector<std::string> f = postedFields(s);
    EXPECT_EQ(f[4], "evolveTime=1425517200");
    EXPECT_EQ(f[5], "address=");
    EXPECT_EQ(f[6], "isMilestone=1");
}

}  // namespace
