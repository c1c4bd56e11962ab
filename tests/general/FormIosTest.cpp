// The new general application (10009) on iOS: the fields, the priority switch, the approver
// rows and their picks, the title warning, the checks, the request and its reply.
#include "GeneralSupport.h"
#include "tests/ApprovalFormSupport.h"
#include "host/ios/Button.h"
#include "host/ios/ScrollView.h"
#include "host/ios/TextInput.h"
#include "host/ios/VMViewController.h"
#include "host/ios/View.h"

using namespace vm;
using namespace vm::harness;

namespace {

// Drives the iOS form by text, picture and tag, and checks its alerts, its requests and the
// positions of its rows. A publish takes two steps: the helper fills both inputs and taps the
// button, and the request leaves only when choose(1) answers the question that follows. A server
// reply therefore has to be set up before choose(1). Unlike the Android form, this one reports
// failed checks as alerts, and its rows are deleted by tag.
Session openForm() {
    Session s = generalSession(sim::Os::Ios);
    s.open(10009, Json::object(), "新建流程");
    return s;
}

// The top of the form row (or button) that shows the text.
double topOf(Session& s, const std::string& text) {
    // Climbs until the parent is the scroll view, so the position is that of the whole row and not
    // of a label inside it. Two results can then be subtracted. The cast to a reference throws if
    // the widget found is no iOS view.
    ui::Widget* w = &s.get(text);
    while (w->parent() && !dynamic_cast<ios::ScrollView*>(w->parent())) w = w->parent();
    return dynamic_cast<ios::View&>(*w).frame().y;
}

// A tap on the form's background (the priority caption reacts to none of its own).
void tapBackground(Session& s) { s.tap("优先级"); }

// The body is reached by a tap on its placeholder, which disappears at the first tap, so this
// works once per form and only while the body is untouched. It ends at the first failed check or
// at the question.
void publish(Session& s, const std::string& title, const std::string& body) {
    s.fill("标题", title);
    s.tap("正文");
    s.type(body);
    s.tap("发布");
}

TEST(ApplicationFormIos, ANewFormStartsEmptyAtNormalPriority) {
    Session s = openForm();
    EXPECT_TRUE(s.shows("新建流程"));
    EXPECT_EQ(s.first<ios::TextField>()->placeholder(), "标题");
    EXPECT_TRUE(s.shows("正文"));
    EXPECT_EQ(shownImages(*s.host().topIosController()->view(), {"common.png", "hurry.png", "rightImg.png"}),
              (std::vector<std::string>{"common.png", "rightImg.png"}));
    EXPECT_TRUE(iosMemberRows(s).empty());
    // A new form has no record behind it, so opening it must not ask the server for one.
    EXPECT_TRUE(s.detailLoads().empty());
}

TEST(ApplicationFormIos, TheBodyPlaceholderGoesAtTheFirstTapForGood) {
    Session s = openForm();
    s.tap("正文");
    EXPECT_FALSE(s.shows("正文"));
    s.type("内容");
    // Typing an empty text and leaving the field does not bring the placeholder back.
    s.type("");
    tapBackground(s);
    EXPECT_FALSE(s.shows("正文"));
}

TEST(ApplicationFormIos, ThePrioritySwitchTurnsToUrgentAndBack) {
    Session s = openForm();
    s.tapImage("common.png");
    EXPECT_EQ(shownImages(*s.host().topIosController()->view(), {"common.png", "hurry.png"}),
              std::vector<std::string>{"hurry.png"});
    s.tapImage("hurry.png");
    EXPECT_EQ(shownImages(*s.host().topIosController()->view(), {"common.png", "hurry.png"}),
              std::vector<std::string>{"common.png"});
}

TEST(ApplicationFormIos, PicksAppendRowsAndMoveTheAddRowAndThePublishButton) {
    Session s = openForm();
    // The tops are taken before the first pick. Each row is 50 points high: two picks move the add
    // row and the publish button down by 100, the first member stands where the add row was, and
    // one deletion leaves the add row at +50.
    double addTop = topOf(s, "添加审批人");
    double publishTop = topOf(s, "发布");
    addApprover(s, "1002", "李四");
    addApprover(s, "1003", "王五");
    EXPECT_EQ(iosMemberRows(s), (std::vector<std::string>{"  李四|删除", "  王五|删除"}));
    EXPECT_EQ(topOf(s, "  李四"), addTop);
    EXPECT_EQ(topOf(s, "添加审批人"), addTop + 100);
    EXPECT_EQ(topOf(s, "发布"), publishTop + 100);
    s.tapTag(1);   // "删除" of the first row
    EXPECT_EQ(iosMemberRows(s), std::vector<std::string>{"  王五|删除"});
    EXPECT_EQ(topOf(s, "添加审批人"), addTop + 50);
}

TEST(ApplicationFormIos, SelfAndDuplicatePicksAreRefusedAndADeletedOneComesBack) {
    // Deleting a member has to free the id as well as the row. In deleteAndReAdd, 1002 is accepted
    // again without the duplicate alert and lands behind 1003, at the end. A pick without an id is
    // dropped with no alert.
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> picks;   // an id "-n" deletes row n
        std::vector<std::string> rows;
        std::vector<std::string> alerts;
    } cases[] = {
        {"self", {{"1001", "张三"}}, {}, {"alert \"提示\" \"不可向自己发送审批！\""}},
        {"duplicate", {{"1002", "李四"}, {"1002", "李四"}}, {"  李四|删除"}, {"alert \"提示\" \"该审批人已存在！\""}},
        {"deleteAndReAdd", {{"1002", "李四"}, {"1003", "王五"}, {"-1", ""}, {"1002", "李四"}}, {"  王五|删除", "  李四|删除"}, {}},
        {"noId", {{"", "无名"}}, {}, {}},
    };
    for (auto& c : cases) {
        Session s = openForm();
        for (auto& [id, name] : c.picks) {
            // The tag is the row's number counted from 1, so "-1" taps tag 1.
            if (id[0] == '-') s.tapTag(std::stoi(id.substr(1)));
            else addApprover(s, id, name);
        }
        EXPECT_EQ(iosMemberRows(s), c.rows) << c.name;
        EXPECT_EQ(s.alerts(), c.alerts) << c.name;
    }
}

TEST(ApplicationFormIos, ABackgroundTapWarnsOfATitleOver45BytesAndPublishingStillGoes) {
    for (auto [title, warned] : {std::pair{k15, false}, std::pair{k16, true}}) {
        Session s = openForm();
        s.fill("标题", title);
        tapBackground(s);
        EXPECT_EQ(ui::focusedWidget(), nullptr);
        EXPECT_EQ(s.alerts(), warned ? std::vector<std::string>{"alert \"提示\" \"申请标题过长,请限制在15字内！\""}
                                     : std::vector<std::string>{})
            << title;
        // Only the long title has raised an alert, so only then is there one to answer.
        if (warned) s.choose(0);
        addApprover(s, "1002", "李四");
        s.clearEvents();
        s.tap("正文");
        s.type("内容");
        s.tap("发布");
        s.choose(1);
        // An assertion that stops the test, since the next line reads element 0.
        ASSERT_EQ(s.requestLines().size(), 1u);
        // The long title goes out in full, as the warning does not block. This request puts
        // approverID before priority, while the Android one ends with approverID.
        EXPECT_EQ(s.requestLines()[0], "request item_add func=companyapply title=" + title +
                                           "&body=内容&approverID=1002,&priority=0");
    }
}

TEST(ApplicationFormIos, TheChecksRunInOrderAndSendNothing) {
    // In blanksCount a single blank is enough for title and body, so the first check to fail is
    // the one for the approver.
    struct Case {
        const char* name;
        std::string title, body;
        bool approver;
        const char* alert;
    } cases[] = {
        {"noTitle", "", "", false, "申请标题不能为空！"},
        {"noBody", "标题", "", true, "申请内容不能为空！"},
        {"noApprover", "标题", "内容", false, "审批人不能为空"},
        {"blanksCount", " ", " ", false, "审批人不能为空"},
    };
    for (auto& c : cases) {
        Session s = openForm();
        if (c.approver) addApprover(s, "1002", "李四");
        publish(s, c.title, c.body);
        EXPECT_EQ(s.alerts(), std::vector<std::string>{"alert \"提示\" \"" + std::string(c.alert) + "\""}) << c.name;
        EXPECT_TRUE(s.requests().empty()) << c.name;
    }
    // Every approver deleted again.
    Session s = openForm();
    // The deletion has to empty the list that the check reads, or the publish would go on with
    // nobody left on the screen.
    addApprover(s, "1002", "李四");
    s.tapTag(1);
    publish(s, "标题", "内容");
    EXPECT_EQ(s.alerts(), std::vector<std::string>{"alert \"提示\" \"审批人不能为空\""});
}

TEST(ApplicationFormIos, AConfirmedPublishSendsTheFieldsInOrderAndTheReplyDecides) {
    for (auto& c : replyOutcomes("审批人已离职")) {
        Session s = openForm();
        addApprover(s, "1003", "王五");
        addApprover(s, "1002", "李四");
        s.tapImage("common.png");
        publish(s, "采购笔记本电脑", "部门需要两台");
        EXPECT_EQ(s.alerts(), std::vector<std::string>{"alert \"提示\" \"你确定要发布吗？\""});
        // Drops the alert of the question, so that the alerts compared below come from the reply
        // alone.
        s.clearEvents();
        // The reply must be ready before choose(1) sends the request, because the lines after it
        // already expect the end.
        answer(s, c);
        s.choose(1);
        EXPECT_EQ(s.requestLines(), std::vector<std::string>{"request item_add func=companyapply title=采购笔记本电脑"
                                                            "&body=部门需要两台&approverID=1003,1002,&priority=1"})
            << c.name;
        EXPECT_EQ(s.alerts(), c.alerts) << c.name;
        EXPECT_EQ(s.closes(), c.accepted ? std::vector<std::string>{"close 10009"} : std::vector<std::string>{}) << c.name;
        EXPECT_TRUE(s.notifications().empty());
        if (!c.accepted) {
            // Checked only where the form stays. After an accepted publish it has closed and is no
            // longer the top controller.
            EXPECT_FALSE(s.host().topIosController()->isProgressShown());
            EXPECT_TRUE(s.shows("采购笔记本电脑")) << c.name;   // the input stays
        }
    }
    Session s = openForm();
    addApprover(s, "1002", "李四");
    publish(s, "标题", "内容");
    s.choose(0);   // "取消"
    EXPECT_TRUE(s.requests().empty());
}

}  // namespace
