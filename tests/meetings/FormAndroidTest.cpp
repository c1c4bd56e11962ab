// The new minutes form (10029) on Android: its rows, the member picks and their rules, the
// date-time dialog, the checks, the requests and the completion commands.
#include "MeetingSupport.h"
#include "host/android/Activity.h"
#include "host/android/AlertDialog.h"
#include "host/android/Commands.h"
#include "host/android/TextView.h"
#include "host/sim/Host.h"

namespace command = vm::android::command;

using namespace vm;
using namespace vm::harness;

namespace {

// Gives a test its own session with form 10029 on top and nothing filled in; the harness's present
// is then 2015-03-05 09:00.
Session openForm() {
    Session s = standardSession(sim::Os::Android);
    s.open(10029);
    return s;
}

// Recipients, recorder and absentees are picked by a tap on their value; host and
// participants by their add-person image.
void fillRequired(Session& s) {
    // Neither id may be 1001, the user, since this row refuses a pick that holds the user. The two
    // ids reach the request as "1002,1003,", with a comma after each.
    pickByValue(s, "发送到", Json::array({member("1002", "李四"), member("1003", "王五")}));
    s.fill("会议主题：", "周例会");
    s.fill("会议主持", "张三");
    s.fill("参与人员", "全体");
    s.fill("会议决议：", "照办");
}

// Presses the positive button of the shown dialog without running the loop on.
void pressPositive(Session& s) {
    // The dialog must be the last overlay and have an AlertDialog as its root: back() needs a
    // non-empty list, and the cast gives null for any other root. Because the loop isn't run, a
    // caller can look at the progress before it calls idle().
    dynamic_cast<android::AlertDialog*>(s.host().overlays().back().root.get())->pressPositive();
}

TEST(MeetingFormAndroid, ANewFormStartsEmptyAtThePresentWithItsHints) {
    Session s = openForm();
    EXPECT_TRUE(s.shows("新建会议纪要"));
    EXPECT_EQ(rowOf(s, "会议时间"), "会议时间|2015-03-05 09:00");
    // Only the first element names std::pair; it fixes the element type as a pair of const char*,
    // to which the other braces then convert.
    for (auto [caption, hint] : {std::pair{"发送到", "必填"}, {"会议主题：", "必填"}, {"会议主持", "可直接输入,也可勾选,必填"},
                                 {"参与人员", "可直接输入,也可勾选,必填"}, {"会议决议：", "必填"}}) {
        // The caption's parent is the row, and the hint is read from its second child, so the
        // check depends on the order of the row's children.
        auto& row = *s.get(caption).parent();
        EXPECT_EQ(dynamic_cast<android::TextView*>(row.children()[1].get())->getHint(), hint) << caption;
    }
    // Opening the form must not put the focus in one of its inputs.
    EXPECT_EQ(ui::focusedWidget(), nullptr);
    EXPECT_TRUE(s.shows("发布"));
    EXPECT_TRUE(s.shows("保存草稿"));
}

// Each case but the first breaks a filled form, so the toast can be traced to that change. The
// last one breaks two fields and expects the topic's toast, which shows that the topic is checked
// before the decision.
TEST(MeetingFormAndroid, TheChecksRunInOrderAndToastTheFirstFailure) {
    struct Case {
        const char* name;
        // Runs after the form is filled. The decision's limit counts bytes: 6000 pass and 6001
        // fail, which matches the toast's 2000 for characters of three UTF-8 bytes.
        std::function<void(Session&)> breakIt;
        const char* toast;   // nullptr: passes to the confirmation
    } cases[] = {
        {"no recipients", [](Session&) {}, "发送到不能为空！"},
        {"no topic", [](Session& s) { s.fill("会议主题：", ""); }, "会议主题不能为空！"},
        {"a topic of blanks", [](Session& s) { s.fill("会议主题：", " "); }, nullptr},
        {"no host", [](Session& s) { s.fill("会议主持", ""); }, "会议主持不能为空！"},
        {"no participants", [](Session& s) { s.fill("参与人员", ""); }, "参与人员不能为空！"},
        {"no decision", [](Session& s) { s.fill("会议决议：", ""); }, "会议决议不能为空！"},
        {"decision of 6000 bytes", [](Session& s) { s.fill("会议决议：", textOfBytes(6000)); }, nullptr},
        {"decision of 6001 bytes", [](Session& s) { s.fill("会议决议：", textOfBytes(6001)); }, "会议长度大于2000"},
        {"a summary of any length", [](Session& s) { s.fill("会议提要：", textOfBytes(9000)); }, nullptr},
        {"no topic and no decision", [](Session& s) { s.fill("会议主题：", ""); s.fill("会议决议：", ""); }, "会议主题不能为空！"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        Session s = openForm();
        // This case leaves every required row empty, so its toast also shows that recipients are
        // checked first. It is found by its name, which must stay the same here and in the table.
        if (std::string(c.name) != "no recipients") fillRequired(s);
        c.breakIt(s);
        // Drops what the filling logged, so the exact list compared below holds only what the tap
        // on 发布 caused.
        s.clearEvents();
        s.tap("发布");
        if (c.toast) {
            // The whole list is compared, so a second toast after the first failure would fail the
            // test.
            EXPECT_EQ(s.toasts(), (std::vector<std::string>{std::string("toast \"") + c.toast + "\""}));
            EXPECT_TRUE(s.host().overlays().empty());
        } else {
            EXPECT_TRUE(s.toasts().empty());
            EXPECT_TRUE(s.shows("确定提交吗？"));
            s.cancel();
        }
        // Holds for both branches: neither a failed check nor a cancelled confirmation may send
        // anything.
        EXPECT_TRUE(s.requestLines().empty());
    }
}

TEST(MeetingFormAndroid, PublishPostsItsFieldsInOrderBehindTheProgressAndClosesOn10025) {
    Session s = openForm();
    fillRequired(s);
    s.fill("会议地点：", "三楼会议室");
    s.fill("会议提要：", "进度");
    pickByValue(s, "会议记录", Json::array({member("1004", "赵六")}));
    s.tap("发布");
    // The usual done() isn't used here, because the progress has to be seen while the request is
    // still pending.
    pressPositive(s);
    auto* act = s.host().topActivity();
    EXPECT_TRUE(act->isProgressShown());
    EXPECT_EQ(act->progressText(), "提示: 发布中...");
    // Lets the request go out and its answer come in, after which the form is closed; the progress
    // checks must therefore stand above this line.
    s.idle();
    // Recorder and recipients go out as ids with a comma after each, host and participants as the
    // text in their rows. Absentees were not picked, yet absentId is sent empty and not left out.
    EXPECT_EQ(s.requestLines(), (std::vector<std::string>{
                                    "request item_add - func=companymeeting&ticket=***&toUserId=1002,1003,&title=周例会&time=" +
                                    kNow + "&address=三楼会议室&compereId=张三&recorderId=1004,&participantsId=全体&absentId="
                                           "&meetingSummary=进度&meetingDecision=照办&status=1"}));
    EXPECT_EQ(s.lastRequest().command, command::kPublishDone);
    EXPECT_EQ(s.lastRequest().companyId, "1");
    EXPECT_EQ(s.closes().back(), "close 10029");
    EXPECT_TRUE(s.toasts().empty());
}

// A draft skips the checks that publishing makes: with no recipients or topic it still gets to its
// confirmation and is sent.
TEST(MeetingFormAndroid, ADraftOfAnUntouchedFormPostsEmptyRolesAndClosesOn10023) {
    Session s = openForm();
    s.tap("保存草稿");
    EXPECT_TRUE(s.shows("确定保存吗？"));
    s.cancel();
    EXPECT_TRUE(s.requestLines().empty());
    s.tap("保存草稿");
    pressPositive(s);
    EXPECT_EQ(s.host().topActivity()->progressText(), "提示: 保存草稿");
    s.idle();
    // The ticket is copied from the request itself, so this proves its place in the order but not
    // its value. All thirteen fields are present even when empty, and status is 0 where publishing
    // sends 1.
    EXPECT_EQ(fieldsOf(s.lastRequest()),
              (std::vector<std::string>{"func=companymeeting", "ticket=" + s.lastRequest().field("ticket"), "toUserId=",
                                        "title=", "time=" + kNow, "address=", "compereId=", "recorderId=",
                                        "participantsId=", "absentId=", "meetingSummary=", "meetingDecision=", "status=0"}));
    EXPECT_EQ(s.lastRequest().command, command::kDraftDone);
    EXPECT_EQ(s.closes(), (std::vector<std::string>{"close 10029"}));
}

TEST(MeetingFormAndroid, ARefusedRequestIsToastedByTheHostAndTheFormStaysOpen) {
    Session s = openForm();
    // The answer is set before the form is submitted, so that it is ready when the request asks
    // for it.
    s.reply(R"({"status":0,"message":"会议室已被占用"})");
    s.tap("保存草稿");
    s.done();
    EXPECT_EQ(s.toasts(), (std::vector<std::string>{R"(toast "会议室已被占用")"}));
    EXPECT_TRUE(s.closes().empty());
    EXPECT_EQ(s.topPlugin(), 10029);
}

TEST(MeetingFormAndroid, PicksFollowTheirRowsRules) {
    Session s = openForm();
    pickByValue(s, "发送到", Json::array({member("1002", "李四"), member("1003", "王五")}));
    EXPECT_EQ(rowOf(s, "发送到"), "发送到|李四 王五");
    // The user among the recipients: refused, the row keeps its recipients.
    pickByValue(s, "发送到", Json::array({member("1004", "赵六"), member("1001", "张三")}));
    // The refusal covers the whole pick: 1004 is not added either, although only 1001 is the user.
    EXPECT_EQ(s.toasts(), (std::vector<std::string>{R"(toast "发送到不能为本人！")"}));
    EXPECT_EQ(rowOf(s, "发送到"), "发送到|李四 王五");
    // Recorder and absentees may hold the user; a picker closed without confirming changes nothing.
    s.tapValue("参与人员", 1);
    s.membersNone();
    pickByValue(s, "会议记录", Json::array({member("1001", "张三")}));
    pickByValue(s, "缺席人员", Json::array({member("1001", "张三"), member("1005", "钱七")}));
    EXPECT_EQ(rowOf(s, "会议记录"), "会议记录|张三");
    EXPECT_EQ(rowOf(s, "缺席人员"), "缺席人员|张三 钱七");
    // Host: the picked name replaces what was typed. Participants: names follow the text.
    s.fill("会议主持", "王总");
    // The last argument selects the add-person image instead of the value itself, which takes
    // typed text in this row.
    pickByValue(s, "会议主持", Json::array({member("1002", "李四")}), 1);
    s.fill("参与人员", "客户");
    pickByValue(s, "参与人员", Json::array({member("1003", "王五")}), 1);
    pickByValue(s, "参与人员", Json::array({member("1004", "赵六")}), 1);
    s.fill("会议主题：", "周例会");
    s.fill("会议决议：", "照办");
    s.tap("发布");
    s.done();
    // The refused pick must leave the ids to be sent unchanged too, not just the names in the row.
    EXPECT_EQ(s.lastRequest().field("toUserId"), "1002,1003,");
    EXPECT_EQ(s.lastRequest().field("compereId"), "李四");
    // Picked names are joined to the text without a separator: 客户, then 王五, then 赵六 give 客户王五赵六.
    EXPECT_EQ(s.lastRequest().field("participantsId"), "客户王五赵六");
    EXPECT_EQ(s.lastRequest().field("recorderId"), "1001,");
    EXPECT_EQ(s.lastRequest().field("absentId"), "1001,1005,");
}

TEST(MeetingFormAndroid, ThePickerOpensInItsModeWithNobodyTicked) {
    Session s = openForm();
    // Puts a member in the row first, so the empty ticked list below shows that the Android picker
    // ignores what the row already holds.
    pickByValue(s, "发送到", Json::array({member("1002", "李四")}));
    struct Case {
        const char* caption;
        bool byImage;
        int mode;
    } cases[] = {{"发送到", false, 1}, {"会议主持", true, 2}, {"会议记录", false, 1}, {"参与人员", true, 1}, {"缺席人员", false, 1}};
    for (auto& c : cases) {
        SCOPED_TRACE(c.caption);
        s.tapValue(c.caption, c.byImage ? 1 : 0);
        // An assertion that stops the test, since the lines below read through the optional.
        ASSERT_TRUE(s.host().androidPicker().has_value());
        EXPECT_EQ(s.host().androidPicker()->mode, c.mode);
        EXPECT_EQ(s.host().androidPicker()->ticked, "");
        // Closes the picker without a pick, so the next tap reaches the form again.
        s.membersNone();
    }
}

TEST(MeetingFormAndroid, TheDateTimeDialogStartsAtTheLastChosenMinute) {
    Session s = openForm();
    s.tapValue("会议时间");
    EXPECT_TRUE(s.shows("请选择日期/时间"));
    s.date("2015-03-10 14:30");
    s.cancel();
    EXPECT_EQ(rowOf(s, "会议时间"), "会议时间|2015-03-05 09:00");
    s.tapValue("会议时间");
    s.done();  // the dialog starts at the build minute: saved as it stands
    EXPECT_EQ(rowOf(s, "会议时间"), "会议时间|2015-03-05 09:00");
    s.tapValue("会议时间");
    s.date("2015-03-10 14:30");
    s.done();
    EXPECT_EQ(rowOf(s, "会议时间"), "会议时间|2015-03-10 14:30");
    s.tapValue("会议时间");
    // Saved without a new choice: the row can keep 14:30 only if the dialog reopened at the last
    // saved minute and not at the present.
    s.done();
    EXPECT_EQ(rowOf(s, "会议时间"), "会议时间|2015-03-10 14:30");
    s.tap("保存草稿");
    s.done();
    // Seconds since 1970 for 06:30 UTC on 2015-03-10, which is 14:30 at UTC+8; the test thus
    // relies on that time zone.
    EXPECT_EQ(s.lastRequest().field("time"), "1425969000");
}

}  // namespace
