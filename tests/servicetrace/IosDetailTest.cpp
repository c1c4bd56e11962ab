// The iOS service trace detail (10052): the trace read-only, the steps with their requests and
// completions, the result panel, the handler picks, the deadline change and the process list.
#include "ServiceTraceSupport.h"
#include "host/ios/FunctionDetailEmptyController.h"
#include "host/ios/ImageView.h"
#include "host/ios/Label.h"
#include "host/ios/VMViewController.h"

using namespace servicetrace;
using vm::sim::Os;

namespace {

Session openIos(const Json& record, int tab = 1, double iosVersion = 8.0) {
    Session s = standardSession(Os::Ios);
    s.iosVersion(iosVersion);
    Json r = record;
    r["pcatid"] = tab;
    s.record(kTrace, 9601, r);
    s.open(10052, Json{{"contentId", 9601}}, "李四的服务跟踪");
    return s;
}

std::string colourOf(Session& s, const std::string& text) {
    auto* l = dynamic_cast<vm::ios::Label*>(s.find(text));
    return l ? l->textColor().hex() : "none";
}

int thumbnails(Session& s) {
    int n = 0;
    for (auto* img : s.findAll<vm::ios::ImageView>())
        if (img->isShown() && img->imageURL().find("fid=") != std::string::npos) ++n;
    return n;
}

const std::string kEdit = "request item_edit func=companyservicetracker ";

TEST(IosTraceDetail, ShowsTheTraceAsReceived) {
    Session s = openIos(traceRecord({{"serviceTrackerstatus", "5"}, {"CCName", nullptr}, {"result", "换了新的"},
                                     {"disposename", "钱七"}}));
    for (const char* text : {"李四", "打印机维修", "03月05日", "09:00", "三楼打印机卡纸", "2015-03-08", "18:00", "星期天",
                             "张三", "钱七", "<无>", "换了新的", "2015-03-06", "10:30", "星期五"})
        EXPECT_TRUE(s.shows(text)) << text;
    EXPECT_EQ(colourOf(s, "已确认 "), "#B5B5B5");   // the received view's label ends in a blank
    EXPECT_EQ(thumbnails(s), 2);
    EXPECT_EQ(s.screenTitle(), "李四的服务跟踪");
}

TEST(IosTraceDetail, AbsentValuesHideTheirRowsAndEmptyOnesShowEmpty) {
    {
        Session s = openIos(traceRecord({{"image", nullptr}, {"CCName", ""}, {"disposename", ""}}));
        EXPECT_EQ(thumbnails(s), 0);
        EXPECT_FALSE(s.shows("<无>"));
        EXPECT_TRUE(s.shows("经办人："));   // an empty handler name still shows its row
        EXPECT_FALSE(s.shows("处理结果："));
        EXPECT_FALSE(s.shows("完成时间："));
    }
    Session s = openIos(traceRecord({{"CCName", nullptr}}));
    EXPECT_TRUE(s.shows("<无>"));
    EXPECT_FALSE(s.shows("经办人："));
}

TEST(IosTraceDetail, TheCompletionTimeComesFromTheProcessList) {
    struct Case {
        Json status;
        const char* date;
        const char* time;
        const char* weekday;
    } cases[] = {
        {4, "2015-03-07", "14:00", "星期六"},   // the last entry
        {"5", "2015-03-06", "10:30", "星期五"},  // the entry before it
        {3, "2015-03-05", "09:00", "星期四"},   // the present
    };
    for (auto& c : cases) {
        Session s = openIos(traceRecord({{"serviceTrackerstatus", c.status}, {"result", "好了"}}));
        auto* caption = s.find("完成时间：");
        ASSERT_NE(caption, nullptr);
        EXPECT_EQ(vm::harness::shownTexts(*caption->parent()), std::string("完成时间：|") + c.date + "|" + c.time + "|" + c.weekday);
    }
}

TEST(IosTraceDetail, ALongDescriptionPushesTheRowsBelowDown) {
    Session s = openIos(traceRecord({{"explain", std::string(300, 'a')}}));
    auto* explain = dynamic_cast<vm::ios::View*>(s.find("服务说明：")->parent());
    auto* deadline = dynamic_cast<vm::ios::View*>(s.find("截止时间：")->parent());
    EXPECT_GT(explain->frame().height, 50);
    EXPECT_EQ(deadline->frame().y, explain->frame().bottom());
}

TEST(IosTraceDetail, TheProcessListShowsEachEntryInOrderWithoutATime) {
    Json three = traceRecord()["processList"];
    three.push_back({{"fromID", 3003}, {"fromName", "王五"}, {"content", "确认了结果"}, {"prosubmitTime", kConfirmed}});
    Session s = openIos(traceRecord({{"processList", three}}));
    auto* first = s.find("发起了服务跟踪");
    auto* last = s.find("确认了结果");
    ASSERT_TRUE(first && last);
    auto* list = first->parent()->parent();
    EXPECT_EQ(vm::harness::shownTexts(*list), "李四|发起了服务跟踪|张三|完成了服务|王五|确认了结果");
    EXPECT_EQ(colourOf(s, "王五"), "#0C5782");
    // A reload that brings no entries hides the list.
    s.record(kTrace, 9601, traceRecord({{"pcatid", 1}, {"processList", Json::array()}}));
    s.tap("2015-03-08");
    s.cancel();
    s.tap("确定");
    EXPECT_FALSE(s.shows("发起了服务跟踪"));
}

struct Step {
    const char* name;
    int tab;
    Json role;
    Json status;
    const char* control;    // a button, or "bar" for the navigation bar's
    const char* question;   // "" for none
    const char* fields;
};

class IosTraceSteps : public ::testing::TestWithParam<Step> {};

TEST_P(IosTraceSteps, AskThenSendCloseAndNotify) {
    const Step& c = GetParam();
    Session s = openIos(traceRecord({{"personalType", c.role}, {"serviceTrackerstatus", c.status}, {"result", "好了"}}), c.tab);
    auto tapControl = [&] {
        if (std::string(c.control) == "bar") s.tapBar(true);
        else s.tap(c.control);
    };
    tapControl();
    if (*c.question) {
        EXPECT_EQ(s.alerts(), std::vector<std::string>{alert(c.question)});
        s.choose(0);
        EXPECT_TRUE(s.requestLines().empty());
        tapControl();
        s.choose(1);
    }
    EXPECT_EQ(s.requestLines(), std::vector<std::string>{kEdit + c.fields});
    EXPECT_EQ(s.closes(), std::vector<std::string>{"close 10052"});
    EXPECT_EQ(s.notifications(), std::vector<std::string>{"notify companyservicetracker"});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IosTraceSteps,
    ::testing::Values(Step{"recall", 0, nullptr, 1, "bar", "你确定撤回吗？", "itemid=9601&opinion=recall"},
                      Step{"accept", 0, nullptr, 4, "确认", "你确定接受当前的处理结果吗？", "itemid=9601&opinion=yes"},
                      Step{"reject", 0, nullptr, 4, "拒绝", "你确定拒绝当前的处理结果吗？", "itemid=9601&opinion=no"},
                      Step{"archiveAtOnce", 1, "2", 5, "bar", "", "itemid=9601&opinion=archive"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(IosTraceCompletion, ARefusalAFailureAndAReplyWithoutStatusKeepTheScreen) {
    struct Case {
        std::string reply;   // "" for a failed transfer
        std::string alert;
    } cases[] = {
        {R"({"status":0,"message":"已被撤回"})", "已被撤回"},
        {"", "网络信号较差提交失败，请重新提交"},
        {R"({"message":"ok"})", "网络信号较差提交失败，请重新提交"},   // no status: no envelope
        {"<html>502</html>", "网络信号较差提交失败，请重新提交"},
    };
    for (auto& c : cases) {
        Session s = openIos(traceRecord(), 0);
        if (c.reply.empty()) s.replyFail();
        else s.reply(c.reply);
        s.tapBar(true);
        s.choose(1);
        EXPECT_EQ(s.alerts().back(), alert(c.alert));
        EXPECT_TRUE(s.closes().empty());
        EXPECT_TRUE(s.notifications().empty());
        EXPECT_FALSE(s.host().topIosController()->isProgressShown());
        EXPECT_TRUE(s.shows("撤回"));   // the step can be taken again
    }
}

TEST(IosTraceResultPanel, ThePersonInChargeCompletesAndTheHandlerConcludes) {
    struct Case {
        Json role;
        Json status;
        const char* button;
        const char* hint;
        const char* typed;
        const char* fields;
    } cases[] = {
        {"1", 1, "完成", "请输入处理结果", "", "itemid=9601&opinion=end&result="},
        {3, 2, "办结", "请输入处理意见", "疏通了", "itemid=9601&opinion=finish&result=疏通了"},
    };
    for (auto& c : cases) {
        Session s = openIos(traceRecord({{"personalType", c.role}, {"serviceTrackerstatus", c.status}}));
        s.tap(c.button);
        EXPECT_TRUE(s.shows(c.hint));
        if (*c.typed) {
            s.type(c.typed);
            EXPECT_FALSE(s.shows(c.hint));
        }
        s.replyFail();
        s.tap("确定");
        EXPECT_EQ(s.requestLines(), std::vector<std::string>{kEdit + c.fields});
        EXPECT_EQ(s.alerts().back(), alert("网络信号较差提交失败，请重新提交"));
        s.choose(0);   // the notice goes; the panel stays with its text
        EXPECT_TRUE(s.shows("取消"));
        s.tap("确定");
        EXPECT_EQ(s.closes(), std::vector<std::string>{"close 10052"});
    }
}

TEST(IosTraceResultPanel, CancelHidesIt) {
    Session s = openIos(traceRecord());
    s.tap("完成");
    s.tap("取消");
    EXPECT_FALSE(s.shows("请输入处理结果"));
    EXPECT_TRUE(s.requestLines().empty());
}

TEST(IosTraceAssign, HandlerPicksAreTestedAgainstTheUserTheProposerAndThePersonInCharge) {
    struct Case {
        const char* picked;
        const char* refusal;   // "" when sent
    } cases[] = {
        {"1001", "不可发送给自己。"},
        {"2002", "不可转派给服务发起人"},
        {"3003", "不可转派给服务负责人"},
        {"4004", ""},   // a co-handler may be the handler
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.picked);
        // A handler transfers: the person in charge is 3003, the co-handlers 4004 and 5005.
        Session s = openIos(traceRecord({{"personalType", "3"}, {"serviceTrackerstatus", 2}, {"mainUser", "3003"},
                                         {"CC", "4004,5005,"}}));
        s.tap("转派");
        s.members(Json::array({member(c.picked, "某人")}));
        if (*c.refusal) {
            EXPECT_EQ(s.alerts(), std::vector<std::string>{alert(c.refusal)});
            EXPECT_TRUE(s.requestLines().empty());
        } else {
            EXPECT_EQ(s.requestLines(),
                      std::vector<std::string>{kEdit + "itemid=9601&executor=" + c.picked + "&opinion=process"});
            EXPECT_EQ(s.closes().back(), "close 10052");
        }
    }
}

// A load decides the steps afresh also while one of their choosers is open (the load stands
// in for one that arrives then): once the trace has moved on, the deadline chooser's moment,
// the handler pick and the result panel change and send nothing; the panel closes. A load that
// still offers the step leaves the panel open with its text, and a moment chosen after it shows
// with "确定", which sends it.
TEST(IosTraceDetail, AnAnswerAfterALoadThatTookTheStepAwayChangesNothing) {
    const Json completed = traceRecord({{"pcatid", 1}, {"serviceTrackerstatus", 4}, {"result", "好了"}});
    auto reload = [](Session& s, const Json& record) {
        s.record(kTrace, 9601, record);
        dynamic_cast<vm::ios::FunctionDetailEmptyController*>(s.host().topIosController())->reloadData(true);
        s.idle();
    };
    {
        Session s = openIos(traceRecord({{"serviceTrackerstatus", 2}}));
        s.tap("2015-03-08");
        reload(s, completed);
        s.date("2015-03-12 18:00");
        s.done();
        EXPECT_TRUE(s.shows("2015-03-08"));
        EXPECT_FALSE(s.shows("确定"));
    }
    {
        Session s = openIos(traceRecord(), 1, 7.1);
        s.tap("2015-03-08");
        reload(s, completed);
        s.date("2015-03-12 18:00");
        s.done();
        EXPECT_TRUE(s.shows("2015-03-08"));
    }
    {
        Session s = openIos(traceRecord());
        s.tap("分派");
        reload(s, completed);
        s.members(Json::array({member("4004", "赵六")}));
        EXPECT_TRUE(s.requestLines().empty());
        EXPECT_TRUE(s.alerts().empty());
    }
    {
        Session s = openIos(traceRecord());
        s.tap("完成");
        s.type("修好了");
        reload(s, traceRecord({{"pcatid", 1}, {"serviceTrackerstatus", 3}, {"result", "好了"}}));
        EXPECT_TRUE(s.shows("修好了"));
        reload(s, completed);
        EXPECT_FALSE(s.shows("修好了"));
        EXPECT_TRUE(s.requestLines().empty());
    }
    Session s = openIos(traceRecord());
    s.tap("2015-03-08");
    reload(s, traceRecord({{"pcatid", 1}, {"serviceTrackerstatus", 2}}));
    s.date("2015-03-12 18:00");
    s.done();
    EXPECT_TRUE(s.shows("2015-03-12"));
    s.tap("确定");
    EXPECT_EQ(s.requestLines(), std::vector<std::string>{kEdit + "itemid=9601&newTime=1426154400"});
}

// The questions of the sent tab answer by the trace as it now stands: the person in charge who
// is also the proposer moves the deadline, and the reload that follows lands while the recall,
// accept or reject question is open (the load stands in for that one). A reload that took the
// step away leaves "确定" sending nothing and the detail open; one that kept it sends the step.
TEST(IosTraceDetail, AQuestionAnsweredAfterALoadThatTookItsStepAwaySendsNothing) {
    struct Case {
        const char* name;
        Json opened;         // the sent tab's trace, with the person in charge's deadline row
        const char* control; // a button, or "bar" for the navigation bar's
        Json reloaded;
        const char* sent;    // "" for nothing
    } cases[] = {
        {"recall after the trace was taken on", {}, "bar", {{"serviceTrackerstatus", 2}}, ""},
        {"accept after the result was taken back", {{"serviceTrackerstatus", 2}, {"result", "好了"}}, "确认",
         {{"serviceTrackerstatus", 2}}, ""},
        {"reject after the result was taken back", {{"serviceTrackerstatus", 2}, {"result", "好了"}}, "拒绝",
         {{"serviceTrackerstatus", 2}}, ""},
        {"recall still offered", {}, "bar", {{"explain", "四楼打印机卡纸"}}, "itemid=9601&opinion=recall"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        Session s = openIos(traceRecord(c.opened), 0);
        if (std::string(c.control) == "bar") s.tapBar(true);
        else s.tap(c.control);
        Json reloaded = traceRecord(c.reloaded);
        reloaded["pcatid"] = 0;
        s.record(kTrace, 9601, reloaded);
        dynamic_cast<vm::ios::FunctionDetailEmptyController*>(s.host().topIosController())->reloadData(true);
        s.idle();
        s.choose(1);
        if (*c.sent) {
            EXPECT_EQ(s.requestLines(), std::vector<std::string>{kEdit + c.sent});
            EXPECT_EQ(s.closes(), std::vector<std::string>{"close 10052"});
        } else {
            EXPECT_TRUE(s.requestLines().empty());
            EXPECT_TRUE(s.closes().empty());
        }
    }
}

TEST(IosTraceDeadline, DateThenTimeSendOneMomentAndASuccessReloads) {
    Session s = openIos(traceRecord());
    s.tap("2015-03-08");
    EXPECT_TRUE(s.shows("确定"));
    EXPECT_TRUE(s.shows("取消"));
    s.date("2015-03-12 09:00");   // the date chooser keeps the time of day
    s.done();
    EXPECT_TRUE(s.shows("2015-03-12"));
    EXPECT_TRUE(s.shows("星期四"));
    s.tap("18:00");
    s.date("2015-03-12 08:30");
    s.done();
    s.tap("确定");
    // 2015-03-12 08:30 in China Standard Time.
    EXPECT_EQ(s.requestLines(), std::vector<std::string>{kEdit + "itemid=9601&newTime=1426120200"});
    EXPECT_TRUE(s.closes().empty());
    EXPECT_TRUE(s.notifications().empty());
    EXPECT_EQ(s.detailLoads().size(), 2u);
    EXPECT_FALSE(s.shows("取消"));
}

// A change that was not made never shows as made: a refusal puts the stored deadline back, as
// "取消" does, and the deadline may be chosen again; after a failed transfer (or a reply that
// is no envelope) the chosen moment stays with "确定" and "取消", to be sent again.
TEST(IosTraceDeadline, AFailureOrARefusalDoesNotReload) {
    struct Case {
        std::string reply;
        std::string alert;
        bool refused;
    } cases[] = {{"", "网络错误，请检查连接后重试", false},
                 {R"({"status":0,"message":"已超期"})", "已超期", true},
                 {"{}", "网络错误，请检查连接后重试", false}};
    for (auto& c : cases) {
        SCOPED_TRACE(c.alert);
        Session s = openIos(traceRecord());
        if (c.reply.empty()) s.replyFail();
        else s.reply(c.reply);
        s.tap("2015-03-08");
        s.date("2015-03-12 18:00");
        s.done();
        s.tap("确定");
        EXPECT_EQ(s.alerts().back(), alert(c.alert));
        EXPECT_EQ(s.detailLoads().size(), 1u);
        s.choose(0);
        EXPECT_EQ(s.shows("2015-03-08"), c.refused);
        EXPECT_EQ(s.shows("2015-03-12"), !c.refused);
        EXPECT_EQ(s.shows("确定"), !c.refused);
        EXPECT_EQ(s.shows("取消"), !c.refused);
        s.reply(R"({"status":1})");
        if (c.refused) {
            // Chosen again from the stored deadline.
            s.tap("2015-03-08");
            EXPECT_TRUE(s.shows("确定"));
            s.cancel();
        }
        s.tap("确定");
        EXPECT_EQ(s.requestLines().back(), kEdit + "itemid=9601&newTime=" + (c.refused ? "1425808800" : "1426154400"));
        EXPECT_EQ(s.detailLoads().size(), 2u);
    }
}

TEST(IosTraceDeadline, CancelBringsBackTheLoadedDeadline) {
    Session s = openIos(traceRecord());
    s.tap("2015-03-08");
    s.date("2015-03-20 18:00");
    s.done();
    EXPECT_TRUE(s.shows("2015-03-20"));
    s.tap("取消");
    EXPECT_TRUE(s.shows("2015-03-08"));
    EXPECT_TRUE(s.requestLines().empty());
    s.tap("2015-03-08");
    s.cancel();
    s.tap("确定");
    EXPECT_EQ(s.requestLines(), std::vector<std::string>{kEdit + "itemid=9601&newTime=1425808800"});
}

TEST(IosTraceDeadline, BelowIos8TheScreensOwnPickerChoosesIt) {
    Session s = openIos(traceRecord(), 1, 7.1);
    s.tap("2015-03-08");
    EXPECT_TRUE(s.shows("选择日期"));
    s.date("2015-03-09 18:00");
    s.done();
    EXPECT_TRUE(s.shows("2015-03-09"));
    EXPECT_TRUE(s.shows("星期一"));
}

TEST(IosTraceDeadline, ARecallAfterADeadlineChangeClosesTheScreen) {
    Session s = openIos(traceRecord({{"personalType", "1"}}), 0);
    s.tap("2015-03-08");
    s.cancel();
    s.tap("确定");
    s.tapBar(true);
    s.choose(1);
    EXPECT_EQ(s.closes(), std::vector<std::string>{"close 10052"});
}

}  // namespace
