// The new minutes form (10029) on iOS: its rows and hints, the member picks and their rules,
// the editors, the date sheets, the keyboard moves, the checks, the requests and their end.
#include "MeetingSupport.h"
#include "host/ios/MemberPicker.h"
#include "host/ios/ScrollView.h"
#include "host/ios/TextInput.h"
#include "host/ios/VMActionSheet.h"
#include "host/ios/VMViewController.h"
#include "host/sim/Host.h"

using namespace vm;
using namespace vm::harness;

namespace {

// Version and screen height are set before the form opens, so it is built under them. The version
// decides which date sheets appear, the height how far the form moves up for the keyboard.
Session openForm(double iosVersion = 8.0, int screenHeight = 568) {
    Session s = standardSession(sim::Os::Ios);
    s.iosVersion(iosVersion);
    s.host().settings().screenHeight = screenHeight;
    s.open(10029, Json::object(), "新建会议纪要");
    return s;
}

// Recipients, recorder and absentees are picked by a tap on their row; host and participants
// by their add-person image.
void fillRequired(Session& s) {
    pickByCaption(s, "发送到", Json::array({member("1002", "李四"), member("1003", "王五")}));
    s.fill("会议主题：", "周例会");
    s.fill("会议主持", "张三");
    // The caption differs from Android's 参与人员, so the two helpers can't be shared as they are.
    s.fill("参会人员", "全体");
    // Summary and decision are written in an editor of their own on iOS, hence editText() and not
    // fill().
    editText(s, "会议决议：", "照办");
}

// Looks among the children of the caption's row for the first one with exactly this text and
// returns whether it is visible. False can mean hidden or absent, so the hint must be spelled
// exactly for a false result to say anything.
bool hintShown(Session& s, const std::string& caption, const std::string& hint) {
    for (auto& child : s.get(caption).parent()->children())
        if (child->shownText() == hint) return child->isShown();
    return false;
}

// Returns the first visible scroll view, or null if there is none. Callers use the result
// unchecked, so the form has to be on screen when they call this.
ios::ScrollView* form(Session& s) {
    for (auto* sv : s.findAll<ios::ScrollView>())
        if (sv->isShown()) return sv;
    return nullptr;
}

TEST(MeetingFormIos, ANewFormStartsEmptyAtThePresentWithEveryHint) {
    Session s = openForm();
    EXPECT_TRUE(s.shows("新建会议纪要"));
    // Date, weekday and time are separate texts in this row, which lets later tests tap the date
    // and the time on their own.
    EXPECT_EQ(rowOf(s, "会议时间"), "会议时间|2015-03-05|星期四|09:00");
    EXPECT_TRUE(hintShown(s, "发送到", "必填"));
    EXPECT_TRUE(hintShown(s, "会议主题：", "必填"));
    EXPECT_TRUE(hintShown(s, "会议主持", "可直接输入,也可勾选,必填"));
    EXPECT_TRUE(hintShown(s, "参会人员", "可直接输入,也可勾选,必填"));
    EXPECT_TRUE(hintShown(s, "会议决议：", "必填"));
    // Ten rows, each 44 high with a gap of 10 above it: 10 * 54 = 540.
    EXPECT_EQ(form(s)->contentSize().height, 540);
    EXPECT_TRUE(s.shows("发布"));
    EXPECT_TRUE(s.shows("保存草稿"));
    // A new form has no stored minutes to fetch.
    EXPECT_TRUE(s.detailLoads().empty());
}

// The summary is limited here, unlike on Android: 1500 bytes pass and 1501 fail, as 500 characters
// of three bytes make 1500. The decision's 2000 characters make 6000 bytes in the same way.
TEST(MeetingFormIos, TheChecksRunInOrderAndStopAtTheFirstFailure) {
    struct Case {
        const char* name;
        std::function<void(Session&)> breakIt;
        const char* alert;   // nullptr: passes to the confirmation
    } cases[] = {
        {"no recipients", [](Session&) {}, "发送到不能为空！"},
        {"no topic", [](Session& s) { s.fill("会议主题：", ""); }, "请填写会议主题！"},
        {"a topic of blanks", [](Session& s) { s.fill("会议主题：", "  "); }, nullptr},
        {"no host", [](Session& s) { s.fill("会议主持", ""); }, "会议主持不能为空"},
        {"no participants", [](Session& s) { s.fill("参会人员", ""); }, "参会人员不能为空"},
        {"summary of 1500 bytes", [](Session& s) { editText(s, "会议提要：", textOfBytes(1500)); }, nullptr},
        {"summary of 1501 bytes", [](Session& s) { editText(s, "会议提要：", textOfBytes(1501)); }, "会议提要字数不能超过500字"},
        {"no decision", [](Session& s) { editText(s, "会议决议：", ""); }, "请填写会议决议！"},
        {"decision of 6000 bytes", [](Session& s) { editText(s, "会议决议：", textOfBytes(6000)); }, nullptr},
        {"decision of 6001 bytes", [](Session& s) { editText(s, "会议决议：", textOfBytes(6001)); }, "会议决议字数不能超过2000字"},
        {"no topic and no decision", [](Session& s) { s.fill("会议主题：", ""); editText(s, "会议决议：", ""); }, "请填写会议主题！"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        Session s = openForm();
        // With nothing filled, the alert about recipients also proves that this check comes before
        // the others.
        if (std::string(c.name) != "no recipients") fillRequired(s);
        c.breakIt(s);
        s.clearEvents();
        s.tap("发布");
        // Failure and confirmation are both alerts on iOS, so one comparison serves both; a single
        // entry means that no further check spoke up.
        EXPECT_EQ(s.alerts(), (std::vector<std::string>{std::string("alert \"提示\" \"") + (c.alert ? c.alert : "你确定提交吗？") + "\""}));
        // Button 0 closes the alert without confirming, so even the cases that pass send nothing.
        s.choose(0);
        EXPECT_TRUE(s.requestLines().empty());
    }
}

TEST(MeetingFormIos, PublishAndDraftPostTheirFieldsInOrderThenCloseAndNotify) {
  {
    // The inner block ends this session before the draft's session is opened.
    Session s = openForm();
    fillRequired(s);
    s.fill("会议地点：", "三楼会议室");
    pickByCaption(s, "会议记录", Json::array({member("1004", "赵六")}));
    // The user may be absent, and the ids keep the order of the pick: 1005 before 1001.
    pickByCaption(s, "缺席人员", Json::array({member("1005", "钱七"), member("1001", "张三")}));
    editText(s, "会议提要：", "进度");
    s.clearEvents();
    s.tap("发布");
    s.done();
    // The time comes before the title here, while Android sends the title first.
    EXPECT_EQ(s.requestLines(), (std::vector<std::string>{
                                    "request item_add func=companymeeting toUserId=1002,1003,&time=" + kNow +
                                    "&title=周例会&address=三楼会议室&compereId=张三&recorderId=1004,&participantsId=全体"
                                    "&absentId=1005,1001,&meetingSummary=进度&meetingDecision=照办&status=1"}));
    EXPECT_EQ(s.closes(), (std::vector<std::string>{"close 10029"}));
    // The notification goes out only after a successful request; the test of refused requests
    // expects none.
    EXPECT_EQ(s.notifications(), (std::vector<std::string>{"notify companymeeting"}));
  }
    Session d = openForm();
    // Nothing is filled in, so this also shows that a draft isn't held up by the required rows.
    d.tap("保存草稿");
    EXPECT_EQ(d.alerts(), (std::vector<std::string>{"alert \"提示\" \"你确定保存草稿吗？\""}));
    d.done();
    EXPECT_EQ(fieldsOf(d.lastRequest()),
              (std::vector<std::string>{"toUserId=", "time=" + kNow, "title=", "address=", "compereId=", "recorderId=",
                                        "participantsId=", "absentId=", "meetingSummary=", "meetingDecision=", "status=0"}));
}

TEST(MeetingFormIos, ARefusedOrFailedRequestKeepsTheFormWithItsInput) {
    struct Case {
        bool fail;
        const char* reply;
        const char* alert;
    } cases[] = {
        {true, "", "网络信号较差提交失败，请重新提交"},
        {false, R"({"status":0,"message":"会议室已被占用"})", "会议室已被占用"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.alert);
        Session s = openForm();
        fillRequired(s);
        // The outcome must be set before submitting. A failed transfer shows the form's own text,
        // a refusal the message from the reply.
        if (c.fail) s.replyFail();
        else s.reply(c.reply);
        s.clearEvents();
        s.tap("发布");
        s.done();
        EXPECT_EQ(s.alerts().back(), std::string("alert \"提示\" \"") + c.alert + "\"");
        // The progress must be gone after an error as well, or the form that stays open would
        // remain covered.
        EXPECT_FALSE(s.host().topIosController()->isProgressShown());
        EXPECT_TRUE(s.closes().empty());
        EXPECT_TRUE(s.notifications().empty());
        // Closes the alert first, so that the rows are read with the form in front again.
        s.choose(0);
        EXPECT_EQ(rowOf(s, "发送到"), "发送到|李四,王五,");
        EXPECT_TRUE(s.shows("周例会"));
    }
}

// Differs from Android, where a refused pick leaves the earlier recipients in place.
TEST(MeetingFormIos, ARecipientsPickWithTheUserIsRefusedAndEmptiesTheRow) {
    Session s = openForm();
    pickByCaption(s, "发送到", Json::array({member("1002", "李四")}));
    EXPECT_EQ(rowOf(s, "发送到"), "发送到|李四,");
    EXPECT_FALSE(hintShown(s, "发送到", "必填"));
    pickByCaption(s, "发送到", Json::array({member("1003", "王五"), member("1001", "张三")}));
    EXPECT_EQ(s.alerts().back(), "alert \"不可向自己发送\" \"\"");
    s.choose(0);
    // The earlier 李四 is gone as well, and the hint is visible again, so it appears among the row's
    // texts.
    EXPECT_EQ(rowOf(s, "发送到"), "发送到|必填");
    s.tap("发送到");
    // The ids behind the row are cleared together with the names; otherwise the picker would still
    // tick 1002.
    EXPECT_EQ(s.host().iosPicker()->selectedUserList(), "");
    s.members(Json::array({member("1004", "赵六")}));
    // The next pick starts from an empty row and holds neither 李四 nor 王五.
    EXPECT_EQ(rowOf(s, "发送到"), "发送到|赵六,");
    // Recorder and absentees may hold the user; a nil result changes nothing.
    pickByCaption(s, "会议记录", Json::array({member("1001", "张三")}));
    pickByCaption(s, "缺席人员", Json::array({member("1001", "张三"), member("1006", "孙八")}));
    s.tap("缺席人员");
    s.membersNone();
    EXPECT_EQ(rowOf(s, "会议记录"), "会议记录|张三,");
    EXPECT_EQ(rowOf(s, "缺席人员"), "缺席人员|张三,孙八,");
}

TEST(MeetingFormIos, PickersReopenWithTheirMembersTickedButParticipantsAndHostWithNone) {
    Session s = openForm();
    pickByCaption(s, "发送到", Json::array({member("1002", "李四"), member("1003", "王五")}));
    pickByCaption(s, "会议记录", Json::array({member("1004", "赵六")}));
    pickByCaption(s, "缺席人员", Json::array({member("1005", "钱七")}));
    // Participants get a member too, so their empty ticked list below is not just that of an
    // unused row.
    pickByValue(s, "参会人员", Json::array({member("1006", "孙八")}), 1);
    struct Case {
        const char* caption;
        bool byImage;
        bool multiple;
        const char* ticked;
    } cases[] = {
        {"发送到", false, true, "1002,1003,"},
        {"会议记录", false, true, "1004,"},
        {"缺席人员", false, true, "1005,"},
        {"参会人员", true, true, ""},
        {"会议主持", true, false, ""},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.caption);
        if (c.byImage) s.tapValue(c.caption, 1);
        else s.tap(c.caption);
        ASSERT_NE(s.host().iosPicker(), nullptr);
        // The host is the one row limited to a single person, in keeping with a pick that replaces
        // its text.
        EXPECT_EQ(s.host().iosPicker()->isMultiple(), c.multiple);
        EXPECT_EQ(s.host().iosPicker()->selectedUserList(), c.ticked);
        EXPECT_EQ(s.host().iosPicker()->column().value("creategroup", ""), "1");
        s.membersNone();
    }
}

TEST(MeetingFormIos, HostAndParticipantsAreFreeTextThatPicksReplaceOrExtend) {
    Session s = openForm();
    s.fill("会议主持", "王总");
    // The picked name replaces 王总 altogether, so compereId below is 李四 alone.
    pickByValue(s, "会议主持", Json::array({member("1002", "李四")}), 1);
    EXPECT_FALSE(hintShown(s, "会议主持", "可直接输入,也可勾选,必填"));
    s.fill("参会人员", "客户代表");
    pickByValue(s, "参会人员", Json::array({member("1003", "王五")}), 1);
    pickByValue(s, "参会人员", Json::array({member("1004", "赵六"), member("1005", "钱七")}), 1);
    // Recipients, topic and decision are filled only to get past the checks, so that the request
    // can be examined.
    pickByCaption(s, "发送到", Json::array({member("1006", "孙八")}));
    s.fill("会议主题：", "周例会");
    editText(s, "会议决议：", "照办");
    s.tap("发布");
    s.done();
    EXPECT_EQ(s.lastRequest().field("compereId"), "李四");
    // Each pick adds a comma and then its names, each with a comma behind it: 客户代表, then ",王五,",
    // then ",赵六,钱七,". That is where the double comma comes from.
    EXPECT_EQ(s.lastRequest().field("participantsId"), "客户代表,王五,,赵六,钱七,");
}

TEST(MeetingFormIos, TheEditorsWriteTheirTextAndTheRowsGrow) {
    Session s = openForm();
    s.tapValue("会议提要：");
    // The editor is the topmost modal of the screen. The pointer is borrowed, so it is used only
    // until the bar button below closes the editor.
    auto* editor = s.host().topScreen()->modals.back().get();
    EXPECT_EQ(editor->title(), "会议提要");
    auto back = editor->navigationBar().leftButton();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->title(), "返回");
    ASSERT_NE(back->image(), nullptr);
    EXPECT_EQ(back->image()->name, "back.png");
    EXPECT_EQ(editor->navigationBar().rightButton()->title(), "确定");
    s.type("不会留下");
    // Taps the left button, 返回, which drops the typed text; the row must still be empty
    // afterwards.
    s.tapBar(false);
    EXPECT_EQ(rowOf(s, "会议提要："), "会议提要：");
    std::string longText(200, 'x');
    editText(s, "会议提要：", longText);
    EXPECT_EQ(rowOf(s, "会议提要："), "会议提要：|" + longText);
    // The growth is measured from the row itself, less the 44 of an empty row, so the test needs
    // no fixed text height.
    double growth = dynamic_cast<ios::View&>(*s.get("会议提要：").parent()).frame().height - 44;
    EXPECT_GT(growth, 0);
    // The decision is the tenth row: nine steps of 54 after the first 10 put it at 496, and the
    // taller summary above pushes it down by the growth.
    EXPECT_DOUBLE_EQ(dynamic_cast<ios::View&>(*s.get("会议决议：").parent()).frame().y, 10 + 54 * 9 + growth);
    EXPECT_DOUBLE_EQ(form(s)->contentSize().height, 540 + growth);
    editText(s, "会议决议：", "照办");
    EXPECT_FALSE(hintShown(s, "会议决议：", "必填"));
    // Clearing the text must bring the hint back, so its visibility has to follow the content both
    // ways.
    editText(s, "会议决议：", "");
    EXPECT_TRUE(hintShown(s, "会议决议：", "必填"));
}

TEST(MeetingFormIos, DateAndTimeAreChosenInSheetsOnBothVersionPaths) {
    // From version 8 a VMActionSheet is used; 7.1 takes the other path, whose sheet is recognised
    // by its title.
    for (double version : {8.0, 7.1}) {
        SCOPED_TRACE(version);
        Session s = openForm(version);
        s.tap("2015-03-05");
        if (version >= 8) {
            auto* sheet = s.first<ios::VMActionSheet>();
            ASSERT_NE(sheet, nullptr);
            EXPECT_EQ(sheet->datePickerMode(), 1);
            // Despite its name, selectedIndex() carries the chosen moment in seconds here, and the
            // sheet starts at the form's present.
            EXPECT_EQ(std::to_string(sheet->selectedIndex()), kNow);
        } else {
            EXPECT_TRUE(s.shows("选择日期"));
        }
        s.date("2015-03-08 00:00");
        s.done();
        // Only the day is taken from the date sheet: the 00:00 chosen with it does not replace
        // 09:00.
        EXPECT_EQ(rowOf(s, "会议时间"), "会议时间|2015-03-08|星期天|09:00");
        s.tap("09:00");
        if (version < 8) EXPECT_TRUE(s.shows("选择日期"));
        else EXPECT_EQ(s.first<ios::VMActionSheet>()->datePickerMode(), 0);
        // The reverse for the time sheet: its day, 2015-01-01, is ignored and only 14:30 counts.
        s.date("2015-01-01 14:30");
        s.done();
        s.tap("14:30");
        s.date("2015-01-01 16:00");
        // Cancelling drops 16:00, so the row keeps the 14:30 saved before.
        s.cancel();
        EXPECT_EQ(rowOf(s, "会议时间"), "会议时间|2015-03-08|星期天|14:30");
        fillRequired(s);
        s.tap("发布");
        s.done();
        // Day and time from the two sheets are joined: 2015-03-08 14:30 at UTC+8 is 06:30 UTC, or
        // 1425796200 seconds.
        EXPECT_EQ(s.lastRequest().field("time"), "1425796200");
    }
}

TEST(MeetingFormIos, TheFormMovesUpForTheKeyboardByTheScreensHeight) {
    struct Case {
        int screenHeight;
        // Expected top of the form while each field has the focus. At rest it is 64, so on the 480
        // screen the address lifts it by 72, the host by 84 and the participants by 164; on the
        // 568 screen only the participants move it, by 72.
        double address, host, participants;
    } cases[] = {{480, -8, -20, -100}, {568, 64, 64, -8}};
    for (auto& c : cases) {
        SCOPED_TRACE(c.screenHeight);
        Session s = openForm(8.0, c.screenHeight);
        for (auto [caption, y] : {std::pair{"会议地点：", c.address}, {"会议主持", c.host}, {"参会人员", c.participants}}) {
            s.tapValue(caption);
            EXPECT_DOUBLE_EQ(form(s)->frame().y, y) << caption;
            EXPECT_TRUE(dynamic_cast<ios::TextView*>(ui::focusedWidget()));
            // A tap on the background ends the input and puts the form back at 64, so the next
            // field is measured from the resting position.
            s.tapWidget(form(s));
            EXPECT_DOUBLE_EQ(form(s)->frame().y, 64);
            EXPECT_EQ(ui::focusedWidget(), nullptr);
        }
        // The background tap shows the hints of the empty rows again.
        s.tapValue("会议主题：");
        // Entering the field hides its hint although nothing has been typed yet; leaving it empty
        // must show the hint again.
        EXPECT_FALSE(hintShown(s, "会议主题：", "必填"));
        s.tapWidget(form(s));
        EXPECT_TRUE(hintShown(s, "会议主题：", "必填"));
    }
}

}  // namespace
