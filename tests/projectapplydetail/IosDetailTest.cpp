// The iOS project application detail: who sees what, the read-only page and its trail, the
// approval panel and the approver's additions, the workflow steps and their completion.
#include "ProjectApplyDetailSupport.h"
#include "host/ios/AlertView.h"
#include "host/ios/Button.h"
#include "host/ios/ImageView.h"
#include "host/ios/Label.h"
#include "host/ios/NavigationBar.h"
#include "host/ios/VMViewController.h"

using namespace projectapplydetail;
using vm::sim::Os;

namespace {

Session openIos(const Json& record) { return openDetail(Os::Ios, record); }

std::string rightBar(Session& s) {
    // A missing button reads as "", the same value the table uses for no step.
    auto b = s.host().topIosController()->navigationBar().rightButton();
    return b ? b->title() : "";
}

// The shown button showing the plugin picture, or null.
vm::ios::Button* pictureButton(Session& s, const std::string& picture) {
    // The picture's file name identifies the button. Hidden ones are passed over, so null means
    // there is none the user could press.
    for (auto* b : s.findAll<vm::ios::Button>())
        if (b->image() && b->image()->name == picture && b->isShown()) return b;
    return nullptr;
}

// The tags tell which rows can be removed: an approver's row has tag 4000 plus its position and
// its mark 500 more, so the third row is 4003 and its mark 4503.
std::vector<int> deleteMarks(Session& s) {
    std::vector<int> tags;
    for (auto* b : s.findAll<vm::ios::Button>())
        if (b->image() && b->image()->name == "delete.png" && b->isShown()) tags.push_back(b->getTag());
    return tags;
}

void addApprover(Session& s, const std::string& id, const std::string& name) {
    s.tap("继续添加");
    s.members(Json::array({member(id, name)}));
}

// Here func stands before the blank and the posted fields after it, unlike the Android line, which
// has everything in one list.
const std::string kEdit = "request item_edit func=companyeventapply ";

// actionBar lists the buttons expected; the test checks the others of its six names for absence,
// so an empty list means that none of them may show.
struct Sight {
    const char* name;
    Json changes;
    bool draftPage;
    const char* rightBar;
    std::vector<std::string> actionBar;   // the action bar buttons shown
    bool additions;                       // the add row and the copy-to add mark
};

class IosWhoSeesWhat : public ::testing::TestWithParam<Sight> {};

TEST_P(IosWhoSeesWhat, TabStatusRoleAndProposerGiveThePageAndTheControls) {
    const Sight& c = GetParam();
    Session s = openIos(projectRecord(c.changes));
    // The two captions exclude each other in all the cases, even for the unknown status 9, which
    // falls to the read-only page here.
    EXPECT_EQ(s.shows("项目名称："), c.draftPage);
    EXPECT_EQ(s.shows("项目说明："), !c.draftPage);
    EXPECT_EQ(rightBar(s), c.rightBar);
    for (const char* button : {"同意", "不同意", "删除", "重新申请", "提交申请", "删除草稿"}) {
        bool expected = std::find(c.actionBar.begin(), c.actionBar.end(), button) != c.actionBar.end();
        EXPECT_EQ(s.shows(button), expected) << button;
    }
    EXPECT_EQ(pictureButton(s, "add.png") != nullptr, c.additions);
    // The draft page has a "继续添加" of its own, so the button counts as an addition control just on
    // the read-only page.
    EXPECT_EQ(s.shows("继续添加") && !c.draftPage, c.additions);
}

// The id is a string here, so ownership must not depend on the record holding a number.
Json own(Json changes) {
    changes["proposer"] = "1001";
    return changes;
}

// Role and status combine: a copy-to person gets "归档" at status 3 and 4 but not at 1, while the
// application is still waiting. Tab 2 outranks the role, so a waiting record there offers no
// decision. The draft page's delete button reads "删除草稿" at status 0 and "删除" at 5.
INSTANTIATE_TEST_SUITE_P(
    Cases, IosWhoSeesWhat,
    ::testing::Values(
        Sight{"ownDraft", own({{"pcatid", 0}, {"eventStatus", 0}}), true, "", {"提交申请", "删除草稿"}, false},
        Sight{"ownRecalled", own({{"pcatid", 0}, {"eventStatus", "5"}}), true, "", {"提交申请", "删除"}, false},
        Sight{"othersDraftOnTheSentTab", {{"pcatid", 0}, {"eventStatus", 0}}, false, "", {}, false},
        Sight{"ownWaiting", own({{"pcatid", 0}, {"eventStatus", 1}}), false, "撤回", {}, false},
        Sight{"ownInApproval", own({{"pcatid", 0}, {"eventStatus", 2}}), false, "", {}, false},
        Sight{"ownPassed", own({{"pcatid", 0}, {"eventStatus", 3}}), false, "归档", {}, false},
        Sight{"ownRefused", own({{"pcatid", 0}, {"eventStatus", 4}}), false, "", {"删除", "重新申请"}, false},
        Sight{"othersRefusedOnTheSentTab", {{"pcatid", 0}, {"eventStatus", 4}}, false, "", {}, false},
        Sight{"approverWaiting", {{"eventStatus", 1}}, false, "", {"同意", "不同意"}, true},
        Sight{"approverInApproval", {{"eventStatus", "2"}, {"personalType", 1}}, false, "", {"同意", "不同意"}, true},
        Sight{"approverPassed", {{"eventStatus", 3}}, false, "", {}, false},
        Sight{"approverRefused", {{"eventStatus", 4}}, false, "", {}, false},
        Sight{"otherRole", {{"eventStatus", 1}, {"personalType", "0"}}, false, "", {}, false},
        Sight{"copyToWaiting", {{"eventStatus", 1}, {"personalType", "2"}}, false, "", {}, false},
        Sight{"copyToPassed", {{"eventStatus", 3}, {"personalType", "2"}}, false, "归档", {}, false},
        Sight{"copyToRefused", {{"eventStatus", 4}, {"personalType", 2}}, false, "归档", {}, false},
        Sight{"receivedRecalled", {{"eventStatus", 5}}, false, "", {}, false},
        Sight{"archived", {{"pcatid", 2}, {"eventStatus", 1}}, false, "", {}, false},
        Sight{"unknownStatus", own({{"pcatid", 0}, {"eventStatus", 9}}), false, "", {}, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Date, time and weekday are separate texts here: kSunday gives "2015-03-08", "09:05" and "星期天".
// The name lists are shown as stored, commas included.
TEST(IosDetail, TheReadOnlyPageShowsTheApplication) {
    Session s = openIos(projectRecord({{"eventStart", kSunday}}));
    for (const char* text : {"仓库搬迁", "李四", "审批中", "03月04日", "14:30", "李四,赵六,", "2015-03-08", "09:05",
                             "星期天", "2015-06-30", "18:00", "星期二", "杭州市西湖区文三路398号", "项目预算:",
                             "￥ 500", "搬到新仓库", "周杰,"})
        EXPECT_TRUE(s.shows(text)) << text;
    EXPECT_EQ(s.findAs<vm::ios::Label>("审批中")->textColor().hex(), "#83CE6E");
    std::vector<std::string> rows;
    // The approver rows carry the tags from 4001 up in chain order. A missing row shortens the
    // list and fails the comparison, with no null pointer read.
    for (int tag : {4001, 4002})
        if (auto* row = s.findTag(tag)) rows.push_back(vm::harness::shownTexts(*row));
    EXPECT_EQ(rows, (std::vector<std::string>{"审 批 人|王五", "审 批 人|张三"}));
    EXPECT_EQ(s.host().topIosController()->title(), "李四的项目申请");
}

// The names are shown when both CC and CCName are present, whatever the number or length of the
// ids: "12," counts like "1006,1007,". A null in either one gives "<无>".
TEST(IosDetail, TheCopyToRowShowsTheNamesOfAnyListAndStandsInOnlyForWhatIsMissing) {
    struct Case {
        const char* name;
        Json changes;
        const char* shown;
    } cases[] = {
        {"oneTwoDigitId", {{"CC", "12,"}, {"CCName", "周杰,"}}, "周杰,"},
        {"two", {{"CC", "1006,1007,"}, {"CCName", "周杰,吴雨婷,"}}, "周杰,吴雨婷,"},
        {"namesNull", {{"CCName", nullptr}}, "<无>"},
        {"listNull", {{"CC", nullptr}}, "<无>"},
    };
    for (auto& c : cases) {
        Session s = openIos(projectRecord(c.changes));
        EXPECT_TRUE(s.shows(c.shown)) << c.name;
    }
    Json record = projectRecord();
    // An absent key has to behave like a null one; the table above can set values but not remove a
    // key.
    record.erase("CC");
    Session s = openIos(record);
    EXPECT_TRUE(s.shows("<无>"));
}

TEST(IosDetail, ALongDescriptionPushesTheApproverRowsAndTheTrailDown) {
    for (bool longText : {false, true}) {
        Session s = openIos(projectRecord({{"remarks", longText ? std::string(300, 'a') : "搬到新仓库"}}));
        auto* row = dynamic_cast<vm::ios::View*>(s.get("项目说明：").parent());
        // The row grows past 50 just for the 300 letters, and the first approver row must start
        // exactly where it ends; with a fixed position the long text would run into the rows
        // below.
        EXPECT_EQ(row->frame().height > 50, longText);
        EXPECT_EQ(dynamic_cast<vm::ios::View*>(s.findTag(4001))->frame().y, row->frame().bottom());
    }
}

// The empty entry in "1003,,1004," takes no position: the first reply belongs to 1003, the second
// to 1004, and the third is beyond the chain of two. Were the gap counted, the third reply would
// have a place and show.
TEST(IosTrail, DecisionsByPositionWithTheirStampsAndPendingApprovers) {
    Json replies = Json::array({{{"replystatus", "0"}, {"replyBody", "人手不足"}, {"replytime", kSunday}},
                                {{"replystatus", 7}, {"replyBody", ""}, {"replytime", kEnd}},
                                {{"replystatus", "1"}, {"replyBody", "不会显示"}, {"replytime", kEnd}}});
    Session s = openIos(projectRecord({{"approverID", "1003,,1004,"}, {"approverName", "王五,赵六,"},
                                       {"replylist", replies}, {"pcatid", 2}}));
    EXPECT_TRUE(s.shows("2015年03月08日 09:05"));
    EXPECT_TRUE(s.shows("人手不足"));
    EXPECT_TRUE(s.shows("2015年06月30日 18:00"));   // another status: the time without a stamp
    EXPECT_FALSE(s.shows("不会显示"));              // an entry beyond the chain
    std::vector<std::string> stamps;
    for (auto* img : s.findAll<vm::ios::ImageView>())
        if (img->image() && img->isShown()) stamps.push_back(img->image()->name);
    EXPECT_EQ(std::count(stamps.begin(), stamps.end(), "disagree.png"), 1);
    EXPECT_EQ(std::count(stamps.begin(), stamps.end(), "agree.png"), 0);
}

// Three approvers leave two pending, and an empty chain must not be read as one nameless approver.
TEST(IosTrail, OneRowAnApproverAndNoneForAnEmptyChain) {
    struct Case {
        const char* ids;
        const char* names;
        int pending;
    } cases[] = {{"1003,1004,1005,", "王五,赵六,孙八,", 2}, {"", "", 0}};
    for (auto& c : cases) {
        Session s = openIos(projectRecord({{"approverID", c.ids}, {"approverName", c.names}}));
        int pending = 0;
        for (auto* l : s.findAll<vm::ios::Label>()) pending += l->isShown() && l->text() == "待审批";
        EXPECT_EQ(pending, c.pending) << c.ids;
    }
}

// Both decisions share one panel, so opening it again must replace the decision and the text of
// the cancelled round: after "不同意" with "不行", "同意" with "好" sends opinion=yes and 好. A refusal
// carries neither list.
TEST(IosApproval, ThePanelSendsTheDecisionItWasLastOpenedFor) {
    struct Case {
        const char* first;
        const char* second;
        const char* request;
    } cases[] = {
        {"不同意", "同意", "opinion=yes&itemid=8501&replyBody=好&approverID=1003,1001,&CC=1006,"},
        {"同意", "不同意", "opinion=no&itemid=8501&replyBody=好"},
    };
    for (auto& c : cases) {
        Session s = openIos(projectRecord());
        s.tap(c.first);
        s.type("不行");
        s.tap("取消");
        EXPECT_FALSE(s.shows("输入批复意见"));
        s.tap(c.second);
        EXPECT_TRUE(s.shows("输入批复意见"));   // emptied at every opening
        EXPECT_LT(s.findAs<vm::ios::Button>("确定")->frame().x, s.findAs<vm::ios::Button>("取消")->frame().x);
        s.type("好");
        EXPECT_FALSE(s.shows("输入批复意见"));
        s.tap("确定");
        EXPECT_EQ(s.requestLines(), (std::vector<std::string>{kEdit + c.request})) << c.first;
        EXPECT_EQ(s.closes(), (std::vector<std::string>{"close 10038"}));
        // The notification goes with a step that went through; IosUnfinishedStep checks that there
        // is none after a failed or refused one.
        EXPECT_EQ(s.notifications(), (std::vector<std::string>{"notify companyeventapply"}));
    }
}

// Rows 1 and 2 are the stored approvers 1003 and 1001 and carry no mark, so the added ones have
// 4503 and 4504. After 1005 is removed, 1008 moves from row 4004 to 4003, and the agreement posts
// 1003,1001,1008.
TEST(IosApproval, AddedApproversCarryADeleteMarkAndGoWithTheAgreement) {
    Session s = openIos(projectRecord({{"CC", "1006,,1007,"}}));
    EXPECT_TRUE(deleteMarks(s).empty());
    addApprover(s, "1005", "钱七");
    addApprover(s, "1008", "周九");
    addApprover(s, "", "无名");   // no id: nothing is added
    EXPECT_EQ(deleteMarks(s), (std::vector<int>{4503, 4504}));
    s.tapTag(4503);   // 钱七 out again: the row below moves up and keeps its mark
    EXPECT_EQ(deleteMarks(s), (std::vector<int>{4503}));
    // An added approver stands in the rows, not in the trail.
    EXPECT_EQ(vm::harness::shownTexts(*s.findTag(4003)), "审 批 人|周九");
    int shown = 0;
    for (auto* l : s.findAll<vm::ios::Label>()) shown += l->isShown() && l->text() == "周九";
    EXPECT_EQ(shown, 1);
    s.tap("同意");
    s.tap("确定");
    EXPECT_EQ(s.requestLines(),
              (std::vector<std::string>{kEdit + "opinion=yes&itemid=8501&replyBody=&approverID=1003,1001,1008,&CC=1006,1007,"}));
}

struct Refusal {
    const char* name;
    bool approver;
    Json picked;
    const char* alert;
};

class IosAdditionRefusals : public ::testing::TestWithParam<Refusal> {};

TEST_P(IosAdditionRefusals, ARefusedPickKeepsTheChainAndTheCopyToList) {
    const Refusal& c = GetParam();
    Session s = openIos(projectRecord());
    if (c.approver) {
        s.tap("继续添加");
    } else {
        s.tapWidget(pictureButton(s, "add.png"));
        // The picker opens with the current copy-to list ticked, since the pick is going to
        // replace that list.
        ASSERT_TRUE(s.shows("ticked: 1006,"));
    }
    s.members(c.picked);
    EXPECT_EQ(s.alerts(), (std::vector<std::string>{noticeAlert(c.alert)}));
    s.choose(0);
    s.tap("同意");
    s.tap("确定");
    EXPECT_EQ(s.requestLines(),
              (std::vector<std::string>{kEdit + "opinion=yes&itemid=8501&replyBody=&approverID=1003,1001,&CC=1006,"}));
}

// In the last case 1007 alone would do, but the user himself in the same pick discards it, so CC
// stays 1006.
INSTANTIATE_TEST_SUITE_P(
    Cases, IosAdditionRefusals,
    ::testing::Values(
        Refusal{"approverSelf", true, Json::array({member("1001", "张三")}), "审批人不能为本人！"},
        Refusal{"approverProposer", true, Json::array({member("1002", "李四")}), "不可将发起人设为审批人！"},
        Refusal{"approverInTheChain", true, Json::array({member("1003", "王五")}), "该审批人已存在！"},
        Refusal{"copyToSelfAmongOthers", false, Json::array({member("1007", "吴雨婷"), member("1001", "张三")}),
                "发送成功后会保存到我发起的列表中，不需要抄送给自己。"}),
    [](const auto& info) { return std::string(info.param.name); });

// A pick replaces the list here, where Android appends to it: 1006 is not in the new pick and
// disappears. Picking nobody is a valid answer, and the emptied list is posted as "CC=", not left
// out.
TEST(IosApproval, ACopyToPickReplacesTheListAndNoneEmptiesIt) {
    Session s = openIos(projectRecord());
    s.tapWidget(pictureButton(s, "add.png"));
    s.members(Json::array({member("1007", "吴雨婷"), member("1008", "周九")}));
    EXPECT_TRUE(s.shows("吴雨婷,周九,"));
    s.tapWidget(pictureButton(s, "add.png"));
    EXPECT_TRUE(s.shows("ticked: 1007,1008,"));
    s.membersNone();
    EXPECT_TRUE(s.shows("<无>"));
    s.tap("同意");
    s.tap("确定");
    EXPECT_EQ(s.requestLines(),
              (std::vector<std::string>{kEdit + "opinion=yes&itemid=8501&replyBody=&approverID=1003,1001,&CC="}));
}

// fail decides how the request ends: true breaks the transfer and leaves reply unused, false lets
// the server answer with reply.
struct Ending {
    const char* name;
    bool fail;
    const char* reply;
    const char* alert;
};

class IosUnfinishedStep : public ::testing::TestWithParam<Ending> {};

// The user must be able to send again without retyping: the same opinion, text and added approver
// 1005 go out on the second "确定", and the detail closes only then.
TEST_P(IosUnfinishedStep, LeavesTheDetailOpenWithItsPanelTextAndAdditions) {
    Session s = openIos(projectRecord());
    addApprover(s, "1005", "钱七");
    s.clearEvents();
    s.tap("同意");
    s.type("尽快");
    if (GetParam().fail) s.replyFail();
    else s.reply(GetParam().reply);
    s.tap("确定");
    EXPECT_EQ(s.alerts(), (std::vector<std::string>{noticeAlert(GetParam().alert)}));
    s.choose(0);
    EXPECT_TRUE(s.closes().empty());
    EXPECT_TRUE(s.notifications().empty());
    EXPECT_FALSE(s.host().topIosController()->isProgressShown());
    EXPECT_TRUE(s.shows("尽快"));
    s.tap("确定");
    // The first attempt is recorded too, so just the last line is compared.
    EXPECT_EQ(s.requestLines().back(), kEdit + "opinion=yes&itemid=8501&replyBody=尽快&approverID=1003,1001,1005,&CC=1006,");
    EXPECT_EQ(s.closes(), (std::vector<std::string>{"close 10038"}));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IosUnfinishedStep,
    ::testing::Values(Ending{"failedTransfer", true, "", "网络信号较差提交失败，请重新提交"},
                      Ending{"refused", false, R"({"status":0,"message":"已被他人处理"})", "已被他人处理"}),
    [](const auto& info) { return std::string(info.param.name); });

struct Step {
    const char* name;
    Json record;
    bool bar;                // the right bar button, else an action bar button
    const char* control;
    const char* question;    // empty: sent at once
    const char* request;
    bool progress;
};

class IosSteps : public ::testing::TestWithParam<Step> {};

// A step with a question goes through three rounds: cancelled, failed in transfer, and completed.
// The first sends nothing, the second leaves an alert, and the third is looked at while its
// request is running. A step without a question is sent by the first press.
TEST_P(IosSteps, SendTheirFieldsAfterTheirQuestionAndCloseOnceDone) {
    const Step& c = GetParam();
    Session s = openIos(c.record);
    auto press = [&] { c.bar ? s.tapBar(true) : s.tap(c.control); };
    press();
    if (std::string(c.question).size()) {
        ASSERT_TRUE(s.shows(c.question));
        s.choose(0);
        EXPECT_TRUE(s.requestLines().empty());
        press();
        s.server().queueFailure();
        s.choose(1);
        EXPECT_EQ(s.alerts().back(), noticeAlert("网络信号较差提交失败，请重新提交"));
        s.choose(0);
        // Drops the failed attempt, so the checks at the end see one request and one close.
        s.clearEvents();
        press();
        // The alert's button is pressed on the view itself, so the request is still under way when
        // the indicator is checked; idle() below lets it finish.
        dynamic_cast<vm::ios::AlertView*>(s.host().overlays().back().root.get())->press(1);
        // While the request runs: the busy indicator covers the screen, but not for a deletion.
        EXPECT_EQ(s.host().topIosController()->isProgressShown(), c.progress);
        s.idle();
    }
    EXPECT_EQ(s.requestLines(), (std::vector<std::string>{c.request}));
    EXPECT_EQ(s.closes(), (std::vector<std::string>{"close 10038"}));
    EXPECT_EQ(s.notifications(), (std::vector<std::string>{"notify companyeventapply"}));
}

// Deleting a refused application posts opinion=apply, while deleting a draft or a recalled one
// posts no fields beside the query. The recall sends its own caption as replyBody, and both
// archives send the tab.
INSTANTIATE_TEST_SUITE_P(
    Cases, IosSteps,
    ::testing::Values(
        Step{"recall", ownRecord({{"eventStatus", 1}}), true, "撤回", "你确定撤回吗？",
             "request item_edit func=companyeventapply itemid=8501&opinion=recall&replyBody=撤回", true},
        Step{"archiveAsProposer", ownRecord({{"eventStatus", 3}}), true, "归档", "",
             "request item_edit func=companyeventapply itemid=8501&opinion=archive&pcatid=0", true},
        Step{"archiveAsCopyTo", projectRecord({{"eventStatus", 4}, {"personalType", "2"}}), true, "归档", "",
             "request item_edit func=companyeventapply itemid=8501&opinion=archive&pcatid=1", true},
        Step{"deleteRefused", ownRecord({{"eventStatus", 4}, {"itemid", "8501"}}), false, "删除", "你确定删除吗？",
             "request item_delete func=companyeventapply&itemid=8501 opinion=apply", false},
        Step{"deleteDraft", ownRecord({{"eventStatus", 0}}), false, "删除草稿", "你确定要删除草稿吗？",
             "request item_delete func=companyeventapply&itemid=8501", false},
        Step{"deleteRecalled", ownRecord({{"eventStatus", 5}}), false, "删除", "你确定要删除草稿吗？",
             "request item_delete func=companyeventapply&itemid=8501", false}),
    [](const auto& info) { return std::string(info.param.name); });

// The detail hands the work to plugin 10039 with the item id as contentId and stays underneath,
// whereas on Android it turns into the form itself.
TEST(IosSteps, ReapplyOpensTheNewFormOnTheApplicationAndSendsNothing) {
    Session s = openIos(ownRecord({{"eventStatus", 4}}));
    s.tap("重新申请");
    EXPECT_TRUE(s.requestLines().empty());
    EXPECT_EQ(s.opens().back(), R"(open 10039 "项目申请" {"contentId":8501,"function":0,"functionExt":10039})");
    EXPECT_EQ(s.topPlugin(), 10039);
    s.back();
    EXPECT_TRUE(s.shows("重新申请"));   // the detail underneath as it was
}

}  // namespace
