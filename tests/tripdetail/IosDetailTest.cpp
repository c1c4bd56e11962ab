// The iOS business trip request detail: who sees what, the record view and its trail, the
// approval panel and the approver's additions, the workflow steps and their completion.
#include "TripDetailSupport.h"
#include "host/ios/AlertView.h"
#include "host/ios/Button.h"
#include "host/ios/ImageView.h"
#include "host/ios/Label.h"
#include "host/ios/NavigationBar.h"
#include "host/ios/VMViewController.h"

using namespace tripdetail;
using vm::sim::Os;

namespace {

// Opened as the list opens it; the column's tab is the received one whatever the record's
// "pcatid", which alone decides.
Session openIos(const Json& record) {
    Session s = standardSession(Os::Ios);
    // The record has to be in place before the opening, which passes nothing but its id, the tabs
    // and the list's title.
    s.record("companybusiness", 88, record);
    s.open(10032, Json{{"contentId", 88}, {"category", 1}, {"pcatid", 1}}, "李四的出差申请");
    return s;
}

// An empty result stands for "no button", which lets the tables below write "" for a bar without a
// control.
std::string rightBar(Session& s) {
    auto b = s.host().topIosController()->navigationBar().rightButton();
    return b ? b->title() : "";
}

// Images can sit on image views or on buttons, so both are collected. Views without an image are
// skipped before their name is read. Names may repeat, which the tests use to count marks, and the
// order is not that of the screen.
std::vector<std::string> shownImages(Session& s) {
    std::vector<std::string> names;
    for (auto* v : s.findAll<vm::ios::ImageView>())
        if (v->image() && v->isShown()) names.push_back(v->image()->name);
    for (auto* b : s.findAll<vm::ios::Button>())
        if (b->image() && b->isShown()) names.push_back(b->image()->name);
    return names;
}

bool showsImage(Session& s, const std::string& name) {
    auto names = shownImages(s);
    return std::find(names.begin(), names.end(), name) != names.end();
}

const std::string kEdit = "request item_edit func=companybusiness ";

// Tab, role and status go into the record's "pcatid", "personalType" and "businessstatus". They
// are Json rather than numbers because the same value may arrive as a number, a string or null,
// and the cases mix these on purpose.
struct Sight {
    const char* name;
    Json tab;
    Json role;
    Json status;
    bool draftForm;
    const char* rightBar;
    std::vector<std::string> actionBar;   // the bottom buttons shown
    bool additions;                       // "继续添加" and the copy-to add mark
};

class IosWhoSeesWhat : public ::testing::TestWithParam<Sight> {};

TEST_P(IosWhoSeesWhat, TabRoleAndStatusGiveTheFaceAndTheControls) {
    const Sight& c = GetParam();
    Session s = openIos(tripRecord({{"pcatid", c.tab}, {"personalType", c.role}, {"businessstatus", c.status}}));
    EXPECT_EQ(s.shows("出差人员："), !c.draftForm);
    EXPECT_EQ(rightBar(s), c.rightBar);
    // All six buttons are checked in both directions, so a surplus button fails like a missing
    // one. This works because shows() compares whole texts: "删除草稿" on the screen does not count as
    // "删除", nor "不同意" as "同意".
    for (const char* button : {"同意", "不同意", "删除", "重新申请", "提交申请", "删除草稿"}) {
        bool expected = std::find(c.actionBar.begin(), c.actionBar.end(), button) != c.actionBar.end();
        EXPECT_EQ(s.shows(button), expected) << button;
    }
    EXPECT_EQ(showsImage(s, "add.png"), c.additions);
    EXPECT_EQ(s.shows("出发时间"), c.draftForm);
    // The add row's caption is compared for the record view alone; a draft form is left out of
    // this check.
    if (!c.draftForm) {
        EXPECT_EQ(s.shows("继续添加"), c.additions);
    }
    EXPECT_EQ(s.host().topIosController()->title(), "李四的出差申请");   // the list's title stands
}

// The draft form needs the sent tab as well as status 0 or 5: the same draft in the received tab
// is a plain view without controls. Approving needs the received tab, role 1 and status 1 or 2.
// Archiving is offered to the proposer at status 3 and to a copy-to person at 3 and 4, but not to
// an approver. A missing tab or an unknown status gives a view with no controls at all.
INSTANTIATE_TEST_SUITE_P(
    Cases, IosWhoSeesWhat,
    ::testing::Values(
        Sight{"sentDraft", 0, "", 0, true, "", {"提交申请", "删除草稿"}, false},
        Sight{"sentRecalled", 0, "", "5", true, "", {"提交申请", "删除"}, false},
        Sight{"sentWaiting", 0, "", 1, false, "撤回", {}, false},
        Sight{"sentInApproval", 0, "", 2, false, "", {}, false},
        Sight{"sentApproved", 0, "", 3, false, "归档", {}, false},
        Sight{"sentRejected", 0, "", 4, false, "", {"删除", "重新申请"}, false},
        Sight{"approverWaiting", 1, "1", 1, false, "", {"同意", "不同意"}, true},
        Sight{"approverInApprovalRoleAsNumber", "1", 1, 2, false, "", {"同意", "不同意"}, true},
        Sight{"approverApproved", 1, "1", 3, false, "", {}, false},
        Sight{"approverRejected", 1, "1", 4, false, "", {}, false},
        Sight{"copyToWaiting", 1, "2", 1, false, "", {}, false},
        Sight{"copyToApproved", 1, "2", 3, false, "归档", {}, false},
        Sight{"copyToRejected", 1, 2, 4, false, "归档", {}, false},
        Sight{"otherRoleWaiting", 1, "3", 1, false, "", {}, false},
        Sight{"receivedDraft", 1, "1", 0, false, "", {}, false},
        Sight{"archivedRecalled", 2, "2", 5, false, "", {}, false},
        Sight{"archivedWaiting", 2, "1", 1, false, "", {}, false},
        Sight{"noTab", nullptr, "1", 1, false, "", {}, false},
        Sight{"unknownStatus", 0, "", 9, false, "", {}, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Each time is split into separate labels for date, clock and weekday, hence the three texts per
// moment. Only the copy-to ids are emptied here, not the names: the ids decide whether any name is
// shown.
TEST(IosDetail, TheRecordViewShowsTheRequest) {
    Session s = openIos(tripRecord({{"businessstatus", 3}, {"startTime", kSunday}, {"workConnect", ""}, {"CC", ""}}));
    for (const char* text : {"李四", "上海 - 北京", "已通过", "03月08日", "14:05", "李四,王五,", "参加展会", "3天",
                             "2015-03-08", "09:05", "星期天", "2015-03-12", "18:00", "星期四", "￥ 3000", "<无>",
                             "审  批  人  ", "王五", "赵六", "抄 送 人"})
        EXPECT_TRUE(s.shows(text)) << text;
    EXPECT_FALSE(s.shows("钱七,"));   // an empty copy-to list shows "<无>"
    EXPECT_EQ(s.findAs<vm::ios::Label>("已通过")->textColor().hex(), "#B5B5B5");
}

// Without approver ids the caption of the chain disappears as well, and a status that is not a
// number gives no status text instead of falling back to "待审批".
TEST(IosDetail, NullValuesShowEmptyAndTheMoneySignStays) {
    Session s = openIos(tripRecord({{"days", nullptr}, {"travelUserName", nullptr}, {"reason", nullptr},
                                    {"prices", nullptr}, {"workConnect", nullptr}, {"approverID", nullptr},
                                    {"approverName", nullptr}, {"businessstatus", "x"}}));
    EXPECT_TRUE(s.shows("￥ "));
    EXPECT_TRUE(s.shows("<无>"));
    EXPECT_FALSE(s.shows("审  批  人  "));
    EXPECT_FALSE(s.shows("待审批"));
    EXPECT_FALSE(s.shows("null"));
}

// Rows are placed one under another, so each must start exactly where the one above ends. The
// check covers the row right after the long reason and also the first approver, which lies further
// down and would overlap if the extra height were not passed on.
TEST(IosDetail, ALongReasonPushesEverythingBelowItDown) {
    Session s = openIos(tripRecord({{"reason", std::string(300, 'a')}}));
    // A caption's parent view is its row; the frames compared below are those of the rows, not of
    // the labels.
    auto rowOf = [&](const std::string& text) { return dynamic_cast<vm::ios::View*>(s.find(text)->parent()); };
    auto* reasonRow = rowOf("出差事由：");
    EXPECT_GT(reasonRow->frame().height, 50);
    EXPECT_EQ(rowOf("出差时长：")->frame().y, reasonRow->frame().bottom());
    auto* handover = rowOf("工作交接：");
    EXPECT_EQ(rowOf("王五")->frame().y, handover->frame().bottom());
}

// The n-th reply belongs to the n-th approver, and the empty id between the commas does not count.
// So 3003 gets the first reply, 4004 the second and 6006, with none left, is pending. Counting the
// gap would shift the second reply away from 赵六.
TEST(IosTrail, RepliesByPositionStampsAndPending) {
    Json replies = Json::array({{{"replystatus", "0"}, {"replyBody", "时间冲突"}, {"replytime", kSunday}, {"userName", "别人"}},
                                {{"replystatus", 7}, {"replyBody", ""}, {"replytime", kBack}}});
    Session s = openIos(tripRecord({{"approverID", "3003,,4004,6006,"}, {"approverName", "王五,赵六,孙八,"},
                                    {"replylist", replies}, {"pcatid", 2}}));
    EXPECT_TRUE(s.shows("2015年03月08日 09:05"));
    EXPECT_TRUE(s.shows("时间冲突"));
    EXPECT_TRUE(s.shows("2015年03月12日 18:00"));
    EXPECT_FALSE(s.shows("别人"));   // the chain's name stands
    EXPECT_TRUE(s.shows("待审批"));   // the third approver
    auto images = shownImages(s);
    // Status "0" arrives as a string and still gives the disagreement stamp; the reply with status
    // 7 keeps its time but gets no stamp.
    EXPECT_EQ(std::count(images.begin(), images.end(), "disagree.png"), 1);
    EXPECT_EQ(std::count(images.begin(), images.end(), "agree.png"), 0);   // status 7 has no stamp
}

// The approvers have not replied, yet none is marked as pending once the request is recalled. The
// missing "同意" covers the approver's button as well as the trail.
TEST(IosTrail, IsEmptyForARecalledRequest) {
    Session s = openIos(tripRecord({{"businessstatus", 5}}));
    EXPECT_TRUE(s.shows("已撤回"));
    EXPECT_FALSE(s.shows("同意"));
    EXPECT_FALSE(s.shows("待审批"));
}

// Both buttons open the same panel, so its opinion has to be set anew at each opening. Cancelling
// drops the typed text, otherwise the reason for a refusal could go out with an agreement.
TEST(IosApproval, TheLastOpeningDecidesAndTheHintFollowsTheText) {
    Session s = openIos(tripRecord());
    s.tap("不同意");
    s.type("不行");
    s.tap("取消");
    s.tap("同意");
    EXPECT_TRUE(s.shows("输入批复意见"));
    EXPECT_FALSE(s.shows("不行"));
    s.type("好");
    EXPECT_FALSE(s.shows("输入批复意见"));
    // Emptying the field brings the hint back, so the hint depends on the current text and not on
    // whether something was ever typed.
    s.type("");
    EXPECT_TRUE(s.shows("输入批复意见"));
    // "确定" at the left of "取消".
    EXPECT_LT(s.findAs<vm::ios::Button>("确定")->frame().x, s.findAs<vm::ios::Button>("取消")->frame().x);
    s.type("好");
    s.tap("确定");
    EXPECT_EQ(s.requestLines(),
              (std::vector<std::string>{kEdit + "itemid=88&opinion=yes&replyBody=好&approverID=3003,4004,&CC=5005,"}));
    EXPECT_EQ(s.closes(), (std::vector<std::string>{"close 10032"}));
    EXPECT_EQ(s.notifications(), (std::vector<std::string>{"notify companybusiness"}));
}

// The panel is opened for an agreement first, to show that nothing of it remains in the
// disagreement sent afterwards. The added 6006 is dropped too: the request ends after replyBody.
TEST(IosApproval, ADisagreementSendsNeitherTheChainNorTheCopyToList) {
    Session s = openIos(tripRecord());
    s.tap("继续添加");
    s.members(Json::array({member("6006", "孙八")}));
    s.tap("同意");
    s.tap("取消");
    s.tap("不同意");
    s.tap("确定");
    EXPECT_EQ(s.requestLines(), (std::vector<std::string>{kEdit + "itemid=88&opinion=no&replyBody="}));
}

// The stored copy-to value has a surplus comma, and "5005,," is posted as "5005,": empty entries
// are dropped when the list is written back.
TEST(IosApproval, AddedApproversCarryADeleteMarkAndGoWithTheAgreement) {
    Session s = openIos(tripRecord({{"CC", "5005,,"}}));
    for (auto [id, name] : {std::pair{"6006", "孙八"}, std::pair{"7007", "周九"}}) {
        s.tap("继续添加");
        s.members(Json::array({member(id, name)}));
    }
    // Looks at the screen afresh on each call, so it can be used before and after the deletion.
    auto marks = [&] {
        auto images = shownImages(s);
        return std::count(images.begin(), images.end(), "img_delete.png");
    };
    EXPECT_EQ(marks(), 2);   // the stored approvers have none
    // The tag counts the whole chain from 1, stored approvers included: 3003, 4004, 6006, 7007
    // makes 6006 the third.
    s.tapTag(3);             // 孙八 out: 周九 moves up and keeps the mark
    EXPECT_EQ(marks(), 1);
    s.tap("同意");
    s.tap("确定");
    EXPECT_EQ(s.requestLines(),
              (std::vector<std::string>{kEdit + "itemid=88&opinion=yes&replyBody=&approverID=3003,4004,7007,&CC=5005,"}));
}

struct Refusal {
    const char* name;
    bool approver;
    Json picked;
    const char* alert;
};

class IosAdditionRefusals : public ::testing::TestWithParam<Refusal> {};

// The lists are read back through the agreement request, which posts both in full. Checking the
// screen alone would miss a refused person who was kept in the data.
TEST_P(IosAdditionRefusals, ARefusedPickKeepsTheChainAndTheCopyToList) {
    const Refusal& c = GetParam();
    Session s = openIos(tripRecord());
    if (c.approver) {
        s.tap("继续添加");
    } else {
        s.tapImage("add.png");
        // The picker opens with the present copy-to people ticked, since its result replaces the
        // list rather than adding to it.
        ASSERT_TRUE(s.shows("ticked: 5005,"));
    }
    s.members(c.picked);
    EXPECT_EQ(s.alerts(), (std::vector<std::string>{alert(c.alert)}));
    // The alert has to be dismissed before the detail can be used again.
    s.choose(0);
    EXPECT_TRUE(s.shows("钱七,"));
    s.tap("同意");
    s.tap("确定");
    EXPECT_EQ(s.requestLines(),
              (std::vector<std::string>{kEdit + "itemid=88&opinion=yes&replyBody=&approverID=3003,4004,&CC=5005,"}));
}

// The user is 1001 and the proposer 2002; both are barred from the chain. For the copy-to list the
// user is placed first in one case and last in the other, because every picked member has to be
// checked and one hit rejects all, 周九 included.
INSTANTIATE_TEST_SUITE_P(
    Cases, IosAdditionRefusals,
    ::testing::Values(
        Refusal{"approverSelf", true, Json::array({member("1001", "张三")}), "不可向自己发送出差申请！"},
        Refusal{"approverProposer", true, Json::array({member("2002", "李四")}), "不可将发起人设为审批人！"},
        Refusal{"approverInChain", true, Json::array({member("4004", "赵六")}), "你已添加该审批人！"},
        Refusal{"copyToSelfFirst", false, Json::array({member("1001", "张三"), member("7007", "周九")}),
                "发送成功后会保存到我发起的列表中，不需要抄送给自己。"},
        Refusal{"copyToSelfLast", false, Json::array({member("7007", "周九"), member("1001", "张三")}),
                "发送成功后会保存到我发起的列表中，不需要抄送给自己。"}),
    [](const auto& info) { return std::string(info.param.name); });

// The second opening must tick 7007 and 8008, not the stored 5005, so the picker works from the
// edited list. Choosing nobody is a valid answer and posts an empty CC; the row then stays blank,
// without the "<无>" of a record opened with no copy-to people.
TEST(IosApproval, ACopyToPickReplacesTheListAndNoneEmptiesIt) {
    Session s = openIos(tripRecord());
    s.tapImage("add.png");
    s.members(Json::array({member("7007", "周九"), member("8008", "吴十")}));
    EXPECT_TRUE(s.shows("周九,吴十,"));
    s.tapImage("add.png");
    EXPECT_TRUE(s.shows("ticked: 7007,8008,"));
    s.membersNone();
    EXPECT_FALSE(s.shows("周九,吴十,"));
    EXPECT_FALSE(s.shows("<无>"));
    s.tap("同意");
    s.tap("确定");
    EXPECT_EQ(s.requestLines(), (std::vector<std::string>{kEdit + "itemid=88&opinion=yes&replyBody=&approverID=3003,4004,&CC="}));
}

// Either the transfer fails, or the server answers with status 0 and its own message, which is
// then shown instead of the built-in text.
struct Ending {
    const char* name;
    bool fail;
    const char* reply;
    const char* alert;
};

class IosRefusedStep : public ::testing::TestWithParam<Ending> {};

// A step that did not go through must be repeatable without retyping: the panel, its text and the
// added approver survive, and nothing is closed or announced until the second attempt succeeds.
TEST_P(IosRefusedStep, LeavesTheDetailOpenWithItsPanelTextAndAdditions) {
    Session s = openIos(tripRecord());
    s.tap("继续添加");
    s.members(Json::array({member("6006", "孙八")}));
    // Drops what opening and closing the picker recorded, so the closes checked below come from
    // the step alone.
    s.clearEvents();
    s.tap("同意");
    s.type("一路平安");
    // The outcome has to be set before the tap that sends the request. It holds for one request,
    // so the retry further down succeeds without further preparation.
    if (GetParam().fail) s.replyFail();
    else s.reply(GetParam().reply);
    s.tap("确定");
    EXPECT_EQ(s.alerts(), (std::vector<std::string>{alert(GetParam().alert)}));
    s.choose(0);
    EXPECT_TRUE(s.closes().empty());
    EXPECT_TRUE(s.notifications().empty());
    EXPECT_FALSE(s.host().topIosController()->isProgressShown());
    EXPECT_TRUE(s.shows("一路平安"));
    s.tap("确定");
    // The refused request is in the list as well, so only the last one is compared.
    EXPECT_EQ(s.requestLines().back(), kEdit + "itemid=88&opinion=yes&replyBody=一路平安&approverID=3003,4004,6006,&CC=5005,");
    EXPECT_EQ(s.closes(), (std::vector<std::string>{"close 10032"}));
}

INSTANTIATE_TEST_SUITE_P(Cases, IosRefusedStep,
                         ::testing::Values(Ending{"failedTransfer", true, "", "网络信号较差提交失败，请重新提交"},
                                           Ending{"refused", false, R"({"status":0,"message":"已被他人处理"})", "已被他人处理"}),
                         [](const auto& info) { return std::string(info.param.name); });

// With `bar` set the press goes to the right bar button and `control` merely names it; otherwise
// `control` is the caption that is tapped.
struct Step {
    const char* name;
    Json record;
    bool bar;                // the right bar button, else a bottom button
    const char* control;
    const char* question;    // empty: sent at once
    const char* request;
    bool progress;
};

class IosSteps : public ::testing::TestWithParam<Step> {};

// Declining comes first and must send nothing; the control then has to ask again. The request list
// is compared as a whole, so two presses still have to end in exactly one request.
TEST_P(IosSteps, SendAfterTheirQuestionAndCloseOnSuccess) {
    const Step& c = GetParam();
    Session s = openIos(c.record);
    auto press = [&] { c.bar ? s.tapBar(true) : s.tap(c.control); };
    if (std::string(c.question).size()) {
        press();
        ASSERT_EQ(s.alerts(), (std::vector<std::string>{alert(c.question)}));
        s.choose(0);
        EXPECT_TRUE(s.requestLines().empty());
        press();
        // The alert button is pressed directly, and idle() runs afterwards, to leave a moment in
        // between where the request is under way and the busy indicator can be observed.
        dynamic_cast<vm::ios::AlertView*>(s.host().overlays().back().root.get())->press(1);
        // While the request runs: the busy indicator covers the screen, but not for a deletion.
        EXPECT_EQ(s.host().topIosController()->isProgressShown(), c.progress);
        s.idle();
    } else {
        press();
    }
    EXPECT_EQ(s.requestLines(), (std::vector<std::string>{c.request}));
    EXPECT_EQ(s.closes(), (std::vector<std::string>{"close 10032"}));
    EXPECT_EQ(s.notifications(), (std::vector<std::string>{"notify companybusiness"}));
}

// Archiving asks nothing and posts the tab it was started from, 0 for the proposer and 1 for a
// copy-to person. A recalled request has the button "删除" like a rejected one but asks the draft's
// question, so the question follows the status and not the caption. An item id stored as a string
// is posted just like a number.
INSTANTIATE_TEST_SUITE_P(
    Cases, IosSteps,
    ::testing::Values(
        Step{"recall", ownRecord(1), true, "撤回", "你确定撤回吗？",
             "request item_edit func=companybusiness itemid=88&opinion=recall&replyBody=撤回", true},
        Step{"archiveAsProposer", ownRecord(3), true, "归档", "",
             "request item_edit func=companybusiness itemid=88&opinion=archive&pcatid=0", true},
        Step{"archiveAsCopyTo", tripRecord({{"businessstatus", 4}, {"personalType", "2"}}), true, "归档", "",
             "request item_edit func=companybusiness itemid=88&opinion=archive&pcatid=1", true},
        Step{"deleteRejected", ownRecord(4, {{"itemid", "88"}}), false, "删除", "你确定删除吗？",
             "request item_delete func=companybusiness&itemid=88", false},
        Step{"deleteDraft", ownRecord(0), false, "删除草稿", "你确定要删除草稿吗？",
             "request item_delete func=companybusiness&itemid=88", false},
        Step{"deleteRecalled", ownRecord(5), false, "删除", "你确定要删除草稿吗？",
             "request item_delete func=companybusiness&itemid=88", false}),
    [](const auto& info) { return std::string(info.param.name); });

// The new form receives the id of the rejected request and loads from it. The rejected request
// itself is left as it is, since nothing is posted at this point.
TEST(IosSteps, ReapplyOpensTheNewFormOnTheRequestAndSendsNothing) {
    Session s = openIos(ownRecord(4));
    s.tap("重新申请");
    EXPECT_TRUE(s.requestLines().empty());
    EXPECT_EQ(s.opens().back(), R"(open 10033 "出差申请" {"contentId":88,"function":0,"functionExt":10033})");
}

}  // namespace
