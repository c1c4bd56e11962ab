// An Android form or editor whose send fails or is refused keeps what the user entered: it stays
// open as it was (the host's toast says why), and sending again posts the same fields; once a send
// goes through, the form closes. Each case fills a form of the demo's data, then sends it three
// times: on a failed transfer, on a refusal, and on a success.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "RobustnessSupport.h"
#include "host/android/Activity.h"
#include "host/android/Commands.h"
#include "host/testing/Session.h"

using namespace vm;
using namespace vm::harness;
using namespace vm::harness::robustness;

namespace {

struct FormCase {
    const char* name;
    int plugin;
    const char* column;                  // the opening's column record, as JSON text
    std::function<void(Session&)> fill;  // what the user enters
    std::vector<std::string> send;       // the taps that send it (the button, the confirmation)
    std::vector<std::string> closeTaps = {};        // after a success, the taps that close the screen (a status dialog's)
    std::function<void(Session&)> serve = nullptr;  // records the demo lacks, served before the opening
};

// The member picker opened by the row showing `row` (or by the value after the caption `row`),
// confirmed with one member.
void pickOne(Session& s, const std::string& row, const char* id, const char* name, bool valueAfter = false) {
    if (valueAfter) s.tapValue(row);
    else s.tap(row);
    s.members(Json::array({member(id, name)}));
}

// A demo record of the function and item id with some keys changed, served under another id.
std::function<void(Session&)> changedRecord(const std::string& function, long long from, long long to, Json changes) {
    return [=](Session& s) {
        for (auto& [fn, id, record] : demoData().records)
            if (fn == function && id == from) {
                Json changed = record;
                changed.update(changes);
                s.record(function, to, changed);
            }
    };
}

const std::vector<FormCase> kForms = {
    {"leaveForm", 10025, R"({})",
     [](Session& s) {
         s.fill("请假时长：", "2");
         s.fill("请假事由：", "家中有事");
         s.tap("审批人       必填");
         s.members(Json::array({member("34", "李四")}));
     },
     {"提交申请", "确定"}},
    // The schedule, leave, attendance, general application, minutes and trip forms, and the drafts.
    {"scheduleNew", 10003, R"({"category": 1, "contentId": 1425517200})",
     [](Session& s) {
         s.tapTag(3);  // the content row
         s.type("写周报");
         s.done();
     },
     {"确定"}},
    {"scheduleEdit", 10003, R"({"contentId": 102})",
     [](Session& s) {
         s.tap("优先级  :  重要");
         s.choose(2);
     },
     {"确定"}},
    {"scheduleDelete", 10003, R"({"contentId": 102})", [](Session&) {}, {"删除", "确定"}},
    {"generalApplication", 10009, R"({})",
     [](Session& s) {
         s.fill("标题", "采购申请");
         s.fill("正文", "两台打印机");
         pickOne(s, "添加审批人", "1003", "王五");
     },
     {"发布", "确定"}},
    {"minutesNew", 10029, R"({})",
     [](Session& s) {
         pickOne(s, "发送到", "1002", "李四", true);
         s.fill("会议主题：", "周例会");
         s.fill("会议主持", "张三");
         s.fill("参与人员", "全体");
         s.fill("会议决议：", "照办");
     },
     {"发布", "确定"}},
    {"minutesNewDraft", 10029, R"({})", [](Session& s) { s.fill("会议主题：", "周例会"); }, {"保存草稿", "确定"}},
    {"minutesDraft", 10030, R"({"contentId": 6002, "pcatid": 0, "category": 0})",
     [](Session& s) { s.fill("会议地点：    ", "五楼会议室"); },
     {"发布", "确定"}},
    {"tripNew", 10033, R"({})",
     [](Session& s) {
         pickOne(s, "出差人员    ", "1005", "孙七", true);
         s.fill("出差事由：", "验收");
         s.fill("出发地点：", "北京");
         s.fill("到达地点：", "成都");
         s.fill("出差时长：", "3天");
         pickOne(s, "审批人       必填", "1002", "李四");
     },
     {"提交申请", "确定"}},
    {"tripNewDraft", 10033, R"({})", [](Session& s) { s.fill("出差事由：", "验收"); }, {"保存草稿", "确定"}},
    {"tripDraft", 10032, R"({"contentId": 7203, "pcatid": 0, "category": 0})",
     [](Session& s) {
         s.fill("到达地点：", "杭州");
         pickOne(s, "审批人", "2002", "李四");
     },
     {"提交申请", "确定"}},
    {"tripReapply", 10032, R"({"contentId": 7204, "pcatid": 0, "category": 0})",
     [](Session& s) {
         s.tap("重新申请");
         s.fill("出差事由：", "项目验收（改期）");
     },
     {"提交申请", "确定"}},
    {"tripReapplyDraft", 10032, R"({"contentId": 7204, "pcatid": 0, "category": 0})",
     [](Session& s) { s.tap("重新申请"); },
     {"保存草稿", "确定"}},
    {"projectApplicationNew", 10039, R"({})",
     [](Session& s) {
         s.fill("项目名称：", "办公楼改造");
         pickOne(s, "负责人       ", "1002", "李四", true);
         pickOne(s, "审批人          必填", "1003", "王五");
     },
     {"提交申请", "确定"}},
    {"projectApplicationNewDraft", 10039, R"({})", [](Session& s) { s.fill("项目名称：", "办公楼改造"); },
     {"保存草稿", "确定"}},
    {"projectApplicationDraft", 10038, R"({"contentId": 8503, "pcatid": 0, "category": 0})",
     [](Session& s) {
         s.tapValue("开始时间    ");
         s.date("2015-03-20 09:00");
         s.done();
         pickOne(s, "审批人", "1003", "王五");
     },
     {"提交申请", "确定"}},
    {"projectApplicationReapply", 10038, R"({"contentId": 8504, "pcatid": 0, "category": 0})",
     [](Session& s) {
         s.tap("重新申请");
         s.fill("项目名称：", "客户培训中心二期");
     },
     {"提交申请", "确定"}},
    {"leaveDraft", 10026, R"({"contentId": 303, "pcatid": 0, "category": 0})",
     [](Session& s) {
         s.fill("请假时长：", "1");
         pickOne(s, "审批人", "2002", "李四");
     },
     {"提交申请", "确定"}},
    {"leaveReapply", 10026, R"({"contentId": 305, "pcatid": 0, "category": 0})",
     [](Session& s) {
         s.tap("重新申请");
         s.fill("请假事由：", "办证（改期）");
         pickOne(s, "审批人", "2002", "李四");
     },
     {"提交申请", "确定"}, {},
     changedRecord("companyleaveapply", 303, 305, {{"itemid", 305}, {"applystatus", 4}})},
    {"leaveReapplyDraft", 10026, R"({"contentId": 305, "pcatid": 0, "category": 0})",
     [](Session& s) { s.tap("重新申请"); },
     {"保存草稿", "确定"}, {},
     changedRecord("companyleaveapply", 303, 305, {{"itemid", 305}, {"applystatus", 4}})},
    {"signIn", 10004, R"({})",
     [](Session& s) {
         s.tap("打卡");
         s.tapTag(401);  // 上班
         s.location("上海市徐汇区漕溪北路", 31.2304, 121.4737);
         s.fill("备注:", "早会");
     },
     {"确定"}},
    {"standAloneSignIn", 10006, R"({"contentId": 2})",
     [](Session& s) {
         s.location("上海市徐汇区漕溪北路", 31.2304, 121.4737);
         s.fill("备注:", "加班");
     },
     {"确定"}},
    // The project, task plan, progress event and service trace forms and editors.
    {"newProject", 10035, R"({})",
     [](Session& s) {
         s.fill("项目名称：", "新办公楼装修");
         s.tapValue("负责人");
         s.members(Json::array({member("34", "李四")}));
     },
     {"发布", "确定"}},
    {"newProjectDraft", 10035, R"({})", [](Session& s) { s.fill("项目名称：", "新办公楼装修"); }, {"保存草稿", "确定"}},
    {"basicInformation", 10041, R"({"contentId": 8001})", [](Session& s) { s.fill("项目名称：", "新办公楼装修二期"); },
     {"保存", "确定"}},
    {"newTaskPlan", 10043, R"({"pcatid": 9001, "category": 9001})", [](Session& s) { s.fill("任务名称：  ", "拆除旧隔断"); },
     {"发布", "确定"}},
    {"taskPlanEditor", 10046, R"({"contentId": 9011})", [](Session& s) { s.fill("任务名称：  ", "拆除全部隔断"); },
     {"发布", "确定"}},
    {"newProgressEvent", 10048, R"({"pcatid": 9301, "category": 9301})", [](Session& s) { s.fill("主题：", "主体结构封顶"); },
     {"发布"}},
    {"progressEventEditor", 10050, R"({"contentId": 9311})", [](Session& s) { s.fill("主题：", "主体结构全部封顶"); },
     {"发布"}},
    {"newTrace", 10053, R"({})",
     [](Session& s) {
         s.fill("服务名称：", "修打印机");
         s.fill("服务说明：", "三楼卡纸");
         s.tap("负责人       必填");
         s.members(Json::array({member("3003", "王五")}));
         s.tapImage("add.png");
         s.picture("/tmp/printer.jpg");
     },
     {"提交申请", "确定"}, {"确定"}},
    {"newTraceDraft", 10053, R"({})",
     [](Session& s) {
         s.fill("服务名称：", "修打印机");
         s.tapImage("add.png");
         s.picture("/tmp/printer.jpg");
     },
     {"保存草稿", "确定"}, {"确定"}},
    {"traceDraft", 10052, R"({"contentId": 9603, "category": 0})",
     [](Session& s) {
         s.fill("服务名称：", "会议室投影仪维修");
         s.tapImage("add.png");
         s.picture("/tmp/projector.jpg");
     },
     {"提交申请", "确定"}},
};

// The taps that send a form or a post, from fresh events: the one request line they post.
std::string sendOnce(Session& s, const std::vector<std::string>& taps) {
    s.clearEvents();
    for (auto& tap : taps) s.tap(tap);
    auto lines = s.requestLines();
    EXPECT_EQ(lines.size(), 1u);
    return lines.empty() ? std::string() : lines.back();
}

class KeptInput : public ::testing::TestWithParam<FormCase> {};

TEST_P(KeptInput, AFailedOrRefusedSendKeepsTheFormAndItsInput) {
    const FormCase& c = GetParam();
    Session s = standardSession(sim::Os::Android);
    serveDemoData(s);
    if (c.serve) c.serve(s);
    s.open(c.plugin, parseJson(c.column));
    c.fill(s);
    const std::string filled = s.dump();
    const int screens = s.screenCount();
    // The request line, and the picture files it uploads.
    auto send = [&] {
        std::string line = sendOnce(s, c.send);
        return line.empty() ? line : line + " files=" + ::testing::PrintToString(s.lastRequest().files);
    };

    s.replyFail();
    const std::string posted = send();
    EXPECT_EQ(s.screenCount(), screens);
    EXPECT_EQ(s.dump(), filled);
    EXPECT_EQ(s.toasts(), std::vector<std::string>{"toast \"网络错误，请检查连接后重试\""});

    s.reply(R"({"status":0,"message":"审批流程已变更"})");
    EXPECT_EQ(send(), posted);
    EXPECT_EQ(s.screenCount(), screens);
    EXPECT_EQ(s.dump(), filled);
    EXPECT_EQ(s.toasts(), std::vector<std::string>{"toast \"审批流程已变更\""});

    s.reply(R"({"status":1,"message":""})");
    EXPECT_EQ(send(), posted);
    for (auto& tap : c.closeTaps) s.tap(tap);
    EXPECT_EQ(s.screenCount(), screens - 1);
}

INSTANTIATE_TEST_SUITE_P(AndroidForms, KeptInput, ::testing::ValuesIn(kForms),
                         [](const auto& info) { return std::string(info.param.name); });

// A comment or a reply whose post fails or is refused keeps its typed text (a message in
// its input, a reply in its dialog) and posts the same again; once it went through, the text is
// gone and the screen stays.
struct CommentCase {
    const char* name;
    int plugin;
    const char* column;
    std::function<void(Session&)> write;  // the text typed, where it is typed
    std::vector<std::string> send;
    const char* typed;
};

void message(Session& s, const char* text) { s.fill("我来说两句：", text); }
void reply(Session& s, const char* row, const char* text) {
    s.tap(row);
    s.type(text);
}

const std::vector<CommentCase> kComments = {
    {"leaveMessage", 10026, R"({"contentId": 301, "pcatid": 1, "category": 1})", [](Session& s) { message(s, "早日康复"); },
     {"发表"}, "早日康复"},
    {"leaveReply", 10026, R"({"contentId": 304, "pcatid": 1, "category": 1})",
     [](Session& s) { reply(s, "新婚快乐", "谢谢"); }, {"确定"}, "谢谢"},
    {"tripMessage", 10032, R"({"contentId": 7205, "pcatid": 1, "category": 1})", [](Session& s) { message(s, "一路顺风"); },
     {"发表"}, "一路顺风"},
    {"tripReply", 10032, R"({"contentId": 7205, "pcatid": 1, "category": 1})",
     [](Session& s) { reply(s, "注意安全", "好的"); }, {"确定"}, "好的"},
    {"projectApplicationMessage", 10038, R"({"contentId": 8505, "pcatid": 1, "category": 1})",
     [](Session& s) { message(s, "定了"); }, {"发表"}, "定了"},
    {"projectApplicationReply", 10038, R"({"contentId": 8505, "pcatid": 1, "category": 1})",
     [](Session& s) { reply(s, "展位定了吗？", "还没有"); }, {"确定"}, "还没有"},
    {"progressEventMessage", 10049, R"({"contentId": 9311, "isEnd": 0})", [](Session& s) { message(s, "加油"); }, {"发表"},
     "加油"},
    {"progressEventReply", 10049, R"({"contentId": 9311, "isEnd": 0})", [](Session& s) { reply(s, "辛苦了", "应该的"); },
     {"确定"}, "应该的"},
    {"serviceTraceMessage", 10052, R"({"contentId": 9605, "category": 1})", [](Session& s) { message(s, "收到"); },
     {"发表"}, "收到"},
    {"attendanceComment", 10005, R"({"contentId": 11})", [](Session& s) { message(s, "辛苦"); }, {"发表"}, "辛苦"},
};

class KeptComment : public ::testing::TestWithParam<CommentCase> {
protected:
    // The case's screen on the demo's data, with its text written.
    static Session written(const CommentCase& c) {
        Session s = standardSession(sim::Os::Android);
        serveDemoData(s);
        s.open(c.plugin, parseJson(c.column));
        c.write(s);
        return s;
    }
};

TEST_P(KeptComment, AFailedOrRefusedPostKeepsItsText) {
    const CommentCase& c = GetParam();
    Session s = written(c);
    // What the screen shows, the keyboard's focus aside (sending closes the keyboard).
    auto shown = [&] {
        s.host().topActivity()->getSystemService().hideSoftInputFromWindow();
        return s.dump();
    };
    const std::string written = shown();
    const int screens = s.screenCount();

    s.replyFail();
    const std::string posted = sendOnce(s, c.send);
    EXPECT_EQ(shown(), written);
    EXPECT_EQ(s.toasts(), std::vector<std::string>{"toast \"网络错误，请检查连接后重试\""});
    s.reply(R"({"status":0,"message":"评论已关闭"})");
    EXPECT_EQ(sendOnce(s, c.send), posted);
    EXPECT_EQ(shown(), written);
    EXPECT_EQ(s.toasts(), std::vector<std::string>{"toast \"评论已关闭\""});

    s.reply(R"({"status":1,"message":""})");
    EXPECT_EQ(sendOnce(s, c.send), posted);
    EXPECT_EQ(s.screenCount(), screens);
    EXPECT_FALSE(s.shows(c.typed));
    EXPECT_TRUE(s.host().overlays().empty());
}

// The progress of a post closes at its end, also where the reload after it brings no record.
TEST_P(KeptComment, APostsProgressClosesAtItsEnd) {
    const CommentCase& c = GetParam();
    Session s = written(c);
    for (auto& [function, id, record] : demoData().records) s.record(function, id, Json());
    sendOnce(s, c.send);
    EXPECT_TRUE(s.host().overlays().empty());
    EXPECT_FALSE(s.host().topActivity()->isProgressShown());
}

INSTANTIATE_TEST_SUITE_P(AndroidComments, KeptComment, ::testing::ValuesIn(kComments),
                         [](const auto& info) { return std::string(info.param.name); });

// A reload while a detail shows its draft page or its re-apply form (the late end of a comment,
// a stray completion) keeps the form with what the user typed and picked; the rest of the screen
// follows the new record, and sending posts what the user entered.
struct ReloadedFormCase {
    const char* name;
    int plugin;
    const char* function;
    long long item;
    const char* column;
    const char* opened;    // the demo record's changes as served at the opening
    const char* reloaded;  // the changes of the record the reload brings
    std::function<void(Session&)> fill;
    const char* key;       // a field the user filled, and what it posts
    const char* typed;
    std::vector<std::string> send;
};

const std::vector<ReloadedFormCase> kReloadedForms = {
    {"leaveDraft", 10026, "companyleaveapply", 303, R"({"contentId": 303, "category": 0})", "{}",
     R"({"reason": "换证", "days": "3"})",
     [](Session& s) {
         s.fill("请假事由：", "办证（改期）");
         pickOne(s, "审批人", "2002", "李四");
     },
     "reason", "办证（改期）", {"提交申请", "确定"}},
    {"leaveReapply", 10026, "companyleaveapply", 303, R"({"contentId": 303, "category": 0})",
     R"({"applystatus": 4, "approverID": "3003,", "approverName": "王五,"})", R"({"applystatus": 4, "reason": "换证"})",
     [](Session& s) {
         s.tap("重新申请");
         s.fill("请假事由：", "办证（改期）");
         pickOne(s, "继续添加", "2002", "李四");
     },
     "approverID", "3003,2002,", {"提交申请", "确定"}},
    {"tripDraft", 10032, "companybusiness", 7203, R"({"contentId": 7203, "category": 0})", "{}",
     R"({"destination": "广州"})",
     [](Session& s) {
         s.fill("到达地点：", "杭州");
         pickOne(s, "审批人", "2002", "李四");
     },
     "destination", "杭州", {"提交申请", "确定"}},
    {"tripReapply", 10032, "companybusiness", 7204, R"({"contentId": 7204, "category": 0})", "{}",
     R"({"reason": "复查"})",
     [](Session& s) {
         s.tap("重新申请");
         s.fill("出差事由：", "项目验收（改期）");
     },
     "reason", "项目验收（改期）", {"保存草稿", "确定"}},
    {"projectApplicationDraft", 10038, "companyeventapply", 8503, R"({"contentId": 8503, "category": 0})", "{}",
     R"({"address": "浦东"})",
     [](Session& s) {
         s.fill("项目地址：", "徐汇");
         s.tapValue("开始时间    ");
         s.date("2015-03-20 09:00");
         s.done();
         pickOne(s, "审批人", "1003", "王五");
     },
     "address", "徐汇", {"提交申请", "确定"}},
    {"projectApplicationReapply", 10038, "companyeventapply", 8504, R"({"contentId": 8504, "category": 0})", "{}",
     R"({"eventName": "客户培训中心三期"})",
     [](Session& s) {
         s.tap("重新申请");
         s.fill("项目名称：", "客户培训中心二期");
     },
     "eventName", "客户培训中心二期", {"提交申请", "确定"}},
    // The service trace detail's draft form follows the same rule.
    {"traceDraft", 10052, "companyservicetracker", 9603, R"({"contentId": 9603, "category": 0})", "{}",
     R"({"explain": "投影仪没有画面"})", [](Session& s) { s.fill("服务说明：", "投影仪灯泡不亮，需更换"); }, "explain",
     "投影仪灯泡不亮，需更换", {"提交申请", "确定"}},
};

void PrintTo(const ReloadedFormCase& c, std::ostream* os) { *os << c.name; }

class KeptFormOnReload : public ::testing::TestWithParam<ReloadedFormCase> {};

TEST_P(KeptFormOnReload, AReloadKeepsWhatWasTypedAndPicked) {
    const ReloadedFormCase& c = GetParam();
    Session s = standardSession(sim::Os::Android);
    s.record(c.function, c.item, demoRecord(c.function, c.item, parseJson(c.opened)));
    s.open(c.plugin, parseJson(c.column));
    c.fill(s);
    // The form: the page that holds its send button, as it shows (the keyboard's focus aside).
    ui::Widget* form = s.get(c.send.front()).parent()->parent();
    auto shownForm = [&] {
        s.host().topActivity()->getSystemService().hideSoftInputFromWindow();
        return ui::dumpTree(*form);
    };
    const std::string filled = shownForm();
    Json reloaded = demoRecord(c.function, c.item, parseJson(c.opened));
    reloaded.update(parseJson(c.reloaded));
    s.record(c.function, c.item, reloaded);
    s.command(android::command::kMessageDone, std::string("1"));
    EXPECT_TRUE(form->isShown());
    EXPECT_EQ(shownForm(), filled);
    s.clearEvents();
    for (auto& tap : c.send) s.tap(tap);
    ASSERT_EQ(s.requestLines().size(), 1u);
    EXPECT_EQ(s.lastRequest().field(c.key), c.typed);
}

INSTANTIATE_TEST_SUITE_P(AndroidDetails, KeptFormOnReload, ::testing::ValuesIn(kReloadedForms),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
