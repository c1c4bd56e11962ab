// The Android business trip request detail: who sees what, the detail panel, the steps, the
// decision and its additions, the approval trail and the comment area.
#include "TripDetailSupport.h"
#include "host/android/Activity.h"
#include "host/android/AlertDialog.h"
#include "host/android/ColumnView.h"
#include "host/android/Commands.h"
#include "host/android/Layouts.h"

using namespace tripdetail;
using vm::sim::Os;

namespace {

// The record is put on the server before the screen opens, because the opening loads it. The tab
// goes in as "category"; 1 is the tab for requests received from others.
Session openAndroid(const Json& record, int tab = 1) {
    Session s = standardSession(Os::Android);
    s.record("companybusiness", 88, record);
    s.open(10032, Json{{"contentId", 88}, {"category", tab}});
    return s;
}

// The right-hand text of the title bar, empty when it is gone.
std::string titleBarStep(Session& s) {
    // A hidden button gives "" even if it still holds a text, so a reload that merely hides the
    // button also passes as no step.
    auto right = s.host().topActivity()->columnView()->getTitleBar()->right();
    return right->isShown() ? right->getText() : "";
}

// The part that all item_edit requests of this screen share. The ticket appears masked, so lines
// can be compared as a whole.
const std::string kHead = "request item_edit - func=companybusiness&ticket=***&";

// One combination of inputs and the controls it must give. The tab is used twice, as the opening's
// category and as the record's "pcatid". Proposer 1001 is the signed-in user and gets "我的出差申请";
// 2002 is 李四, whose name goes into the title.
struct Sight {
    const char* name;
    int tab;
    const char* role;
    int status;
    long long proposer;
    const char* title;
    const char* step;   // the title bar's button, "" for none
    bool decide;        // "同意" and "不同意"
    bool reapply;       // "重新申请" and "删除"
    bool draftForm;
};

// Holds no state of its own; it only carries the parameter, and each case opens its own session.
class AndroidWhoSeesWhat : public ::testing::TestWithParam<Sight> {};

TEST_P(AndroidWhoSeesWhat, TabRoleStatusAndProposerGiveTheFaceAndTheControls) {
    const Sight& c = GetParam();
    Session s = openAndroid(
        tripRecord({{"pcatid", c.tab}, {"personalType", c.role}, {"businessstatus", c.status}, {"proposerID", c.proposer}}));
    EXPECT_EQ(s.screenTitle(), c.title);
    EXPECT_EQ(titleBarStep(s), c.step);
    EXPECT_EQ(s.shows("同意"), c.decide);
    EXPECT_EQ(s.shows("不同意"), c.decide);
    // The label without a colon belongs to the approver's editable row. The read-only row is
    // labelled "审批人：     ", so the two can be told apart by text alone.
    EXPECT_EQ(s.shows("审批人        "), c.decide);
    EXPECT_EQ(s.shows("重新申请"), c.reapply);
    // Outside 0 to 5 the title still stands, but neither the reason nor the comment area appears,
    // as status 9 shows.
    EXPECT_EQ(s.shows("出差事由："), c.status >= 0 && c.status <= 5);
    EXPECT_EQ(s.shows(" 评论(0)"), !c.draftForm && c.status >= 0 && c.status <= 5);
}

// Some cases pin which rule wins. An own rejected request offers to re-apply on tab 0 and tab 1
// alike, but with role "2" it offers to archive instead. Tab 2 offers nothing. A draft status
// gives the draft form only on tab 0. The names become parts of test names, so they must be unique
// and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, AndroidWhoSeesWhat,
    ::testing::Values(
        Sight{"ownDraft", 0, "", 0, 1001, "出差申请单", "", false, false, true},
        Sight{"ownRecalled", 0, "", 5, 1001, "出差申请单", "", false, false, true},
        Sight{"receivedDraftIsReadOnly", 1, "1", 0, 2002, "李四的出差申请", "", false, false, false},
        Sight{"archivedRecalledIsReadOnly", 2, "2", 5, 2002, "李四的出差申请", "", false, false, false},
        Sight{"ownWaiting", 0, "", 1, 1001, "我的出差申请", "撤回", false, false, false},
        Sight{"ownInApproval", 0, "", 2, 1001, "我的出差申请", "", false, false, false},
        Sight{"ownApproved", 0, "", 3, 1001, "我的出差申请", "归档", false, false, false},
        Sight{"ownRejected", 0, "", 4, 1001, "我的出差申请", "", false, true, false},
        Sight{"ownRejectedAsCopyToArchives", 0, "2", 4, 1001, "我的出差申请", "归档", false, false, false},
        Sight{"approverWaiting", 1, "1", 1, 2002, "李四的出差申请", "", true, false, false},
        Sight{"approverInApproval", 1, "1", 2, 2002, "李四的出差申请", "", true, false, false},
        Sight{"otherRoleDoesNotDecide", 1, "3", 1, 2002, "李四的出差申请", "", false, false, false},
        Sight{"copyToWaitingArchives", 1, "2", 1, 2002, "李四的出差申请", "归档", false, false, false},
        Sight{"approverApprovedArchives", 1, "1", 3, 2002, "李四的出差申请", "归档", false, false, false},
        Sight{"othersRejectedGetsNoReapply", 1, "1", 4, 2002, "李四的出差申请", "", false, false, false},
        Sight{"ownRejectedReceived", 1, "1", 4, 1001, "我的出差申请", "", false, true, false},
        Sight{"copyToRejectedArchives", 1, "2", 4, 2002, "李四的出差申请", "归档", false, false, false},
        Sight{"archived", 2, "1", 3, 2002, "李四的出差申请", "", false, false, false},
        Sight{"unknownStatusShowsNothing", 1, "1", 9, 2002, "李四的出差申请", "", false, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Each load decides the controls afresh: a reload after a comment that finds the request moved
// on (another approver decided, the proposer recalled it) takes away what it no longer offers.
TEST(AndroidDetail, AReloadOffersWhatTheReloadedRequestAllows) {
    // The expectations describe the second record alone: whatever the first one offered must be
    // gone, and whatever the second one offers must be there, in both directions.
    struct Case {
        const char* name;
        Json first, second;
        const char* step;
        bool decide;
        bool reapply;
    } cases[] = {
        {"recall after the first decision", ownRecord(1), ownRecord(2), "", false, false},
        {"the approver's turn has passed", tripRecord(), tripRecord({{"businessstatus", 3}}), "归档", false, false},
        {"re-apply after a new submission", ownRecord(4), ownRecord(1), "撤回", false, false},
        {"the approver's turn comes", tripRecord({{"businessstatus", 3}, {"personalType", "2"}}), tripRecord(), "", true, false},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The tab is read from the first record, so an own request opens on tab 0 and a received
        // one on tab 1.
        Session s = openAndroid(c.first, static_cast<int>(c.first["pcatid"]));
        // The record is swapped after the first load, so the screen learns of the change only
        // through the reload that the command starts.
        s.record("companybusiness", 88, c.second);
        s.command(vm::android::command::kMessageDone);
        EXPECT_EQ(titleBarStep(s), c.step);
        EXPECT_EQ(s.shows("同意"), c.decide);
        EXPECT_EQ(s.shows("审批人        "), c.decide);
        EXPECT_EQ(s.shows("审批人：     "), !c.decide);
        EXPECT_EQ(s.shows("重新申请"), c.reapply);
        // The tap checks behaviour, not looks: the approvers' value must open the picker only
        // while it is the user's turn, also when an earlier load had made it tappable.
        s.tap("王五 赵六 ");
        EXPECT_EQ(s.host().androidPicker().has_value(), c.decide);
    }
    // Recalled meanwhile: the reload shows the draft form, without "撤回".
    Session s = openAndroid(ownRecord(1), 0);
    s.record("companybusiness", 88, ownRecord(5));
    s.command(vm::android::command::kMessageDone);
    EXPECT_EQ(s.screenTitle(), "出差申请单");
    EXPECT_EQ(titleBarStep(s), "");
}

TEST(AndroidDetail, ShowsTheRequestInThePanel) {
    // Role "2" gives the read-only rows, hence the labels with colons below. The empty price
    // leaves the bare "￥", and the copy-to row keeps its label although its list is empty and its
    // names are null.
    Session s = openAndroid(tripRecord({{"startTime", kSunday}, {"prices", ""}, {"CC", ""}, {"CCName", nullptr},
                                        {"personalType", "2"}}));
    for (const char* text : {"李四", "审批中", "上海-北京", "03月08日 14:05", "李四 王五 ", "参加展会", "3天",
                             "2015-03-08 09:05 星期日", "2015-03-12 18:00 星期四", "￥", "交给赵六", "王五 赵六 ",
                             "开始时间    ", "结束时间    ", "审批人：     ", "抄送人：     "})
        EXPECT_TRUE(s.shows(text)) << text;
    // The loading text must be gone once the record has arrived.
    EXPECT_FALSE(s.shows("正在加载数据..."));
    EXPECT_EQ(s.findAs<vm::android::TextView>("审批中")->getTextColor()->hex(), "#5FD137");
}

TEST(AndroidDetail, NullValuesShowNothingAndANullDurationLeavesTheRow) {
    Session s = openAndroid(tripRecord({{"days", nullptr}, {"reason", nullptr}, {"workConnect", nullptr},
                                        {"travelUserName", nullptr}, {"prices", nullptr}, {"approverName", nullptr}}));
    // A null must not be written out as a word, and the currency sign stands even without an
    // amount.
    EXPECT_FALSE(s.shows("null"));
    EXPECT_TRUE(s.shows("￥"));
}

TEST(AndroidDetail, TheApproversValuesCarryTheChevron) {
    Session s = openAndroid(tripRecord());
    EXPECT_TRUE(s.shows("抄送人       "));
    for (const char* value : {"王五 赵六 ", "钱七 "}) {
        auto* v = s.findAs<vm::android::TextView>(value);
        // Android orders the drawables around a text as left, top, right, bottom, so index 2 is
        // the one on the right.
        ASSERT_NE(v->compoundDrawable(2), nullptr) << value;
        EXPECT_EQ(v->compoundDrawable(2)->name(), "rightImg.png");
    }
}

// One step the user can take: where to press, what is asked and the exact request that follows. A
// null answer is not part of it; refusals have their own test.
struct Step {
    const char* name;
    Json record;
    int tab;
    const char* control;   // a button, or "bar" for the title bar's button
    const char* question;
    const char* request;
};

class AndroidSteps : public ::testing::TestWithParam<Step> {};

TEST_P(AndroidSteps, AskThenSendAndCloseAtOnce) {
    const Step& c = GetParam();
    Session s = openAndroid(c.record, c.tab);
    // "bar" is no text on the screen but stands for the title bar's button; anything else is
    // tapped by its text.
    auto press = [&] { std::string(c.control) == "bar" ? s.tapBar(true) : s.tap(c.control); };
    press();
    ASSERT_TRUE(s.shows(c.question));
    // Cancelling the question must send nothing and leave the button working, which is why the
    // same step is pressed a second time.
    s.cancel();
    EXPECT_TRUE(s.requestLines().empty());
    press();
    s.done();
    EXPECT_EQ(s.requestLines(), (std::vector<std::string>{c.request}));
    EXPECT_EQ(s.lastRequest().companyId, "1");
    // Exactly one close is expected, so the cancelled first attempt must not have closed the
    // screen either.
    EXPECT_EQ(s.closes(), (std::vector<std::string>{"close 10032"}));
}

// The requests differ in more than the opinion. Recalling sends an empty "replyBody", archiving
// sends the tab as "pcatid" (0 for the proposer, 1 for the copy-to user), and deleting is an
// action of its own that carries just the id.
INSTANTIATE_TEST_SUITE_P(
    Cases, AndroidSteps,
    ::testing::Values(
        Step{"recall", ownRecord(1), 0, "bar", "确定撤回吗？",
             "request item_edit - func=companybusiness&ticket=***&opinion=recall&replyBody=&category=0&itemid=88"},
        Step{"archiveAsProposer", ownRecord(3), 0, "bar", "确定归档吗？",
             "request item_edit - func=companybusiness&ticket=***&opinion=archive&pcatid=0&category=0&itemid=88"},
        Step{"archiveAsCopyTo", tripRecord({{"personalType", "2"}}), 1, "bar", "确定归档吗？",
             "request item_edit - func=companybusiness&ticket=***&opinion=archive&pcatid=1&category=0&itemid=88"},
        Step{"deleteRejected", ownRecord(4), 0, "删除", "确定删除吗？",
             "request item_delete - func=companybusiness&ticket=***&itemid=88"}),
    [](const auto& info) { return std::string(info.param.name); });

// The screen closes as soon as a step starts; its task still tells a refusal or a failed
// transfer.
TEST(AndroidSteps, ARefusedOrFailedStepIsToasted) {
    for (bool refused : {true, false}) {
        SCOPED_TRACE(refused);
        Session s = openAndroid(ownRecord(1), 0);
        // The answer is arranged before the step, since confirming sends it at once. A refusal's
        // own message is toasted; a failed transfer has none and gets the general network text.
        if (refused) s.reply(R"({"status":0,"message":"该申请已被审批"})");
        else s.replyFail();
        s.tapBar(true);
        s.done();
        // The close does not wait for the answer, so it is there in the refused and the failed
        // case too.
        EXPECT_EQ(s.closes(), (std::vector<std::string>{"close 10032"}));
        EXPECT_EQ(s.toasts(), (std::vector<std::string>{toast(refused ? "该申请已被审批" : "网络错误，请检查连接后重试")}));
    }
}

TEST(AndroidApproval, AgreeSendsTheOpinionTheChainAndTheCopyToListWithTheAdditions) {
    // The stored list ends in a comma, so adding 56 must give "12,34,56,". A separator put in
    // without looking would give "12,34,,56,".
    Session s = openAndroid(tripRecord({{"CC", "12,34,"}, {"CCName", "甲,乙,"}}));
    s.tap("王五 赵六 ");
    s.members(Json::array({member("6006", "孙八")}));
    // Each stored name is followed by a blank and the added one is preceded by a blank, hence the
    // two blanks before 孙八.
    EXPECT_TRUE(s.shows("王五 赵六  孙八"));
    s.tap("甲 乙 ");
    s.members(Json::array({member("56", "丙")}));
    EXPECT_TRUE(s.shows("甲 乙  丙"));
    s.tap("同意");
    ASSERT_TRUE(s.shows("确定同意吗？"));
    s.type("可以");
    s.done();
    // The stored copy-to list gets no second comma before the added ids.
    EXPECT_EQ(s.requestLines(), (std::vector<std::string>{kHead + "opinion=yes&replyBody=可以&category=0&itemid=88"
                                                                  "&approverID=3003,4004,6006,&CC=12,34,56,"}));
    EXPECT_EQ(s.closes().back(), "close 10032");
}

TEST(AndroidApproval, DisagreeSendsNoAdditionsAndAnEmptyOpinion) {
    // An approver is added before the refusal, to show that the addition is dropped: the request
    // has neither "approverID" nor "CC".
    Session s = openAndroid(tripRecord({{"CC", ""}}));
    s.tap("王五 赵六 ");
    s.members(Json::array({member("6006", "孙八")}));
    s.tap("不同意");
    ASSERT_TRUE(s.shows("确定不同意吗？"));
    // Nothing was typed, and the opinion is optional, so "replyBody" goes out empty.
    s.done();
    EXPECT_EQ(s.requestLines(), (std::vector<std::string>{kHead + "opinion=no&replyBody=&category=0&itemid=88"}));
}

TEST(AndroidApproval, AReloadDropsTheAdditions) {
    Session s = openAndroid(tripRecord());
    // One addition is made to each list, so the reload has to reset both.
    s.tap("王五 赵六 ");
    s.members(Json::array({member("6006", "孙八")}));
    s.tap("钱七 ");
    s.members(Json::array({member("7007", "周九")}));
    s.type("一路顺风");
    s.tap("发表");   // its completion command reloads the record, whichever filter stands
    EXPECT_EQ(s.detailLoads().size(), 2u);
    EXPECT_FALSE(s.shows("提交评论中..."));
    s.tap("同意");
    s.done();
    // The first request was the comment, so the decision is the last one. It carries the stored
    // ids alone, without 6006 and 7007.
    EXPECT_EQ(s.requestLines().back(), kHead + "opinion=yes&replyBody=&category=0&itemid=88&approverID=3003,4004,&CC=5005,");
}

// One pick that must be refused: which of the two values is tapped, who is picked and the toast
// that explains the refusal.
struct Refusal {
    const char* name;
    bool approver;   // the approver value, else the copy-to value
    Json picked;
    const char* toast;
};

class AndroidAdditionRefusals : public ::testing::TestWithParam<Refusal> {};

// A refused pick is checked by its effect as well as its toast: the agreement sent afterwards must
// carry both lists just as they were stored.
TEST_P(AndroidAdditionRefusals, ARefusedPickAddsNothing) {
    const Refusal& c = GetParam();
    Session s = openAndroid(tripRecord());
    s.tap(c.approver ? "王五 赵六 " : "钱七 ");
    s.members(c.picked);
    EXPECT_EQ(s.toasts(), (std::vector<std::string>{toast(c.toast)}));
    s.tap("同意");
    s.done();
    EXPECT_EQ(s.requestLines(), (std::vector<std::string>{kHead + "opinion=yes&replyBody=&category=0&itemid=88"
                                                                  "&approverID=3003,4004,&CC=5005,"}));
}

// A pick is taken as a whole or not at all. With 7007 and 5005 picked, 7007 alone would be
// acceptable, but 5005 is already in the copy-to list, so neither is added.
INSTANTIATE_TEST_SUITE_P(
    Cases, AndroidAdditionRefusals,
    ::testing::Values(
        Refusal{"approverSelf", true, Json::array({member("1001", "张三")}), "审批人不能为本人！"},
        Refusal{"approverProposer", true, Json::array({member("2002", "李四")}), "不可将发起人设为审批人！"},
        Refusal{"approverTwice", true, Json::array({member("4004", "赵六")}), "该审批人已存在！"},
        Refusal{"approverIsCopyTo", true, Json::array({member("5005", "钱七")}), "该用户已是抄送人！"},
        Refusal{"copyToTwice", false, Json::array({member("7007", "周九"), member("5005", "钱七")}), "抄送人已存在！"},
        // The members are checked before the copy-to list.
        Refusal{"copyToTwiceAndSelf", false, Json::array({member("5005", "钱七"), member("1001", "张三")}),
                "抄送人不能为本人！"},
        Refusal{"copyToApprover", false, Json::array({member("7007", "周九"), member("3003", "王五")}),
                "审批人已存在，不能添加为抄送人！"}),
    [](const auto& info) { return std::string(info.param.name); });

// Role "2" takes the turn away from the user, so the same value that opens a picker for the
// approver does nothing.
TEST(AndroidApproval, TheValuesOpenNoPickerOutsideTheApproversTurn) {
    Session s = openAndroid(tripRecord({{"personalType", "2"}}));
    s.tap("王五 赵六 ");
    EXPECT_FALSE(s.host().androidPicker().has_value());
}

TEST(AndroidTrail, EntriesByPositionStampsAndPending) {
    // Answers belong to approvers by their place in the list, not by name or id. The first answer
    // comes from 老王 although the first approver is 王五, and the entry then shows 老王.
    Json replies = Json::array({{{"replystatus", "1"}, {"replyBody", "准了"}, {"replytime", kSunday}, {"userName", "老王"}},
                                {{"replystatus", "2"}, {"replyBody", "?"}, {"replytime", kSunday}, {"userName", "赵六"}},
                                {{"replystatus", "0"}, {"replyBody", "不行"}, {"replytime", kBack}, {"userName", "孙八"}}});
    // There are three names but two ids, so the third entry has a name and an answer without an id
    // to go with them.
    Session s = openAndroid(tripRecord({{"approverID", "3003,4004,"}, {"approverName", "王五,赵六,孙八,"},
                                        {"replylist", replies}, {"pcatid", 2}}));
    EXPECT_TRUE(s.shows("老王 "));   // the entry's name
    EXPECT_TRUE(s.shows("2015年03月08日 09:05"));
    EXPECT_FALSE(s.shows("?"));      // an unknown status is no answer
    EXPECT_TRUE(s.shows("赵六"));
    EXPECT_TRUE(s.shows("孙八 "));   // a name without an id: the row stands, with no portrait id
    EXPECT_TRUE(s.shows("不行"));
    std::vector<std::string> stamps;
    // Views without a picture are left out. Of the three entries one agreed and one disagreed; the
    // one with the unknown status must add no stamp.
    for (auto* img : s.findAll<vm::android::ImageView>())
        if (img->getDrawable()) stamps.push_back(img->getDrawable()->name());
    EXPECT_EQ(std::count(stamps.begin(), stamps.end(), "agree.png"), 1);
    EXPECT_EQ(std::count(stamps.begin(), stamps.end(), "disagree.png"), 1);
}

TEST(AndroidTrail, OneRowPerCommaOfTheNames) {
    // The names hold a single comma, so one row is expected: 王五 is ended by it, 赵六 is not. A null
    // list of replies counts as no answers, which leaves that row pending.
    Session s = openAndroid(tripRecord({{"approverName", "王五,赵六"}, {"replylist", nullptr}}));
    auto texts = s.shownTextsOf<vm::android::TextView>();
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "待审批"), 1);
}

// The first message has one reply and a numeric id, the second an empty reply list and its id as
// text, so both forms of each are read.
const Json kMessages = Json::array({
    {{"messageid", 501}, {"messageUserID", 3003}, {"messageUserName", "王五"}, {"messagetime", kSunday},
     {"messageBody", "几天？"},
     {"commentlist", Json::array({{{"commentid", 1}, {"commentUserID", 2002}, {"commentUserName", "李四"},
                                   {"commentTime", kStart}, {"commentbody", "三天"}}})}},
    {{"messageid", "502"}, {"messageUserID", 4004}, {"messageUserName", "赵六"}, {"messagetime", kBack},
     {"messageBody", "注意安全"}, {"commentlist", Json::array()}},
});

TEST(AndroidComments, MessagesAndRepliesWithTheCountAndTheReplyDialog) {
    Session s = openAndroid(tripRecord({{"messagelist", kMessages}}));
    // Only messages are counted. The reply under the first one does not raise the number to 3.
    EXPECT_TRUE(s.shows(" 评论(2)"));
    EXPECT_TRUE(s.shows("回复 王五：三天"));
    EXPECT_TRUE(s.shows("03-08 09:05"));
    s.tap("回复 王五：三天");
    ASSERT_TRUE(s.shows("请输入评论内容"));
    auto* dialog = s.first<vm::android::AlertDialog>();
    // The row names the person who was answered, 王五, while the hint names the author of the tapped
    // reply, 李四, because the new answer goes to him.
    EXPECT_EQ(dynamic_cast<vm::android::EditText*>(dialog->contentView().get())->getHint(), "回复李四：");
    s.done();
    // The refused empty answer also ends the dialog's turn, so the reply is tapped again before
    // typing.
    EXPECT_EQ(s.toasts(), (std::vector<std::string>{toast("评论内容不能为空")}));
    s.tap("回复 王五：三天");
    s.type("好的");
    s.done();
    // The answer is filed under the message: the id sent is 501, neither the request's 88 nor the
    // reply's own 1.
    EXPECT_EQ(s.requestLines(), (std::vector<std::string>{kHead + "opinion=comment&replyBody=好的&category=0&itemid=501"}));
}

TEST(AndroidComments, AMessageIsPostedAndTheDetailReloads) {
    Session s = openAndroid(tripRecord());
    // Typing and then clearing shows that the check goes by the present text, not by whether the
    // field was ever used.
    s.type("x");
    s.type("");
    s.tap("发表");
    EXPECT_EQ(s.toasts(), (std::vector<std::string>{toast("评论内容不能为空！")}));
    // Blanks are not trimmed before the check, so two of them count as a message and are sent as
    // "%20%20".
    s.type("  ");
    s.tap("发表");
    // A new message uses the opinion "reply" and the request's id, 88; an answer to a message uses
    // "comment" and the message's id.
    EXPECT_EQ(s.requestLines(), (std::vector<std::string>{kHead + "opinion=reply&replyBody=%20%20&category=0&itemid=88"}));
    // One load comes from the opening and one from the completed comment; the refused empty
    // attempt must not cause another.
    EXPECT_EQ(s.detailLoads().size(), 2u);
    EXPECT_TRUE(s.shows(" 评论(0)"));
    // Once the message has been posted, the send button is hidden again.
    EXPECT_FALSE(s.shows("发表"));
}

TEST(AndroidComments, TheProgressClosesAtTheCompletionAlsoWhenNoRecordFollows) {
    Session s = openAndroid(tripRecord());
    // The string takes the place of the record object after the first load has succeeded, so only
    // the reload is affected.
    s.record("companybusiness", 88, Json("gone"));   // the reload brings no record
    s.type("一路顺风");
    s.replyFail();
    s.tap("发表");
    EXPECT_EQ(s.toasts(), (std::vector<std::string>{toast("网络错误，请检查连接后重试")}));
    // The progress text must be closed by the completion itself. If it waited for a reloaded
    // record, it would stay on the screen here.
    EXPECT_FALSE(s.shows("提交评论中..."));
}

}  // namespace
