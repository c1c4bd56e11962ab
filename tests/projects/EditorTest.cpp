// The basic information editor (10041) on both front-ends: the rows filled from the loaded
// project, what waits for the record, the checks, the save request and its completion.
#include "ProjectSupport.h"
#include "host/android/Activity.h"
#include "host/android/AlertDialog.h"
#include "host/android/ColumnView.h"
#include "host/android/Commands.h"
#include "host/ios/TextInput.h"
#include "host/ios/VMActionSheet.h"
#include "host/ios/VMViewController.h"
#include "host/sim/Host.h"

namespace command = vm::android::command;

using namespace vm;
using namespace projects;

namespace {

// The moments are counts of seconds. They are turned into text here because request fields and the
// expected request lines are compared as strings.
const std::string kStart = std::to_string(kMarch7At0905);
const std::string kEnd = std::to_string(kMarch9At1800);

// The record is stored before the editor opens, so that the load started by the opening finds it.
// The entries of changes replace fields of the support code's default record. The two systems are
// opened with different parameters: iOS gets the title with the call, Android a category beside
// the content id. A test for the state before the load can't use this helper, since the record
// would already be there.
Session openEditor(sim::Os os, const Json& changes = Json::object(), double iosVersion = 8.0) {
    Session s = projectSession(os);
    s.iosVersion(iosVersion);
    s.record(kProject, 8801, projectRecord(changes));
    if (os == sim::Os::Ios) s.open(10041, Json{{"contentId", 8801}}, "编辑项目基本信息");
    else s.open(10041, Json{{"category", 0}, {"contentId", 8801}});
    return s;
}

// Goes up from the caption to its row and takes the first child that can have the focus, so the
// caption and plain labels are passed over. The result is null for a row without an input. The
// tests use the pointer at once and don't check it, so the caption must belong to a row with an
// input field.
ui::Widget* fieldAfter(Session& s, const std::string& caption) {
    for (auto& child : s.get(caption).parent()->children())
        if (child->takesFocus()) return child.get();
    return nullptr;
}

// ---- iOS

TEST(ProjectEditorIos, TheRowsShowTheLoadedProject) {
    // The start moves to 8 March while the end stays on the 9th, so that the two rows must show
    // different weekdays, Sunday and Monday. The budget comes as a number and must show as plain
    // digits.
    Session s = openEditor(sim::Os::Ios, {{"eventStart", kMarch8At0905}, {"budget", 200000}});
    EXPECT_EQ(rowOf(s, "开始时间"), "开始时间|2015-03-08|星期天|09:05");
    EXPECT_EQ(rowOf(s, "结束时间"), "结束时间|2015-03-09|星期一|18:00");
    EXPECT_EQ(fieldAfter(s, "项目名称：")->shownText(), "新办公楼装修");
    EXPECT_EQ(fieldAfter(s, "项目地址：")->shownText(), "世纪大道100号");
    EXPECT_EQ(fieldAfter(s, "项目预算：")->shownText(), "200000");
    EXPECT_EQ(rowOf(s, "负责人"), "负责人|张三");
    EXPECT_EQ(rowOf(s, "项目描述："), "项目描述：|装修与搬迁");
    // The name and the person in charge are both filled by the record, so neither row may still
    // show its hint.
    EXPECT_FALSE(s.shows("必填"));
    EXPECT_EQ(s.host().topIosController()->navigationBar().rightButton()->title(), "完成");
}

TEST(ProjectEditorIos, BeforeTheRecordOnlyTheNameIsCheckedAndTheChoicesWait) {
    // No record is stored for this session, which leaves the editor as it is before a load has
    // filled it.
    Session s = projectSession(sim::Os::Ios);
    s.open(10041, Json{{"contentId", 8801}}, "编辑项目基本信息");
    s.tapValue("开始时间");
    s.tap("负责人");
    s.tap("项目描述：");
    // A sheet would show up among the overlays, a picker or the description editor among the
    // modals. Both lists must be empty to prove that none of the three taps opened something.
    EXPECT_TRUE(s.host().overlays().empty());
    EXPECT_TRUE(s.host().topScreen()->modals.empty());
    s.tapBar(true);
    EXPECT_EQ(s.alerts(), (std::vector<std::string>{R"(alert "提示" "项目名称不能为空")"}));
}

TEST(ProjectEditorIos, AnUntouchedSavePostsTheRecordsOwnValues) {
    // Without a name the row shows its caption alone, yet the save below still posts
    // mainUser=1001. The id is taken from the record and doesn't depend on the name being shown.
    Session s = openEditor(sim::Os::Ios, {{"mainUserName", nullptr}});
    EXPECT_EQ(rowOf(s, "负责人"), "负责人");
    s.tapBar(true);
    EXPECT_EQ(s.alerts(), (std::vector<std::string>{R"(alert "提示" "你确定保存吗？")"}));
    // Declining the question must leave nothing sent and the editor usable, which is why the same
    // button is tapped again for the real save.
    s.cancel();
    EXPECT_TRUE(s.requestLines().empty());
    s.tapBar(true);
    s.done();
    EXPECT_EQ(s.requestLines(), (std::vector<std::string>{"request item_edit func=companyevent itemid=8801&opinion=edit"
                                                          "&eventName=新办公楼装修&eventStart=" + kStart + "&eventEnd=" + kEnd +
                                                          "&address=世纪大道100号&budget=200000&mainUser=1001&remarks=装修与搬迁"}));
    EXPECT_EQ(s.closes(), (std::vector<std::string>{"close 10041"}));
    EXPECT_EQ(s.notifications(), (std::vector<std::string>{"notify companyevent"}));
}

TEST(ProjectEditorIos, ANewPersonStaysThroughADateChoiceAndIsSaved) {
    // Both versions run the same steps because the date sheets are built differently before iOS 8.
    // The result must not depend on that.
    for (double version : {8.0, 7.1}) {
        SCOPED_TRACE(version);
        Session s = openEditor(sim::Os::Ios, Json::object(), version);
        s.tap("负责人");
        s.members(Json::array({member("3003", "王五")}));
        // Index 1 is the time part of the row. The sheet is given 1 March 08:30, but only the time
        // may be taken over: the end stays on 9 March and becomes 08:30.
        s.tapValue("结束时间", 1);
        s.date("2015-03-01 08:30");
        s.done();
        // Showing the new time must not bring back the stored person in charge, 张三, over the
        // choice that isn't saved yet.
        EXPECT_EQ(rowOf(s, "负责人"), "负责人|王五");
        EXPECT_EQ(rowOf(s, "结束时间"), "结束时间|2015-03-09|星期一|08:30");
        s.tap("项目描述：");
        s.type("新的描述");
        // The same bar position serves two screens. This tap confirms the description editor lying
        // on top, the next one saves the project, so the order of the two can't be changed.
        s.tapBar(true);
        // Two blanks count as a name. The check looks for an empty text and doesn't trim, and the
        // blanks are posted as typed.
        s.fill("项目名称：", "  ");
        s.tapBar(true);
        s.done();
        EXPECT_EQ(s.lastRequest().field("eventName"), "  ");
        EXPECT_EQ(s.lastRequest().field("mainUser"), "3003");
        // From 18:00 back to 08:30 is nine and a half hours, 34200 seconds, on the same day.
        EXPECT_EQ(s.lastRequest().field("eventEnd"), std::to_string(kMarch9At1800 - 9 * 3600 - 30 * 60));
        EXPECT_EQ(s.lastRequest().field("remarks"), "新的描述");
    }
}

TEST(ProjectEditorIos, ARefusedOrFailedSaveKeepsEveryEdit) {
    // The first round is a transfer that fails, the second an answer that arrives with status 0.
    // The first shows a fixed text, the second the message sent by the server.
    for (bool fail : {true, false}) {
        Session s = openEditor(sim::Os::Ios);
        s.fill("项目地址：", "新地址");
        if (fail) s.replyFail();
        else s.reply(R"({"status":0,"message":"无权修改"})");
        s.tapBar(true);
        s.done();
        EXPECT_EQ(s.alerts().back(), fail ? R"(alert "提示" "网络信号较差提交失败，请重新提交")" : R"(alert "提示" "无权修改")");
        // The alert has to be answered before the bar can be used for the second attempt.
        s.choose(0);
        EXPECT_TRUE(s.closes().empty());
        s.tapBar(true);
        s.done();
        // Comparing all fields of the two requests shows that the failed attempt changed or
        // dropped none of them, not just the address edited here.
        EXPECT_EQ(s.requests().back().fields, s.requests().front().fields);
        EXPECT_EQ(s.lastRequest().field("address"), "新地址");
    }
}

// ---- Android

TEST(ProjectEditorAndroid, TheRowsShowTheLoadedProjectAndNullTextsShowEmpty) {
    // Null stands for a missing text here. It must show, and later be posted, as an empty value
    // and not as the word null.
    Session s = openEditor(sim::Os::Android, {{"address", nullptr}, {"remarks", nullptr}, {"budget", 5000}});
    EXPECT_TRUE(s.shows("编辑项目基本信息"));
    EXPECT_EQ(s.host().topActivity()->columnView()->getTitleBar()->right()->getText(), "保存");
    EXPECT_EQ(fieldAfter(s, "项目名称：  ")->shownText(), "新办公楼装修");
    EXPECT_EQ(rowOf(s, "开始时间  "), "开始时间  |2015-03-07 09:05");
    EXPECT_EQ(fieldAfter(s, "项目地址：  ")->shownText(), "");
    EXPECT_EQ(fieldAfter(s, "项目预算：  ")->shownText(), "5000");
    EXPECT_EQ(rowOf(s, "负责人    "), "负责人    |张三");
    EXPECT_EQ(fieldAfter(s, "项目描述：  ")->shownText(), "");
    s.tapBar(true);
    s.done();
    // The list is compared as a whole, so the order of the fields counts as well as their values.
    EXPECT_EQ(postedFields(s), (std::vector<std::string>{"func=companyevent", "ticket=demo-ticket", "pcatid=0", "itemid=8801",
                                                         "opinion=edit", "type=0", "eventName=新办公楼装修", "eventStart=" + kStart,
                                                         "eventEnd=" + kEnd, "address=", "budget=5000", "mainUser=1001",
                                                         "remarks="}));
    EXPECT_EQ(s.lastRequest().command, command::kPublishDone);
    EXPECT_EQ(s.lastRequest().action, "item_edit");
}

TEST(ProjectEditorAndroid, TheChecksAndTheQuestion) {
    // The rows cover the two checks and the way past them. A null name blocks the save here
    // although the same record can be saved on iOS, while a name made of blanks passes on both
    // systems.
    struct Case {
        const char* name;
        Json changes;
        const char* toast;  // null: the question
    } cases[] = {
        {"no name", {{"eventName", ""}}, "项目名称不能为空！"},
        {"a null person in charge", {{"mainUserName", nullptr}}, "负责人不能为空！"},
        {"a name of blanks", {{"eventName", "  "}}, nullptr},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        Session s = openEditor(sim::Os::Android, c.changes);
        // Drops what the opening has logged, so that the toasts and alerts read below come from
        // the save button alone.
        s.clearEvents();
        s.tapBar(true);
        if (c.toast) {
            EXPECT_EQ(s.toasts(), (std::vector<std::string>{std::string("toast \"") + c.toast + "\""}));
        } else {
            EXPECT_EQ(s.alerts(), (std::vector<std::string>{R"(alert "确定发布吗？" "")"}));
            s.cancel();
        }
        EXPECT_TRUE(s.requestLines().empty());
    }
}

TEST(ProjectEditorAndroid, TheDateDialogWaitsForTheRecordAndStartsAtItsMoment) {
    {
        // Again a session without a record: neither the date dialog nor the member picker may open
        // while there is nothing to start from.
        Session s = projectSession(sim::Os::Android);
        s.open(10041, Json{{"category", 0}, {"contentId", 8801}});
        s.tapValue("开始时间  ");
        s.tapValue("负责人    ");
        EXPECT_TRUE(s.host().overlays().empty());
        EXPECT_FALSE(s.host().androidPicker().has_value());
    }
    // The start may arrive as a number, as text or as null. With null the dialog falls back to the
    // present day of the simulation, 5 March, hence the 5 in the last row.
    struct Case {
        Json start;
        int day;
    } cases[] = {{kMarch7At0905, 7}, {std::to_string(kMarch8At0905), 8}, {nullptr, 5}};
    for (auto& c : cases) {
        SCOPED_TRACE(c.start.dump());
        Session s = openEditor(sim::Os::Android, {{"eventStart", c.start}});
        s.tapValue("开始时间  ");
        ASSERT_NE(s.first<android::DatePicker>(), nullptr);
        EXPECT_EQ(s.first<android::DatePicker>()->getDayOfMonth(), c.day);
        s.cancel();
    }
}

// The hub loads its record again on this same command. An open editor must ignore it, which shows
// in the absence of any further detail load.
TEST(ProjectEditorAndroid, TheRefreshCommandDoesNotReloadTheEditor) {
    Session s = openEditor(sim::Os::Android);
    s.clearEvents();
    s.command(command::kRefresh);
    EXPECT_TRUE(s.detailLoads().empty());
}

TEST(ProjectEditorAndroid, OnlyASaveThatWentThroughToastsAndClosesTheEditor) {
    for (bool fail : {false, true}) {
        Session s = openEditor(sim::Os::Android);
        s.tapValue("负责人    ");
        s.members(Json::array({member("3003", "王五")}));
        // The answer has to be arranged before the question is confirmed, as the confirmation
        // sends the request.
        if (fail) s.replyFail();
        s.clearEvents();
        s.tapBar(true);
        s.done();
        EXPECT_EQ(s.lastRequest().field("mainUser"), "3003");
        EXPECT_EQ(s.toasts(), (std::vector<std::string>{fail ? R"(toast "网络错误，请检查连接后重试")" : R"(toast "发布成功！")"}));
        // After a failure the editor stays open, so the new person in charge isn't lost and the
        // save can be tried again.
        EXPECT_EQ(s.closes(), fail ? std::vector<std::string>{} : std::vector<std::string>{"close 10041"});
    }
}

}  // namespace
