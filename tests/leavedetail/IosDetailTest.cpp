// The iOS leave request detail: who sees what, the record page and its trail, the approval
// panel and the approver's additions, the workflow steps and their completion.
#include "LeaveDetailSupport.h"
#include "host/ios/AlertView.h"
#include "host/ios/ImageView.h"
#include "host/ios/Label.h"
#include "host/ios/MemberPicker.h"
#include "host/ios/NavigationBar.h"
#include "host/ios/VMViewController.h"
#include "host/ui/TextMetric.h"

using namespace leavedetail;
using vm::sim::Os;

namespace {

// Opens record 88 on iOS. The tab travels as pcatid and, with the role and the status, decides
// which page and controls appear; category stays 1 for every tab. The last argument is the title
// the page must show.
Session openIos(const Json& record, int tab) {
    Session s = standardSession(Os::Ios);
    s.record("companyleaveapply", 88, record);
    s.open(10026, Json{{"contentId", 88}, {"category", 1}, {"pcatid", tab}}, "李四的请假条");
    return s;
}

// Gives an empty string when there is no right button, so the tables can write "" for none.
std::string rightBar(Session& s) {
    auto b = s.host().topIosController()->navigationBar().rightButton();
    return b ? b->title() : "";
}

// Builds the event line of an alert with the title 提示, as alerts() reports it.
std::string alert(const std::string& text) { return "alert \"提示\" \"" + text + "\""; }

// One row of the visibility table. Role and status are Json because the record may hold them as
// numbers or as strings, and both kinds must work.
struct Sight {
    const char* name;
    int tab;
    Json role;
    Json status;
    bool replied;
    bool draftPage;
    const char* rightBar;
    std::vector<std::string> actionBar;   // the action bar buttons shown
    bool additions;                       // add row, copy-to add mark
};

class IosWhoSeesWhat : public ::testing::TestWithParam<Sight> {};

TEST_P(IosWhoSeesWhat, TabRoleStatusAndRepliesGiveThePageAndTheControls) {
    const Sight& c = GetParam();
    Json record = leaveRecord({{"personType", c.role}, {"applystatus", c.status}});
    // Without replies the list is emptied; otherwise one more agreement is added to those of the
    // record.
    if (!c.replied) record["replylist"] = Json::array();
    else record["replylist"].push_back({{"replystatus", "1"}, {"replyBody", ""}, {"replytime", kSunday}});
    Session s = openIos(record, c.tab);
    // This caption appears on the editable form alone, the handover caption on both pages, so the
    // pair tells which page was built.
    EXPECT_EQ(s.shows("请假类型"), c.draftPage);
    EXPECT_EQ(s.shows("工作交接："), true);
    EXPECT_EQ(rightBar(s), c.rightBar);
    // Every known button is checked, also the ones that must be absent. A new action button has to
    // be added to this list, or the table will not notice it. Texts match whole: a draft shows
    // 删除草稿 and must not count as showing 删除.
    for (const char* button : {"同意", "不同意", "删除", "重新申请", "提交申请", "删除草稿"}) {
        bool expected = std::find(c.actionBar.begin(), c.actionBar.end(), button) != c.actionBar.end();
        EXPECT_EQ(s.shows(button), expected) << button;
    }
    // The mark has no text, so it is recognised by its image.
    bool addMark = false;
    for (auto* b : s.findAll<vm::ios::Button>())
        if (b->image() && b->image()->name == "add.png" && b->isShown()) addMark = true;
    EXPECT_EQ(addMark, c.additions);
    // The draft form has a row with the same text, so its row is left out of the comparison.
    EXPECT_EQ(s.shows("继续添加") && !c.draftPage, c.additions);
}

// The tab is decisive: status 0 gives the form on tab 0 but a plain record page on tabs 1 and 2.
// An approver keeps both decisions at status 2 even after a reply. The proposer can archive at
// status 3, someone copied at 3 and 4. A status that is unknown or not a number gives the record
// page with no controls.
INSTANTIATE_TEST_SUITE_P(
    Cases, IosWhoSeesWhat,
    ::testing::Values(
        Sight{"ownDraft", 0, "", 0, false, true, "", {"提交申请", "删除草稿"}, false},
        Sight{"ownRecalled", 0, "", "5", false, true, "", {"提交申请", "删除"}, false},
        Sight{"ownWaiting", 0, "", 1, false, false, "撤回", {}, false},
        Sight{"ownInApproval", 0, "", 2, true, false, "", {}, false},
        Sight{"ownApproved", 0, "", 3, true, false, "归档", {}, false},
        Sight{"ownRejected", 0, "", 4, true, false, "", {"删除", "重新申请"}, false},
        Sight{"approverWaiting", 1, "1", 1, false, false, "", {"同意", "不同意"}, true},
        Sight{"approverWhoRepliedStillDecides", 1, 1, 2, true, false, "", {"同意", "不同意"}, true},
        Sight{"approverApproved", 1, "1", 3, true, false, "", {}, false},
        Sight{"approverRejected", 1, "1", 4, true, false, "", {}, false},
        Sight{"approverDraftFromTab1", 1, "1", 0, false, false, "", {}, false},
        Sight{"roleZero", 1, "0", 1, false, false, "", {}, false},
        Sight{"copyToWaiting", 1, "2", 1, false, false, "", {}, false},
        Sight{"copyToApproved", 1, "2", 3, true, false, "归档", {}, false},
        Sight{"copyToRejected", 1, 2, 4, true, false, "归档", {}, false},
        Sight{"archived", 2, "1", 1, false, false, "", {}, false},
        Sight{"archivedDraft", 2, "1", 0, false, false, "", {}, false},
        Sight{"otherTab", 7, "1", 1, false, false, "", {}, false},
        Sight{"copyToRecalled", 1, "2", 5, false, false, "", {}, false},
        Sight{"unknownStatus", 0, "", 9, false, false, "", {}, false},
        Sight{"statusNotANumber", 0, "", "x", false, false, "", {}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(IosDetail, TheRecordPageShowsTheRequest) {
    Session s = openIos(leaveRecord({{"applystatus", 3}, {"begintime", kSunday}, {"days", nullptr}, {"workConnect", ""},
                                     {"CC", ""}, {"CCName", ""}}),
                        0);
    for (const char* text : {"李四", "病假", "已通过", "03月05日", "09:00", "0", "2015-03-08", "09:05", "星期天",
                             "2015-03-10", "18:00", "星期二", "看病", "审 批 人  ", "王五", "赵六", "<无>"})
        EXPECT_TRUE(s.shows(text)) << text;
    auto* status = dynamic_cast<vm::ios::Label*>(s.find("已通过"));
    EXPECT_EQ(status->textColor().hex(), "#B5B5B5");
    EXPECT_EQ(s.host().topIosController()->title(), "李四的请假条");
}

// Rows are stacked by measured height: 200 letters need several lines, so the reason row has to
// start lower, and the first approver row must begin exactly where the reason row ends.
TEST(IosDetail, ALongHandoverPushesWhatFollowsDown) {
    std::string longText(200, 'a');
    Session s = openIos(leaveRecord({{"workConnect", longText}}), 0);
    auto* reasonCaption = dynamic_cast<vm::ios::View*>(s.find("请假事由："));
    auto* reasonRow = dynamic_cast<vm::ios::View*>(reasonCaption->parent());
    EXPECT_GT(reasonRow->frame().y, 270);
    auto* first = dynamic_cast<vm::ios::View*>(s.find("王五")->parent());
    EXPECT_EQ(first->frame().y, reasonRow->frame().bottom());
}

// Replies carry no approver id and belong to the chain by position. The empty id is dropped first,
// so 3003 gets the refusal, 4004 the reply with status 7, and 6006, with no reply left, is shown
// as pending.
TEST(IosTrail, RepliesByPositionStampsAndPending) {
    Json replies = Json::array({{{"replystatus", "0"}, {"replyBody", "人手不足"}, {"replytime", kSunday}},
                                {{"replystatus", 7}, {"replyBody", ""}, {"replytime", kEnd}}});
    Session s = openIos(leaveRecord({{"approverID", "3003,,4004,6006,"}, {"approverName", "王五,赵六,孙八,"},
                                     {"replylist", replies}, {"applystatus", 2}}),
                        2);
    auto* time = dynamic_cast<vm::ios::Label*>(s.find("2015年03月08日 09:05"));
    ASSERT_NE(time, nullptr);
    EXPECT_LE(vm::ui::textWidth(time->text(), time->font()), time->frame().width);   // not cut off
    EXPECT_TRUE(s.shows("人手不足"));
    EXPECT_TRUE(s.shows("2015年03月10日 18:00"));
    EXPECT_TRUE(s.shows("待审批"));   // the third approver
    // Hidden image views are skipped, so a stamp that exists but is not displayed does not count.
    std::vector<std::string> stamps;
    for (auto* img : s.findAll<vm::ios::ImageView>())
        if (img->image() && img->isShown()) stamps.push_back(img->image()->name);
    EXPECT_EQ(std::count(stamps.begin(), stamps.end(), "disagree.png"), 1);
    EXPECT_EQ(std::count(stamps.begin(), stamps.end(), "agree.png"), 0);   // status 7 has no stamp
}

// The record still holds its reply and approvers, but once recalled neither the reply text nor a
// pending mark is displayed; the status alone tells what happened.
TEST(IosTrail, IsHiddenForARecalledRequest) {
    Session s = openIos(leaveRecord({{"applystatus", 5}}), 1);
    EXPECT_FALSE(s.shows("准假"));
    EXPECT_FALSE(s.shows("待审批"));
    EXPECT_TRUE(s.shows("已撤回"));
}

const std::string kEdit = "request item_edit func=companyleaveapply ";

// Cancelling discards both the typed text and the choice: the first panel was opened by 不同意, yet
// the request says yes and carries only the text typed in the second.
TEST(IosApproval, ThePanelOpensEmptyWithItsHintAndSendsTheDecisionThatOpenedIt) {
    Session s = openIos(leaveRecord(), 1);
    s.tap("不同意");
    s.type("不行");
    s.tap("取消");
    EXPECT_FALSE(s.shows("输入批复意见"));
    s.tap("同意");
    EXPECT_TRUE(s.shows("输入批复意见"));
    EXPECT_FALSE(s.shows("不行"));
    s.type("好");
    // The hint follows the content of the field: it goes with the first text and comes back when
    // the field is emptied.
    EXPECT_FALSE(s.shows("输入批复意见"));
    s.type("");
    EXPECT_TRUE(s.shows("输入批复意见"));
    s.type("好");
    s.tap("请假时长：");   // a tap on the record page behind the panel leaves it as it is
    EXPECT_TRUE(s.shows("好"));
    s.tap("确定");
    EXPECT_EQ(s.requestLines(),
              (std::vector<std::string>{kEdit + "itemid=88&opinion=yes&replyBody=好&approverID=3003,4004,&CC=5005,"}));
    // A successful decision closes the detail and announces the change under the name of the
    // function, once each.
    EXPECT_EQ(s.closes(), (std::vector<std::string>{"close 10026"}));
    EXPECT_EQ(s.notifications(), (std::vector<std::string>{"notify companyleaveapply"}));
}

// A refusal ends the chain, so the approver added just before is not sent, and neither is the
// copy-to list.
TEST(IosApproval, DisagreeSendsOnlyTheOpinionAndTheTopOfThePanelFollowsTheScreen) {
    Session s = standardSession(Os::Ios);
    // The height has to be set before the page opens and is laid out, which is why this test does
    // not use openIos.
    s.host().settings().screenHeight = 480;
    s.record("companyleaveapply", 88, leaveRecord());
    s.open(10026, Json{{"contentId", 88}, {"pcatid", 1}});
    s.tap("继续添加");
    s.members(Json::array({member("6006", "孙八")}));
    s.tap("不同意");
    auto* panel = dynamic_cast<vm::ios::View*>(s.find("输入批复意见")->parent());
    EXPECT_EQ(panel->frame().y, 103);
    s.tap("确定");
    EXPECT_EQ(s.requestLines(), (std::vector<std::string>{kEdit + "itemid=88&opinion=no&replyBody="}));
}

// Only approvers added on this visit can be removed; the two from the record carry no mark. The
// doubled comma in the copy-to list is cleaned up before sending.
TEST(IosApproval, AddedApproversCarryADeleteMarkAndGoWithTheAgreement) {
    Session s = openIos(leaveRecord({{"CC", "5005,,"}}), 1);
    s.tap("继续添加");
    s.members(Json::array({member("6006", "孙八")}));
    s.tap("继续添加");
    s.members(Json::array({member("7007", "周九")}));
    s.tap("继续添加");
    s.members(Json::array({member("", "无名")}));       // no id: nothing is added
    auto marks = [&] {
        std::vector<int> tags;
        for (auto* b : s.findAll<vm::ios::Button>())
            if (b->image() && b->image()->name == "img_delete.png") tags.push_back(b->getTag());
        return tags;
    };
    // Tags are positions in the whole chain counted from 1: the record's approvers take 1 and 2,
    // so the added ones have 3 and 4.
    EXPECT_EQ(marks(), (std::vector<int>{3, 4}));
    // 周九 moves from position 4 to 3 and is retagged. If it kept the old tag, a later delete would
    // address the wrong entry.
    s.tapTag(3);   // 孙八 again out: the rows below move up and keep their marks
    EXPECT_EQ(marks(), (std::vector<int>{3}));
    s.tap("继续添加");
    s.members(Json::array({member("6006", "孙八")}));   // out of the chain again: taken
    EXPECT_EQ(marks(), (std::vector<int>{3, 4}));
    s.tap("同意");
    s.tap("确定");
    // The member added again goes to the end, behind 7007, and does not get the old place back.
    EXPECT_EQ(s.requestLines(), (std::vector<std::string>{kEdit + "itemid=88&opinion=yes&replyBody="
                                                                  "&approverID=3003,4004,7007,6006,&CC=5005,"}));
}

// A member already in the chain, the record's or one added on this visit, is refused after the
// checks of the user and the proposer; a chain the record holds with a member twice stays as
// it is, since the replies match it by position.
TEST(IosApproval, AMemberAlreadyInTheChainIsRefused) {
    Session s = openIos(leaveRecord({{"approverID", "3003,3003,4004,"}, {"approverName", "王五,王五,赵六,"}}), 1);
    struct Pick {
        const char* id;
        const char* name;
        bool refused;
    } picks[] = {{"3003", "王五", true}, {"4004", "赵六", true}, {"6006", "孙八", false}, {"6006", "孙八", true}};
    // The order of the picks matters: 6006 is accepted the first time and refused the second,
    // because by then it is in the chain.
    for (auto& p : picks) {
        SCOPED_TRACE(p.id);
        // Events pile up over the session, so they are cleared to see this pick's alert alone.
        s.clearEvents();
        s.tap("继续添加");
        s.members(Json::array({member(p.id, p.name)}));
        EXPECT_EQ(s.alerts(), p.refused ? std::vector<std::string>{alert("该审批人已存在！")} : std::vector<std::string>{});
        // Closes the alert so that the next round can tap the page again.
        if (p.refused) s.choose(0);
    }
    s.tap("同意");
    s.tap("确定");
    EXPECT_EQ(s.requestLines(), (std::vector<std::string>{kEdit + "itemid=88&opinion=yes&replyBody="
                                                                  "&approverID=3003,3003,4004,6006,&CC=5005,"}));
}

// One refused addition; approver chooses the picker, the add row of the chain when true and the
// copy-to mark when false.
struct Refusal {
    const char* name;
    bool approver;
    Json picked;
    const char* alert;
};

class IosAdditionRefusals : public ::testing::TestWithParam<Refusal> {};

TEST_P(IosAdditionRefusals, ARefusedPickKeepsTheChainAndTheCopyToList) {
    const Refusal& c = GetParam();
    Session s = openIos(leaveRecord(), 1);
    if (c.approver) {
        s.tap("继续添加");
    } else {
        for (auto* b : s.findAll<vm::ios::Button>())
            if (b->image() && b->image()->name == "add.png") s.tapWidget(b);
        // The copy-to picker opens with the present list ticked. This also proves it is open
        // before a choice is given to it.
        ASSERT_TRUE(s.shows("ticked: 5005,"));
    }
    s.members(c.picked);
    EXPECT_EQ(s.alerts(), (std::vector<std::string>{alert(c.alert)}));
    s.choose(0);
    EXPECT_TRUE(s.shows("钱七,"));
    // The agreement is sent to read back the stored ids, since the page shows only names.
    s.tap("同意");
    s.tap("确定");
    EXPECT_EQ(s.requestLines(),
              (std::vector<std::string>{kEdit + "itemid=88&opinion=yes&replyBody=&approverID=3003,4004,&CC=5005,"}));
}

// For a copy-to pick the whole list is searched for the viewer before the proposer is looked for.
// In copyToProposerAndSelf the proposer comes first, yet the message is the one about the viewer.
// In copyToSelfLast an acceptable first member does not save the pick.
INSTANTIATE_TEST_SUITE_P(
    Cases, IosAdditionRefusals,
    ::testing::Values(Refusal{"approverSelf", true, Json::array({member("1001", "张三")}), "你已是审批人！"},
                      Refusal{"approverProposer", true, Json::array({member("2002", "李四")}), "不可将发起人设为审批人！"},
                      Refusal{"approverInTheChain", true, Json::array({member("4004", "赵六")}), "该审批人已存在！"},
                      Refusal{"copyToSelfLast", false, Json::array({member("7007", "周九"), member("1001", "张三")}),
                              "你已是审批人！"},
                      Refusal{"copyToProposer", false, Json::array({member("2002", "李四")}), "不可将发起人设为抄送人！"},
                      Refusal{"copyToProposerAndSelf", false, Json::array({member("2002", "李四"), member("1001", "张三")}),
                              "你已是审批人！"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(IosApproval, ACopyToPickReplacesTheListAndNoneEmptiesIt) {
    Session s = openIos(leaveRecord(), 1);
    // Searches again for each tap. The casts give both returns one type, which the lambda needs to
    // deduce its result.
    auto addMark = [&] {
        for (auto* b : s.findAll<vm::ios::Button>())
            if (b->image() && b->image()->name == "add.png") return static_cast<vm::ui::Widget*>(b);
        return static_cast<vm::ui::Widget*>(nullptr);
    };
    s.tapWidget(addMark());
    s.members(Json::array({member("7007", "周九"), member("8008", "吴十")}));
    EXPECT_TRUE(s.shows("周九,吴十,"));
    s.tapWidget(addMark());
    // The ticks come from the list as edited on this visit, not from the record, which still names
    // 5005.
    EXPECT_TRUE(s.shows("ticked: 7007,8008,"));
    // Confirming with nobody ticked is a valid choice that clears the list; the field is then sent
    // empty, not left out.
    s.membersNone();
    EXPECT_TRUE(s.shows("<无>"));
    s.tap("同意");
    s.tap("确定");
    EXPECT_EQ(s.requestLines(),
              (std::vector<std::string>{kEdit + "itemid=88&opinion=yes&replyBody=&approverID=3003,4004,&CC="}));
}

// One way a step can go wrong: fail breaks the transfer, and reply is used only when it does not.
struct Ending {
    const char* name;
    bool fail;
    const char* reply;
    const char* alert;
};

class IosRefusedStep : public ::testing::TestWithParam<Ending> {};

TEST_P(IosRefusedStep, LeavesTheDetailOpenWithItsPanelTextAndAdditions) {
    Session s = openIos(leaveRecord(), 1);
    s.tap("继续添加");
    s.members(Json::array({member("6006", "孙八")}));
    s.clearEvents();
    s.tap("同意");
    s.type("同意休假");
    // The answer is set before the tap that sends the request, and it serves one request only, so
    // the second attempt below succeeds.
    if (GetParam().fail) s.replyFail();
    else s.reply(GetParam().reply);
    s.tap("确定");
    EXPECT_EQ(s.alerts(), (std::vector<std::string>{alert(GetParam().alert)}));
    s.choose(0);
    EXPECT_TRUE(s.closes().empty());
    EXPECT_TRUE(s.notifications().empty());
    // A busy indicator left behind would keep the user from trying again.
    EXPECT_FALSE(s.host().topIosController()->isProgressShown());
    EXPECT_TRUE(s.shows("同意休假"));
    s.tap("确定");
    // The first attempt is in the list as well, so only the last line is compared. It must carry
    // the same text and the added 6006.
    EXPECT_EQ(s.requestLines().back(),
              kEdit + "itemid=88&opinion=yes&replyBody=同意休假&approverID=3003,4004,6006,&CC=5005,");
    EXPECT_EQ(s.closes(), (std::vector<std::string>{"close 10026"}));
}

// A refusal by the server shows the server's own message. A reply that cannot be parsed is treated
// like a failed transfer and gets the same general text.
INSTANTIATE_TEST_SUITE_P(
    Cases, IosRefusedStep,
    ::testing::Values(Ending{"failedTransfer", true, "", "网络信号较差提交失败，请重新提交"},
                      Ending{"refused", false, R"({"status":0,"message":"已被他人处理"})", "已被他人处理"},
                      Ending{"notAnEnvelope", false, "oops", "网络信号较差提交失败，请重新提交"}),
    [](const auto& info) { return std::string(info.param.name); });

// One workflow step. With bar set the right bar button is pressed and control merely names it;
// otherwise control is the text tapped.
struct Step {
    const char* name;
    Json record;
    int tab;
    bool bar;                // the right bar button, else an action bar button
    const char* control;
    const char* question;    // empty: sent at once
    const char* request;
    bool progress;
};

class IosSteps : public ::testing::TestWithParam<Step> {};

TEST_P(IosSteps, SendAfterTheirQuestionAndCloseOnSuccess) {
    const Step& c = GetParam();
    Session s = openIos(leaveRecord(c.record), c.tab);
    auto press = [&] { c.bar ? s.tapBar(true) : s.tap(c.control); };
    // A step with a question is tried three times: declined, which sends nothing; confirmed with a
    // failing transfer, which leaves the page open for another try; and confirmed with success.
    if (std::string(c.question).size()) {
        press();
        ASSERT_TRUE(s.shows(c.question));
        s.choose(0);
        EXPECT_TRUE(s.requestLines().empty());
        press();
        s.server().queueFailure();
        s.choose(1);
        EXPECT_EQ(s.alerts().back(), alert("网络信号较差提交失败，请重新提交"));
        s.choose(0);
        // Drops the failed attempt, so that exactly one request is expected at the end.
        s.clearEvents();
        press();
        // Pressed on the alert itself, because choose() also lets the request finish and the busy
        // state could no longer be seen. The idle() below completes it.
        dynamic_cast<vm::ios::AlertView*>(s.host().overlays().back().root.get())->press(1);
        // While the request runs: the busy indicator covers the screen, but not for a deletion.
        EXPECT_EQ(s.host().topIosController()->isProgressShown(), c.progress);
        s.idle();
    } else {
        press();
    }
    EXPECT_EQ(s.requestLines(), (std::vector<std::string>{c.request}));
    EXPECT_EQ(s.closes(), (std::vector<std::string>{"close 10026"}));
    EXPECT_EQ(s.notifications(), (std::vector<std::string>{"notify companyleaveapply"}));
}

// The category sent when archiving follows the tab, 0 for the proposer and 1 for someone copied,
// although the page was opened with category 1 in both cases. A recalled request has the plain
// delete button but asks the question used for drafts.
INSTANTIATE_TEST_SUITE_P(
    Cases, IosSteps,
    ::testing::Values(
        Step{"recall", Json::object(), 0, true, "撤回", "你确定撤回吗？",
             "request item_edit func=companyleaveapply itemid=88&opinion=recall&replyBody=撤回", true},
        Step{"archiveAsProposer", Json{{"applystatus", 3}}, 0, true, "归档", "",
             "request item_edit func=companyleaveapply itemid=88&opinion=archive&category=0", true},
        Step{"archiveAsCopyTo", Json{{"applystatus", 4}, {"personType", "2"}}, 1, true, "归档", "",
             "request item_edit func=companyleaveapply itemid=88&opinion=archive&category=1", true},
        Step{"deleteRejected", Json{{"applystatus", 4}}, 0, false, "删除", "你确定删除吗？",
             "request item_delete func=companyleaveapply&itemid=88", false},
        Step{"deleteDraft", Json{{"applystatus", 0}}, 0, false, "删除草稿", "你确定要删除草稿吗？",
             "request item_delete func=companyleaveapply&itemid=88", false},
        Step{"deleteRecalled", Json{{"applystatus", 5}}, 0, false, "删除", "你确定要删除草稿吗？",
             "request item_delete func=companyleaveapply&itemid=88", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(IosSteps, ReapplyOpensTheNewFormOnTheRequestAndSendsNothing) {
    Session s = openIos(leaveRecord({{"applystatus", 4}}), 0);
    s.tap("重新申请");
    EXPECT_TRUE(s.requestLines().empty());
    // The last opening is compared because the detail itself is the first one. The form receives
    // the id of the rejected request to fill itself from.
    EXPECT_EQ(s.opens().back(), R"(open 10025 "请假条" {"contentId":88,"function":0,"functionExt":10025})");
}

// Each field has a wrong type or an unusable value, and the page must still be built. A status
// that is an object matches no known state, so no right bar button appears, while days are shown
// as they come.
TEST(IosDetail, AMalformedRecordShowsTheRecordPageWithoutControls) {
    Json bad = {{"itemid", Json::array()}, {"applystatus", Json::object()}, {"approverID", 12},
                {"approverName", nullptr}, {"replylist", "x"}, {"CC", nullptr}, {"type", "7"},
                {"days", 3.5}, {"begintime", "later"}};
    Session s = openIos(bad, 0);
    EXPECT_TRUE(s.shows("工作交接："));
    EXPECT_TRUE(s.shows("3.5"));
    EXPECT_FALSE(s.shows("其他"));   // the header compares the type as a number
    EXPECT_EQ(rightBar(s), "");
}

}  // namespace
