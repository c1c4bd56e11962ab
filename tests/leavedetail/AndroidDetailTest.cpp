// The Android leave request detail: who sees what, the steps, the approval panel and its
// additions, the comment area, the approval trail and the draft form.
#include "LeaveDetailSupport.h"
#include "host/android/Activity.h"
#include "host/android/AlertDialog.h"
#include "host/android/ColumnView.h"
#include "host/android/Layouts.h"

using namespace leavedetail;
using vm::sim::Os;

namespace {

// Opens the detail of request 88 as if tapped on list tab `tab`. The record is stored before
// opening, because opening loads it. The 88 comes back as itemid in the requests below.
Session openAndroid(const Json& record, int tab) {
    Session s = standardSession(Os::Android);
    s.record("companyleaveapply", 88, record);
    s.open(10026, Json{{"contentId", 88}, {"category", tab}});
    return s;
}

std::string title(Session& s) { return s.host().topActivity()->columnView()->getTitleBar()->title()->getText(); }

// The right-hand text of the title bar, empty when it is gone.
std::string titleBarStep(Session& s) {
    // Visibility is asked first, so a step that was hidden but still holds its text counts as
    // gone.
    auto right = s.host().topActivity()->columnView()->getTitleBar()->right();
    return right->isShown() ? right->getText() : "";
}

// The common start of the recorded item_edit lines, in which the ticket is masked. The tests
// append the opinion and what follows it.
const std::string kHead = "request item_edit - func=companyleaveapply&ticket=***&";

// One viewer of one request. `role` goes in as personType: "1" for an approver, "2" for a copy-to
// person, "" for a proposer's own view. Proposer 1001 is the signed-in user and 2002 somebody
// else.
struct Sight {
    const char* name;
    int tab;
    const char* role;
    int status;
    long long proposer;
    const char* title;
    const char* step;        // the title bar's button, "" for none
    bool decide;             // "同意" and "不同意"
    bool reapply;            // "重新申请" and "删除"
    bool draftForm;
};

class AndroidWhoSeesWhat : public ::testing::TestWithParam<Sight> {};

// Loads one combination and checks all controls together, the absent ones too, so a control
// offered in the wrong state fails as well as a missing one. The comment area goes with the
// read-only view, which includes another person's draft.
TEST_P(AndroidWhoSeesWhat, TabRoleStatusAndProposerGiveTheFormAndTheControls) {
    const Sight& c = GetParam();
    Session s = openAndroid(leaveRecord({{"personType", c.role}, {"applystatus", c.status}, {"proposerID", c.proposer}}), c.tab);
    EXPECT_EQ(title(s), c.title);
    EXPECT_EQ(titleBarStep(s), c.step);
    EXPECT_EQ(s.shows("同意"), c.decide);
    EXPECT_EQ(s.shows("不同意"), c.decide);
    EXPECT_EQ(s.shows("重新申请"), c.reapply);
    EXPECT_EQ(s.shows("提交申请"), c.draftForm);
    EXPECT_EQ(s.shows("请假类型"), c.draftForm);
    EXPECT_EQ(s.shows(" 评论(0)"), !c.draftForm);
}

// An own request with status 0 or 5 opens as the draft form, whichever tab it came from. Recall
// needs the proposer's tab and status 1. Agree and disagree need tab 1, role "1" and status 1 or
// 2. Archiving is offered on tabs 0 and 1 for an approved request, and to a copy-to person also
// for a waiting or rejected one. That role wins over re-applying: an own rejected request with
// role "2" gets the archive button. Tab 2 offers no step.
INSTANTIATE_TEST_SUITE_P(
    Cases, AndroidWhoSeesWhat,
    ::testing::Values(
        Sight{"ownDraft", 0, "", 0, 1001, "请假条", "", false, false, true},
        Sight{"ownRecalledFromTab1", 1, "1", 5, 1001, "请假条", "", false, false, true},
        Sight{"othersDraftIsReadOnly", 1, "1", 0, 2002, "请假条", "", false, false, false},
        Sight{"othersRecalledIsReadOnly", 2, "2", 5, 2002, "请假条", "", false, false, false},
        Sight{"ownWaiting", 0, "", 1, 1001, "我的请假申请", "撤回", false, false, false},
        Sight{"ownInApproval", 0, "", 2, 1001, "我的请假申请", "", false, false, false},
        Sight{"ownApproved", 0, "", 3, 1001, "我的请假申请", "归档", false, false, false},
        Sight{"ownRejected", 0, "", 4, 1001, "我的请假申请", "", false, true, false},
        Sight{"ownRejectedAsCopyToArchives", 0, "2", 4, 1001, "我的请假申请", "归档", false, false, false},
        Sight{"approverWaiting", 1, "1", 1, 2002, "李四的请假申请", "", true, false, false},
        Sight{"approverInApproval", 1, "1", 2, 2002, "李四的请假申请", "", true, false, false},
        Sight{"approverApproved", 1, "1", 3, 2002, "李四的请假申请", "归档", false, false, false},
        Sight{"approverRejectedGetsNoReapply", 1, "1", 4, 2002, "李四的请假申请", "", false, false, false},
        Sight{"roleZeroIsNoApprover", 1, "0", 1, 2002, "李四的请假申请", "", false, false, false},
        Sight{"copyToWaiting", 1, "2", 1, 2002, "李四的请假申请", "归档", false, false, false},
        Sight{"copyToRejected", 1, "2", 4, 2002, "李四的请假申请", "归档", false, false, false},
        Sight{"archivedTab", 2, "1", 1, 2002, "李四的请假申请", "", false, false, false},
        Sight{"archivedOwn", 2, "", 4, 1001, "我的请假申请", "", false, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Each load decides the controls afresh: a reload after a comment that finds the request moved
// on (another approver decided, the proposer recalled it) takes away what it no longer offers.
TEST(LeaveDetailAndroid, AReloadOffersWhatTheReloadedRequestAllows) {
    // Waiting and proposed by the signed-in user, so it offers the recall. It serves as the state
    // before one reload and the state after another.
    Json own = leaveRecord({{"proposerID", 1001}, {"personType", ""}});
    struct Case {
        const char* name;
        int tab;
        // The screen opens with `first` and the reload finds `second`. The expected values belong
        // to `second`.
        Json first, second;
        const char* step;
        bool decide;
        bool reapply;
    } cases[] = {
        {"recall after the first decision", 0, own, leaveRecord({{"proposerID", 1001}, {"personType", ""}, {"applystatus", 2}}),
         "", false, false},
        {"the approver's turn has passed", 1, leaveRecord(), leaveRecord({{"applystatus", 3}}), "归档", false, false},
        {"re-apply after a new submission", 0, leaveRecord({{"proposerID", 1001}, {"personType", ""}, {"applystatus", 4}}), own,
         "撤回", false, false},
        {"the approver's turn comes", 1, leaveRecord({{"applystatus", 3}, {"personType", "2"}}), leaveRecord(), "", true, false},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        Session s = openAndroid(c.first, c.tab);
        s.record("companyleaveapply", 88, c.second);
        // The command that follows a sent comment. Until it arrives the screen still shows the
        // first record; it makes the screen load the second.
        s.command(vm::android::command::kMessageDone);
        EXPECT_EQ(titleBarStep(s), c.step);
        EXPECT_EQ(s.shows("同意"), c.decide);
        // The caption has two forms, with a colon for readers and without one for the approver
        // whose turn it is. Checking both shows that the reload swaps them back.
        EXPECT_EQ(s.shows("审批人        "), c.decide);
        EXPECT_EQ(s.shows("审批人：    "), !c.decide);
        EXPECT_EQ(s.shows("重新申请"), c.reapply);
        // The copy-to value opens the people picker in the approver's turn and must do nothing
        // once the turn is over, so the reload has to undo the tap handling along with the looks.
        s.tap("钱七 ");
        EXPECT_EQ(s.host().androidPicker().has_value(), c.decide);
    }
}

// A Sunday start and a Tuesday end check the weekday names at the turn of the week. At status 2
// the captions keep their colon form, while the waiting request in the next test shows the changed
// ones. A null CC and CCName leave the copy-to caption in place.
TEST(AndroidDetail, ShowsTheRequestReadOnly) {
    Session s = openAndroid(leaveRecord({{"applystatus", 2}, {"begintime", kSunday}, {"CC", nullptr}, {"CCName", nullptr}}), 1);
    for (const char* text : {"李四", "审批中", "病假", "03月05日 09:00", "2", "2015-03-08 09:05 星期日",
                             "2015-03-10 18:00 星期二", "交给王五", "看病", "王五 赵六 ", "审批人：    ", "抄送人：    "})
        EXPECT_TRUE(s.shows(text)) << text;
    // The loading text has to be gone once the record is shown.
    EXPECT_FALSE(s.shows("正在加载数据..."));
    auto statusLabel = dynamic_cast<vm::android::TextView*>(s.find("审批中"));
    EXPECT_EQ(statusLabel->getTextColor()->hex(), "#5FD137");
}

TEST(AndroidDetail, TheApproverOfAWaitingRequestSeesChangedCaptionsAndChevrons) {
    Session s = openAndroid(leaveRecord(), 1);
    EXPECT_TRUE(s.shows("审批人        "));
    EXPECT_TRUE(s.shows("抄送人       "));
    auto value = dynamic_cast<vm::android::TextView*>(s.find("王五 赵六 "));
    // Android orders compound drawables left, top, right, bottom, so index 2 is the chevron at the
    // right edge.
    ASSERT_NE(value->compoundDrawable(2), nullptr);
    EXPECT_EQ(value->compoundDrawable(2)->name(), "rightImg3.png");
}

// `record` holds the fields laid over the standard record. `request` is the one complete line that
// confirming must send.
struct Step {
    const char* name;
    Json record;
    int tab;
    const char* control;     // a button, or "bar" for the title bar's button
    const char* question;
    const char* request;
};

class AndroidSteps : public ::testing::TestWithParam<Step> {};

// Runs each step twice: cancelling the question must send nothing, and confirming it must send
// exactly one request and close the screen once. The control is pressed again after the cancel
// because the dialog is gone by then.
TEST_P(AndroidSteps, AskThenSendAndCloseAtOnce) {
    const Step& c = GetParam();
    Session s = openAndroid(leaveRecord(c.record), c.tab);
    if (std::string(c.control) == "bar") s.tapBar(true);
    else s.tap(c.control);
    ASSERT_TRUE(s.shows(c.question));
    s.cancel();
    EXPECT_TRUE(s.requestLines().empty());
    if (std::string(c.control) == "bar") s.tapBar(true);
    else s.tap(c.control);
    s.done();
    EXPECT_EQ(s.requestLines(), (std::vector<std::string>{c.request}));
    EXPECT_EQ(s.lastRequest().companyId, "1");
    EXPECT_EQ(s.closes(), (std::vector<std::string>{"close 10026"}));
}

// The three kinds of request differ in their fields. Recall sends an empty replyBody and category
// 0, archiving sends no replyBody and the tab as its category (0 for the proposer, 1 for the
// copy-to person), and deleting uses item_delete with just the id. The generated test names come
// from `name`, which googletest wants unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, AndroidSteps,
    ::testing::Values(
        Step{"recall", Json{{"proposerID", 1001}}, 0, "bar", "确定撤回吗？",
             "request item_edit - func=companyleaveapply&ticket=***&opinion=recall&replyBody=&category=0&itemid=88"},
        Step{"archiveAsProposer", Json{{"proposerID", 1001}, {"applystatus", 3}}, 0, "bar", "确定归档吗？",
             "request item_edit - func=companyleaveapply&ticket=***&opinion=archive&category=0&itemid=88"},
        Step{"archiveAsCopyTo", Json{{"personType", "2"}, {"applystatus", 4}}, 1, "bar", "确定归档吗？",
             "request item_edit - func=companyleaveapply&ticket=***&opinion=archive&category=1&itemid=88"},
        Step{"deleteRejected", Json{{"proposerID", 1001}, {"applystatus", 4}}, 0, "删除", "确定删除吗？",
             "request item_delete - func=companyleaveapply&ticket=***&itemid=88"},
        Step{"deleteDraft", Json{{"proposerID", 1001}, {"applystatus", 0}}, 0, "删除", "确定删除吗？",
             "request item_delete - func=companyleaveapply&ticket=***&itemid=88"}),
    [](const auto& info) { return std::string(info.param.name); });

// Agreeing sends the full approver and copy-to lists even when nothing was added, each id followed
// by a comma. The category is 0 although the request was opened from tab 1.
TEST(AndroidApproval, AgreeSendsTheOpinionTheWholeChainAndTheCopyToList) {
    Session s = openAndroid(leaveRecord(), 1);
    s.tap("同意");
    ASSERT_TRUE(s.shows("确定同意吗？"));
    s.type("可以");
    s.done();
    EXPECT_EQ(s.requestLines(), (std::vector<std::string>{kHead + "opinion=yes&replyBody=可以&category=0&itemid=88"
                                                                  "&approverID=3003,4004,&CC=5005,"}));
    EXPECT_EQ(s.closes(), (std::vector<std::string>{"close 10026"}));
}

TEST(AndroidApproval, DisagreeSendsNoAdditionsAndAnEmptyOpinionIsSent) {
    Session s = openAndroid(leaveRecord(), 1);
    // Adds an approver first, to show that disagreeing leaves out approverID and CC altogether
    // instead of sending the changed chain. The empty opinion still goes out, whereas an empty
    // comment is refused.
    s.tap("王五 赵六 ");
    s.members(Json::array({member("6006", "孙八")}));
    s.tap("不同意");
    ASSERT_TRUE(s.shows("确定不同意吗？"));
    s.done();
    EXPECT_EQ(s.requestLines(), (std::vector<std::string>{kHead + "opinion=no&replyBody=&category=0&itemid=88"}));
}

TEST(AndroidApproval, AddedApproversAndCopyToPeopleGoWithTheAgreement) {
    // The doubled commas are deliberate: empty ids must not reach the request. "3003,,4004," plus
    // 6006 becomes "3003,4004,6006,", and "5005,," plus two people becomes "5005,7007,8008,".
    Session s = openAndroid(leaveRecord({{"approverID", "3003,,4004,"}, {"CC", "5005,,"}}), 1);
    s.tap("王五 赵六 ");
    s.members(Json::array({member("6006", "孙八")}));
    // The loaded names end in a blank and an added name brings its own in front, hence two blanks
    // before 孙八.
    EXPECT_TRUE(s.shows("王五 赵六  孙八"));
    s.tap("钱七 ");
    s.members(Json::array({member("7007", "周九"), member("8008", "吴十")}));
    EXPECT_TRUE(s.shows("钱七  周九 吴十"));
    s.tap("同意");
    s.done();
    EXPECT_EQ(s.requestLines(), (std::vector<std::string>{kHead + "opinion=yes&replyBody=&category=0&itemid=88"
                                                                  "&approverID=3003,4004,6006,&CC=5005,7007,8008,"}));
}

// Additions live on the screen until the agreement is sent, so a reload loses them: 6006 and 7007
// are missing from the final request. 8008, picked after the reload, is in it, which shows that
// adding works on the freshly loaded lists.
TEST(AndroidApproval, AReloadDropsTheAdditionsAndTheNextAdditionStillCounts) {
    Session s = openAndroid(leaveRecord(), 1);
    s.tap("王五 赵六 ");
    s.members(Json::array({member("6006", "孙八")}));
    s.tap("钱七 ");
    s.members(Json::array({member("7007", "周九")}));
    s.type("早日康复");
    s.tap("发表");   // its completion command reloads the record
    EXPECT_TRUE(s.shows("王五 赵六 "));
    EXPECT_TRUE(s.shows("钱七 "));
    s.tap("王五 赵六 ");
    s.members(Json::array({member("8008", "吴十")}));
    s.tap("同意");
    s.done();
    // The last line is taken because the posted comment was a request too.
    EXPECT_EQ(s.requestLines().back(), kHead + "opinion=yes&replyBody=&category=0&itemid=88&approverID=3003,4004,8008,&CC=5005,");
}

struct Refusal {
    const char* name;
    // Decides which of the two values is tapped, and so which list the pick is meant for.
    bool approver;   // the approver value, else the copy-to value
    Json picked;
    const char* toast;
};

class AndroidAdditionRefusals : public ::testing::TestWithParam<Refusal> {};

// A refusal is checked by its single toast and by the agreement sent afterwards, which must carry
// the lists as they were loaded.
TEST_P(AndroidAdditionRefusals, ARefusedPickAddsNothing) {
    const Refusal& c = GetParam();
    Session s = openAndroid(leaveRecord(), 1);
    s.tap(c.approver ? "王五 赵六 " : "钱七 ");
    s.members(c.picked);
    EXPECT_EQ(s.toasts(), (std::vector<std::string>{std::string("toast \"") + c.toast + "\""}));
    s.tap("同意");
    s.done();
    EXPECT_EQ(s.requestLines(), (std::vector<std::string>{kHead + "opinion=yes&replyBody=&category=0&itemid=88"
                                                                  "&approverID=3003,4004,&CC=5005,"}));
}

// The ids stand for the signed-in user (1001), the proposer (2002), the approvers (3003 and 4004)
// and the copy-to person (5005). Nobody may be in both lists. A pick is taken whole or not at all:
// in the copy-to cases that start with 7007, that valid person is dropped along with the refused
// one.
INSTANTIATE_TEST_SUITE_P(
    Cases, AndroidAdditionRefusals,
    ::testing::Values(
        Refusal{"approverSelf", true, Json::array({member("1001", "张三")}), "审批人不能为本人！"},
        Refusal{"approverProposer", true, Json::array({member("2002", "李四")}), "不可将发起人设为审批人！"},
        Refusal{"approverTwice", true, Json::array({member("4004", "赵六")}), "该审批人已存在！"},
        Refusal{"approverIsCopyTo", true, Json::array({member("5005", "钱七")}), "该用户已是抄送人！"},
        Refusal{"copyToTwice", false, Json::array({member("7007", "周九"), member("5005", "钱七")}), "抄送人已存在！"},
        Refusal{"copyToSelf", false, Json::array({member("7007", "周九"), member("1001", "张三")}), "抄送人不能为本人！"},
        Refusal{"copyToApprover", false, Json::array({member("3003", "王五")}), "审批人已存在，不能添加为抄送人！"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AndroidApproval, AdditionsAreOffOutsideTheApproversTurnAndACancelledPickChangesNothing) {
    {
        // A copy-to person sees the same value, but tapping it opens no picker.
        Session s = openAndroid(leaveRecord({{"personType", "2"}}), 1);
        s.tap("王五 赵六 ");
        EXPECT_FALSE(s.host().androidPicker().has_value());
    }
    Session a = openAndroid(leaveRecord(), 1);
    a.tap("王五 赵六 ");
    a.membersNone();
    EXPECT_TRUE(a.shows("王五 赵六 "));
    EXPECT_TRUE(a.toasts().empty());
}

// An addition's picker opened before a reload answers after it: the approver's turn is the
// record's as it now stands, so that a pick for a request decided meanwhile adds nothing; where
// the reload kept the turn, the pick is added.
TEST(AndroidApproval, APickThatArrivesAfterAReloadTookTheTurnAwayAddsNothing) {
    // `reloaded` is laid over the standard record and becomes what the reload finds while the
    // picker is still open. Status 2 keeps the approver's turn, status 3 or role "2" ends it.
    struct Case {
        const char* name;
        Json reloaded;
        const char* approvers;
    } cases[] = {
        {"decided", {{"applystatus", 3}}, "王五 赵六 "},
        {"now a copy-to person", {{"personType", "2"}}, "王五 赵六 "},
        {"still the approver's turn", {{"applystatus", 2}}, "王五 赵六  孙八"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        Session s = openAndroid(leaveRecord(), 1);
        // The picker has to be opened before the record changes, since the tap would open none
        // afterwards.
        s.tap("王五 赵六 ");
        s.record("companyleaveapply", 88, leaveRecord(c.reloaded));
        s.command(vm::android::command::kMessageDone);
        s.members(Json::array({member("6006", "孙八")}));
        EXPECT_TRUE(s.shows(c.approvers));
        // A pick that comes too late is dropped without a message, unlike the refusals above.
        EXPECT_TRUE(s.toasts().empty());
    }
}

// Two messages, the first with two replies and the second with no commentlist at all. One
// messageid is a number and the other a string, and both forms must work.
const Json kMessages = Json::array({
    {{"messageid", 501}, {"messageUserID", 3003}, {"messageUserName", "王五"}, {"messagetime", kSunday},
     {"messageBody", "几天？"},
     {"commentlist", Json::array({{{"commentid", 1}, {"commentUserID", 2002}, {"commentUserName", "李四"},
                                   {"commentTime", kBegin}, {"commentbody", "两天"}},
                                  {{"commentid", 2}, {"commentUserID", 3003}, {"commentUserName", "王五"},
                                   {"commentTime", kEnd}, {"commentbody", "好"}}})}},
    {{"messageid", "502"}, {"messageUserID", 4004}, {"messageUserName", "赵六"}, {"messagetime", kEnd},
     {"messageBody", "注意身体"}},
});

TEST(AndroidComments, MessagesAndTheirRepliesInOrderWithTheCount) {
    Session s = openAndroid(leaveRecord({{"messagelist", kMessages}}), 1);
    // The count covers messages alone: two, although there are two replies as well.
    EXPECT_TRUE(s.shows(" 评论(2)"));
    std::vector<std::string> texts;
    for (auto* t : s.findAll<vm::android::TextView>()) texts.push_back(t->getText());
    // Gives the position of the first text view with exactly this text, so the comparisons below
    // check the order from top to bottom. A reply names the author of the message it belongs to,
    // even where 王五 answers himself.
    auto at = [&](const std::string& text) { return std::find(texts.begin(), texts.end(), text) - texts.begin(); };
    EXPECT_LT(at("几天？"), at("回复 王五：两天"));
    EXPECT_LT(at("回复 王五：两天"), at("回复 王五：好"));
    EXPECT_LT(at("回复 王五：好"), at("注意身体"));
    EXPECT_TRUE(s.shows("03-08 09:05"));
    EXPECT_TRUE(s.shows("李四 "));
}

TEST(AndroidComments, AMessageIsPostedWithTheRequestIdAndTheScreenReloadsOn10006) {
    Session s = openAndroid(leaveRecord(), 1);
    // The post button takes the place of the comment count once something is typed, and it stays
    // when the field is emptied again. That is how an empty comment can be sent and refused with a
    // toast.
    EXPECT_FALSE(s.shows("发表"));
    s.type("早");
    s.type("");   // emptied again: "发表" stays
    EXPECT_TRUE(s.shows("发表"));
    EXPECT_FALSE(s.shows(" 评论(0)"));
    s.tap("发表");
    EXPECT_EQ(s.toasts(), (std::vector<std::string>{"toast \"评论内容不能为空！\""}));
    s.type("早日康复");
    s.tap("发表");
    EXPECT_EQ(s.requestLines(),
              (std::vector<std::string>{kHead + "opinion=reply&replyBody=早日康复&category=0&itemid=88"}));
    EXPECT_EQ(s.lastRequest().companyId, "1");
    // Two loads: the opening and the one after posting. Posting does not close the screen, and the
    // reload brings the comment bar back to its resting state, with the count instead of the
    // button.
    EXPECT_TRUE(s.closes().empty());
    // The completion command 10006 reloaded the record: the progress dialog is gone again.
    EXPECT_EQ(s.detailLoads().size(), 2u);
    EXPECT_FALSE(s.shows("提交评论中..."));
    EXPECT_TRUE(s.shows(" 评论(0)"));
    EXPECT_FALSE(s.shows("发表"));
}

TEST(AndroidComments, AReplyFromACommentRowGoesToItsMessage) {
    Session s = openAndroid(leaveRecord({{"messagelist", kMessages}}), 1);
    // A tap on a reply row opens the same dialog as a tap on a message.
    s.tap("回复 王五：好");
    ASSERT_TRUE(s.shows("请输入评论内容"));
    auto* dialog = s.first<vm::android::AlertDialog>();
    auto* field = dynamic_cast<vm::android::EditText*>(dialog->contentView().get());
    EXPECT_EQ(field->getHint(), "回复王五：");
    // Confirming an empty reply gives a toast and no request, as the single request line at the
    // end shows.
    s.done();
    EXPECT_EQ(s.toasts(), (std::vector<std::string>{"toast \"评论内容不能为空\""}));
    s.tap("注意身体");
    s.type("谢谢");
    s.done();
    // The itemid is the tapped message's id, 502, not the request's 88, and the opinion is
    // "comment", where a new message uses "reply".
    EXPECT_EQ(s.requestLines(), (std::vector<std::string>{kHead + "opinion=comment&replyBody=谢谢&category=0&itemid=502"}));
}

TEST(AndroidTrail, EntriesByPositionStampsAndPending) {
    // Replies are matched to approvers by position. The middle one has a status that is neither
    // "1" nor "0", so 赵六 stays pending and the body "?" is not shown, while 孙八 in third place
    // still gets his own answer.
    Json replies = Json::array({{{"replystatus", "1"}, {"replyBody", "准假"}, {"replytime", kSunday}, {"userName", "王五"}},
                                {{"replystatus", "x"}, {"replyBody", "?"}, {"replytime", kSunday}, {"userName", "赵六"}},
                                {{"replystatus", "0"}, {"replyBody", "不行"}, {"replytime", kEnd}, {"userName", "孙八"}}});
    Session s = openAndroid(leaveRecord({{"approverID", "3003,4004,6006,"}, {"approverName", "王五,赵六,孙八,"},
                                         {"replylist", replies}, {"applystatus", 2}}),
                            0);
    EXPECT_TRUE(s.shows("王五 "));
    EXPECT_TRUE(s.shows("2015年03月08日 09:05"));
    EXPECT_TRUE(s.shows("孙八 "));
    EXPECT_TRUE(s.shows("不行"));
    EXPECT_FALSE(s.shows("?"));   // an unknown status is no answer
    EXPECT_TRUE(s.shows("待审批"));
    std::vector<std::string> stamps;
    // Image views without a drawable are skipped. One stamp of each kind is expected, so the
    // pending entry must have none.
    for (auto* img : s.findAll<vm::android::ImageView>())
        if (img->getDrawable()) stamps.push_back(img->getDrawable()->name());
    EXPECT_EQ(std::count(stamps.begin(), stamps.end(), "agree.png"), 1);
    EXPECT_EQ(std::count(stamps.begin(), stamps.end(), "disagree.png"), 1);
}

TEST(AndroidDetail, AMalformedRecordDoesNotBreakTheScreen) {
    // Nearly every field has the wrong type: an array as status, a number as names, text as a time
    // and as a list. The screen must still open. With no proposer name the title is the bare
    // suffix.
    Json bad = {{"itemid", "x"},         {"applystatus", Json::array()}, {"approverName", 5},
                {"replylist", "oops"},   {"messagelist", Json::object()}, {"begintime", "soon"},
                {"CC", nullptr},         {"type", nullptr}};
    {
        Session s = openAndroid(bad, 1);
        EXPECT_EQ(title(s), "的请假申请");
    }
    // Status and proposer as strings must still be recognised as an own draft, so the form
    // appears. The null approvers and the message list without a single object must not stop it.
    Session d = openAndroid({{"applystatus", "0"}, {"proposerID", "1001"}, {"approverName", nullptr},
                             {"approverID", nullptr}, {"messagelist", Json::array({1, nullptr, "x"})}},
                            0);
    EXPECT_TRUE(d.shows("提交申请"));
    EXPECT_TRUE(d.shows("审批人"));
}

}  // namespace
