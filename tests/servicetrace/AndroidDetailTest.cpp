// The Android service trace detail (10052): the trace read-only, the steps with their
// requests, the handler picks, the deadline change, the process list, the comments and the
// commands of its filter.
#include "ServiceTraceSupport.h"
#include "host/android/Activity.h"
#include "host/android/Commands.h"
#include "host/android/Layouts.h"
#include "host/android/TextView.h"

using namespace servicetrace;
using vm::sim::Os;

namespace command = vm::android::command;

namespace {

// The record is put in place before the screen opens, because the load that opening starts takes
// what is there at that moment. The tab travels in the opening data as "category", not in the
// record, and 1 is the default since most steps tested here belong to that tab.
Session openAndroid(const Json& record, int tab = 1) {
    Session s = standardSession(Os::Android);
    s.record(kTrace, 9601, record);
    s.open(10052, Json{{"contentId", 9601}, {"category", tab}});
    return s;
}

// Gives "none" both when no text view carries the text and when one does without a colour of its
// own, so a missing label fails the comparison instead of dereferencing null.
std::string colourOf(Session& s, const std::string& text) {
    auto* t = s.findAs<vm::android::TextView>(text);
    return t && t->getTextColor() ? t->getTextColor()->hex() : "none";
}

// Hidden image views are skipped, and a picture counts by the "fid=" in its address, so icons and
// empty image slots do not raise the number.
int circularThumbnails(Session& s) {
    int n = 0;
    for (auto* img : s.findAll<vm::android::ImageView>())
        if (img->isShown() && img->imageUrl().find("fid=") != std::string::npos) ++n;
    return n;
}

// The common front of the expected request lines; a test appends the remaining fields. Whole lines
// are compared, so the order of the fields matters as much as their values.
const std::string kTask = "request item_edit - func=companyservicetracker&ticket=***&";

TEST(AndroidTraceDetail, ShowsTheTraceAsReceived) {
    Session s = openAndroid(traceRecord({{"serviceTrackerstatus", 4}, {"result", "换了新的"}, {"disposename", "钱七"}}));
    for (const char* text : {"李四的服务跟踪", "李四", "打印机维修", "03月05日 09:00", "三楼打印机卡纸",
                             "2015-03-08 18:00\u3000星期天", "张三", "钱七", "王五,赵六,", "换了新的",
                             "2015-03-07\u300014:00\u3000星期六"})
        EXPECT_TRUE(s.shows(text)) << text;
    // Status 4 is grey here under tab 1; the next test expects the same label in #83CE6E under tab
    // 0, so the colour depends on tab and status together.
    EXPECT_EQ(colourOf(s, "已完成"), "#B5B5B5");
    EXPECT_EQ(circularThumbnails(s), 2);
    EXPECT_FALSE(s.shows("正在加载数据..."));
}

TEST(AndroidTraceDetail, LabelsTitlesAndAbsentValues) {
    // Status 5 shows the two ways a label varies: under tab 1 it ends in a space and is #ED8158,
    // under tab 0 it has no space and is #B5B5B5. The user 1001 is given as proposer once as a
    // number and once as text, and both must lead to the title for one's own trace.
    struct Case {
        int tab;
        Json changes;
        const char* title;
        const char* label;
        const char* colour;
    } cases[] = {
        {1, {{"serviceTrackerstatus", 5}}, "李四的服务跟踪", "已确认 ", "#ED8158"},
        {0, {{"serviceTrackerstatus", "5"}, {"proposer", 1001}}, "我的服务跟踪", "已确认", "#B5B5B5"},
        {0, {{"serviceTrackerstatus", 4}, {"proposer", "1001"}}, "我的服务跟踪", "已完成", "#83CE6E"},
    };
    for (auto& c : cases) {
        Session s = openAndroid(traceRecord(c.changes), c.tab);
        EXPECT_EQ(s.screenTitle(), c.title);
        EXPECT_EQ(colourOf(s, c.label), c.colour) << c.label;
    }
    // Absent values come in several shapes: empty text, the word "null" as text, and "none" for
    // the image. The empty co-handler name still shows a row reading "<无>", while the handler,
    // result and completion time lose their rows altogether.
    Session s = openAndroid(traceRecord({{"CCName", ""}, {"disposename", "null"}, {"result", ""}, {"image", "none"}}));
    EXPECT_TRUE(s.shows("<无>"));
    EXPECT_FALSE(s.shows("经办人："));
    EXPECT_FALSE(s.shows("处理结果："));
    EXPECT_FALSE(s.shows("完成时间："));
    EXPECT_EQ(circularThumbnails(s), 0);
}

TEST(AndroidTraceDetail, WhileNoRecordCameTheLoadingTextStays) {
    // No record is set for 9601, so the load brings nothing and the title stays the general one,
    // without a proposer's name.
    Session s = standardSession(Os::Android);
    s.open(10052, Json{{"contentId", 9601}, {"category", 1}});
    EXPECT_TRUE(s.shows("正在加载数据..."));
    EXPECT_EQ(s.screenTitle(), "服务跟踪");
}

// Role and status are Json rather than numbers so that a case can hand over null, a number or text
// just as a record might. The last field is what must follow kTask in the request line.
struct Step {
    const char* name;
    int tab;
    Json role;
    Json status;
    const char* control;   // a button, or "bar" for the title bar's
    const char* question;
    const char* fields;
};

class AndroidTraceSteps : public ::testing::TestWithParam<Step> {};

// The control is used twice in one session: the first round is cancelled and must send nothing,
// the second is confirmed and must send exactly one request. A cancel that left something pending
// would show up as an extra line.
TEST_P(AndroidTraceSteps, AskThenSendAndCloseAtOnce) {
    const Step& c = GetParam();
    Session s = openAndroid(traceRecord({{"personalType", c.role}, {"serviceTrackerstatus", c.status}, {"result", "好了"}}),
                            c.tab);
    auto tapControl = [&] {
        if (std::string(c.control) == "bar") s.tapBar(true);
        else s.tap(c.control);
    };
    tapControl();
    // Stops the test here if the question did not appear, since the cancel that follows needs an
    // open dialog.
    ASSERT_TRUE(s.shows(c.question));
    s.cancel();
    EXPECT_TRUE(s.requestLines().empty());
    tapControl();
    // The failing reply is set up before the confirmation because the request starts with it. The
    // close is expected all the same, so closing cannot depend on the outcome.
    s.replyFail();   // the screen is gone before the request ends
    s.done();
    EXPECT_EQ(s.requestLines(), std::vector<std::string>{kTask + c.fields});
    EXPECT_EQ(s.closes(), std::vector<std::string>{"close 10052"});
}

// "complete" and "conclude" send an empty result although the record holds "好了": the dialog does
// not start from the stored result. The category is 0 in the requests of the tab 1 cases too. The
// names become part of the test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, AndroidTraceSteps,
    ::testing::Values(
        Step{"recall", 0, nullptr, 1, "bar", "确定撤回吗？", "opinion=recall&category=0&itemid=9601"},
        Step{"accept", 0, nullptr, 4, "确认", "你确定接受当前的处理结果吗？", "opinion=yes&category=0&itemid=9601"},
        Step{"reject", 0, nullptr, 4, "拒绝", "你确定拒绝当前的处理结果吗？", "opinion=no&category=0&itemid=9601"},
        Step{"archive", 1, "2", 5, "bar", "确定归档吗？", "opinion=archive&category=0&itemid=9601"},
        Step{"complete", 1, "1", 3, "完成", "确定同意吗？", "opinion=end&result=&category=0&itemid=9601"},
        Step{"conclude", 1, "3", 2, "办结", "确定办结吗？", "opinion=finish&result=&category=0&itemid=9601"}),
    [](const auto& info) { return std::string(info.param.name); });

// Sharing the suite name with the parameterised test does no harm, since the instantiated suite
// runs under the prefix "Cases/".
TEST(AndroidTraceSteps, TheResultIsTypedIntoTheDialog) {
    Session s = openAndroid(traceRecord());
    s.tap("完成");
    EXPECT_TRUE(s.shows("确定同意吗？"));
    s.fill("输入处理结果", "已修好");
    s.done();
    EXPECT_EQ(s.requestLines(), std::vector<std::string>{kTask + "opinion=end&result=已修好&category=0&itemid=9601"});
}

// A pick passes through three checks. 1001 is the user, 3003 is refused once the record makes it
// the person in charge, and 4004 is refused while it is a co-handler. Clearing CC and CCName lets
// the same 4004 through, which shows that the record decides and not a fixed list.
TEST(AndroidTraceAssign, HandlerPicksAreTestedAgainstTheUserThePersonInChargeAndTheCoHandlers) {
    struct Case {
        const char* button;
        Json changes;
        const char* picked;
        const char* refusal;   // "" when sent
    } cases[] = {
        {"分派", {}, "1001", "经办人不能为本人！"},
        {"分派", {{"mainUser", "3003"}}, "3003", "不可以转派给负责人！"},
        {"分派", {}, "4004", "该用户已是协办人！"},
        {"分派", {}, "2002", ""},   // the proposer may be the handler
        {"分派", {{"CC", nullptr}, {"CCName", nullptr}}, "4004", ""},
        {"转派", {{"personalType", "3"}, {"serviceTrackerstatus", 2}}, "5005", ""},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " " + c.picked);
        Session s = openAndroid(traceRecord(c.changes));
        s.tap(c.button);
        // The question repeats the button's caption, for example "确定分派吗？". The picker's answer is
        // given after this dialog has been confirmed.
        EXPECT_TRUE(s.shows(std::string("确定") + c.button + "吗？"));
        s.done();
        s.members(Json::array({member(c.picked, "某人")}));
        // Tests the first character, so an empty refusal takes the branch for a pick that is sent.
        if (*c.refusal) {
            EXPECT_EQ(s.toasts(), std::vector<std::string>{toast(c.refusal)});
            EXPECT_TRUE(s.requestLines().empty());
            // A refused pick leaves the detail as the one open screen, so another person can be
            // chosen.
            EXPECT_EQ(s.screenCount(), 1);
        } else {
            // Both buttons send "process"; assigning and passing on differ in their captions, not
            // in the request.
            EXPECT_EQ(s.requestLines(), std::vector<std::string>{kTask + "executor=" + c.picked +
                                                                 "&opinion=process&category=0&itemid=9601"});
            EXPECT_EQ(s.closes().back(), "close 10052");
        }
    }
}

TEST(AndroidTraceAssign, APickerLeftWithoutAConfirmationChangesNothing) {
    Session s = openAndroid(traceRecord());
    s.tap("分派");
    s.done();
    // The lists carry a complete pick although the leading "0" reports no confirmation, so this
    // fails if the handler looks at the lists alone.
    s.command(command::kMemberPickerResult, std::string("0"), Json{{"userlist", "5005_"}, {"usernamelist", "钱七"}});
    EXPECT_TRUE(s.requestLines().empty());
}

// A handler picker opened before a reload answers after it: the step is the trace's as it now
// stands, so that a pick for a trace that moved on meanwhile sends nothing; where the reload kept
// the step, the pick is sent.
TEST(AndroidTraceAssign, APickThatArrivesAfterAReloadTookTheStepAwaySendsNothing) {
    struct Case {
        const char* button;
        Json first, reloaded;
        bool sent;
    } cases[] = {
        {"分派", {}, {{"serviceTrackerstatus", 2}}, false},
        {"分派", {}, {{"personalType", "2"}}, false},
        {"分派", {}, {{"serviceTrackerstatus", 3}}, true},
        {"转派", {{"personalType", "3"}, {"serviceTrackerstatus", 2}}, {{"personalType", "3"}, {"serviceTrackerstatus", 4}}, false},
        {"转派", {{"personalType", "3"}, {"serviceTrackerstatus", 2}}, {{"personalType", "3"}, {"serviceTrackerstatus", 2}}, true},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " " + c.reloaded.dump());
        Session s = openAndroid(traceRecord(c.first));
        s.tap(c.button);
        s.done();
        // The order matters: the new record is set first, the command then reloads the detail, and
        // the pick arrives last, when the step that opened the picker may be gone.
        s.record(kTrace, 9601, traceRecord(c.reloaded));
        s.command(command::kMessageDone, std::string("1"));
        // Person 5005 is picked in all cases, so the outcome turns on the reloaded step and not on
        // the person.
        s.members(Json::array({member("5005", "钱七")}));
        EXPECT_EQ(s.requestLines().size(), c.sent ? 1u : 0u);
        // A sent pick closes the detail and leaves no screen; a dropped one leaves the detail
        // open.
        EXPECT_EQ(s.screenCount(), c.sent ? 0 : 1);
    }
}

TEST(AndroidTraceDeadline, SavingSendsTheMinuteAndTheEndOfTheRequestReloads) {
    Session s = openAndroid(traceRecord());
    s.tap("2015-03-08 18:00\u3000星期天");
    EXPECT_TRUE(s.shows("请选择日期/时间"));
    // 08:05 at UTC+8 is 00:05 UTC. Midnight UTC of that day is 1425859200, and 300 seconds more
    // give the 1425859500 expected below.
    s.date("2015-03-09 08:05");
    s.done();
    // 2015-03-09 08:05 in China Standard Time, second 0.
    EXPECT_EQ(s.requestLines(), std::vector<std::string>{kTask + "newTime=1425859500&category=0&itemid=9601"});
    // The deadline change ends with a command of its own, not with the one for comments. The
    // screen stays open, and the two loads are the opening and the reload after the request.
    EXPECT_EQ(s.lastRequest().command, command::kDeadlineDone);
    EXPECT_TRUE(s.closes().empty());
    EXPECT_EQ(s.detailLoads().size(), 2u);
}

TEST(AndroidTraceDeadline, CancelChangesNothing) {
    Session s = openAndroid(traceRecord({{"serviceTrackerstatus", 2}}));
    s.tap("2015-03-08 18:00\u3000星期天");
    s.cancel();
    EXPECT_TRUE(s.requestLines().empty());
    EXPECT_TRUE(s.shows("2015-03-08 18:00\u3000星期天"));
}

TEST(AndroidTraceProcess, EntriesInOrderAndNoneForAnEmptyList) {
    {
        Session s = openAndroid(traceRecord());
        // Climbs three levels from the entry's text to the view that holds the whole list, then
        // compares the shown texts in order. Changing how deeply an entry is nested in the layout
        // means changing this climb.
        auto* first = s.find("发起了服务跟踪");
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(vm::harness::shownTexts(*first->parent()->parent()->parent()), "李四|发起了服务跟踪|张三|完成了服务");
    }
    Session s = openAndroid(traceRecord({{"processList", Json::array()}}));
    EXPECT_FALSE(s.shows("发起了服务跟踪"));
}

// The two times are shared constants that the rows show as "03-06 10:30" and "03-07 14:00", month
// first and without the year.
Json messages() {
    return Json::array({{{"replyid", 1}, {"userID", 3003}, {"userName", "王五"}, {"replytime", kAssigned}, {"replyBody", "收到"}},
                        {{"replyid", 2}, {"userID", 4004}, {"userName", "赵六"}, {"replytime", kCompleted}, {"replyBody", "好的"}}});
}

TEST(AndroidTraceComments, CountAndRowsOfTheMessageList) {
    Session s = openAndroid(traceRecord({{"messagelist", messages()}}));
    EXPECT_TRUE(s.shows(" 评论(2)"));
    auto* first = s.find("收到");
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(s.shows("03-06 10:30"));
    EXPECT_TRUE(s.shows("03-07 14:00"));
    // The harness throws when it is asked to tap something that takes no tap, so the exception is
    // the proof here.
    EXPECT_THROW(s.tap("收到"), vm::harness::HarnessError);   // rows take no taps
}

TEST(AndroidTraceComments, PostingEmptiesTheInputAndTheEndReloads) {
    Session s = openAndroid(traceRecord());
    EXPECT_FALSE(s.shows("发表"));
    // Typing and then clearing leaves the input empty but already edited: the post button stays
    // and the comment count stays hidden. That makes it possible to tap the button with nothing to
    // send.
    s.fill("我来说两句：", "x");
    s.fill("我来说两句：", "");
    EXPECT_TRUE(s.shows("发表"));
    EXPECT_FALSE(s.shows(" 评论(0)"));
    s.tap("发表");
    EXPECT_EQ(s.toasts(), std::vector<std::string>{toast("评论内容不能为空！")});
    EXPECT_TRUE(s.requestLines().empty());
    // Set before posting, because the reload follows the end of the request at once and must
    // already find the two messages.
    s.record(kTrace, 9601, traceRecord({{"messagelist", messages()}}));
    // Two spaces are not an empty comment: they pass the check that refused the empty input and go
    // out as %20%20, untrimmed.
    s.fill("我来说两句：", "  ");
    s.tap("发表");
    EXPECT_EQ(s.requestLines(), std::vector<std::string>{kTask + "opinion=reply&replyBody=%20%20&category=0&itemid=9601"});
    EXPECT_EQ(s.lastRequest().command, command::kMessageDone);
    // The request ended at once: command 10006 took the busy indicator away and reloaded.
    EXPECT_FALSE(s.host().topActivity()->isProgressShown());
    // One load for opening and one after the post; the refused attempt caused none.
    EXPECT_EQ(s.detailLoads().size(), 2u);
    EXPECT_TRUE(s.shows(" 评论(2)"));
    EXPECT_FALSE(s.shows("发表"));
}

// A deadline change and a comment under way together: each hears its own end, so the comment
// that did not go through keeps its text although the change before it went through.
TEST(AndroidTraceCommands, ACommentAndADeadlineChangeEachHearTheirOwnEnd) {
    Session s = openAndroid(traceRecord());
    s.fill("我来说两句：", "收到");
    s.tap("2015-03-08 18:00\u3000星期天");
    s.date("2015-03-09 08:05");
    // Drops what was logged so far, so the two requests counted below come from the two taps.
    s.clearEvents();
    // Replies are used in the order they are queued: the success answers the deadline change,
    // which is tapped first, and the failure answers the comment.
    s.reply(R"({"status":1,"message":""})").replyFail();
    // The widgets are tapped directly and the session runs on only afterwards, so the second
    // request starts before the first has been answered.
    vm::ui::tapTarget(&s.get("保存"))->tap();
    vm::ui::tapTarget(&s.get("发表"))->tap();
    s.idle();
    EXPECT_EQ(s.requestLines().size(), 2u);
    EXPECT_TRUE(s.shows("收到"));
    EXPECT_TRUE(s.shows("发表"));
}

TEST(AndroidTraceCommands, CloseAndPictureRequests) {
    Session s = openAndroid(traceRecord());
    s.command(command::kImageRequest);
    EXPECT_NE(s.lines(vm::sim::Event::Kind::Info).back().find("picture chooser for 10052"), std::string::npos);
    s.command(command::kCloseRequest);
    EXPECT_EQ(s.closes(), std::vector<std::string>{"close 10052"});
}

}  // namespace
