// The Android project application detail: who sees what, the read-only page and its trail, the
// steps, the approval dialogs and the approver's additions, and the comment area.
#include "ProjectApplyDetailSupport.h"
#include "host/android/Activity.h"
#include "host/android/AlertDialog.h"
#include "host/android/ColumnView.h"
#include "host/android/Commands.h"
#include "host/android/Layouts.h"

using namespace projectapplydetail;
using vm::sim::Os;

namespace {

// The right-hand text of the title bar, empty when it is gone.
std::string titleBarStep(Session& s) {
    auto right = s.host().topActivity()->columnView()->getTitleBar()->right();
    // A hidden button still holds its text, so visibility is asked first; otherwise a withdrawn
    // step would read as if it were on offer.
    return right->isShown() ? right->getText() : "";
}

std::vector<std::string> shownTexts(Session& s) { return s.shownTextsOf<vm::android::TextView>(); }

// The ticket appears masked, so the expected lines do not depend on its value. The trailing "&"
// lets a test append just the fields of its own step.
const std::string kHead = "request item_edit - func=companyeventapply&ticket=***&";

// Record is told by the comment heading and Draft by the "项目名称：" caption; None expects neither, as
// for the unknown status 9.
enum class Page { Record, Draft, None };

// The changes are laid over the record of projectRecord(), so a case states just what differs.
// Cases without pcatid run on the received tab, which the archive request further down posts as 1.
struct Sight {
    const char* name;
    Json changes;
    Page page;
    const char* step;   // the title bar's button, "" for none
    bool decide;        // "同意" and "不同意" with the additions
    bool reapply;       // "重新申请" and "删除"
};

class AndroidWhoSeesWhat : public ::testing::TestWithParam<Sight> {};

TEST_P(AndroidWhoSeesWhat, TabStatusRoleAndProposerGiveThePageAndTheControls) {
    const Sight& c = GetParam();
    Session s = openAndroid(projectRecord(c.changes));
    EXPECT_EQ(s.screenTitle(), "项目申请");
    EXPECT_FALSE(s.shows("正在加载数据..."));
    EXPECT_EQ(s.shows(" 评论(0)"), c.page == Page::Record);
    EXPECT_EQ(s.shows("项目名称："), c.page == Page::Draft);
    EXPECT_EQ(titleBarStep(s), c.step);
    EXPECT_EQ(s.shows("同意"), c.decide);
    EXPECT_EQ(s.shows("不同意"), c.decide);
    EXPECT_EQ(s.shows("审批人      "), c.decide);   // the caption loses its colon
    EXPECT_EQ(s.shows("重新申请"), c.reapply);
    // "删除" belongs both to the action row of a refused application and to the draft page, so
    // either one accounts for it.
    EXPECT_EQ(s.shows("删除"), c.reapply || c.page == Page::Draft);
}

// 1001 is the id the refusal cases below treat as the user himself. The argument is taken by
// value, so the change stays in the returned copy.
Json own(Json changes) {
    changes["proposer"] = 1001;
    return changes;
}

// Statuses and roles come as numbers and as strings, and both must be read alike. Tab, proposer
// and role decide together: status 4 on the sent tab gives the proposer "重新申请", but with
// personalType "2" the same record gives "归档" instead, and on tab 2 even a passed one offers
// nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, AndroidWhoSeesWhat,
    ::testing::Values(
        Sight{"ownDraft", own({{"pcatid", 0}, {"eventStatus", "0"}}), Page::Draft, "", false, false},
        Sight{"ownRecalled", own({{"pcatid", 0}, {"eventStatus", 5}}), Page::Draft, "", false, false},
        Sight{"othersDraftOnTheSentTab", {{"pcatid", 0}, {"eventStatus", 0}}, Page::Record, "", false, false},
        Sight{"ownWaiting", own({{"pcatid", 0}, {"eventStatus", 1}}), Page::Record, "撤回", false, false},
        Sight{"ownInApproval", own({{"pcatid", 0}, {"eventStatus", 2}}), Page::Record, "", false, false},
        Sight{"ownPassed", own({{"pcatid", 0}, {"eventStatus", 3}}), Page::Record, "归档", false, false},
        Sight{"ownRefused", own({{"pcatid", 0}, {"eventStatus", 4}}), Page::Record, "", false, true},
        Sight{"ownRefusedAsCopyTo", own({{"pcatid", 0}, {"eventStatus", 4}, {"personalType", "2"}}), Page::Record,
              "归档", false, false},
        Sight{"othersRefusedOnTheSentTab", {{"pcatid", 0}, {"eventStatus", 4}}, Page::Record, "", false, false},
        Sight{"approverWaiting", {{"eventStatus", 1}}, Page::Record, "", true, false},
        Sight{"approverInApproval", {{"eventStatus", 2}, {"personalType", 1}}, Page::Record, "", true, false},
        Sight{"otherRoleDoesNotDecide", {{"eventStatus", 1}, {"personalType", "0"}}, Page::Record, "", false, false},
        Sight{"copyToWaiting", {{"eventStatus", 1}, {"personalType", "2"}}, Page::Record, "归档", false, false},
        Sight{"approverPassed", {{"eventStatus", 3}}, Page::Record, "归档", false, false},
        Sight{"copyToRefused", {{"eventStatus", 4}, {"personalType", "2"}}, Page::Record, "归档", false, false},
        Sight{"approverRefused", {{"eventStatus", 4}}, Page::Record, "", false, false},
        Sight{"receivedRecalled", {{"eventStatus", 5}}, Page::Record, "", false, false},
        Sight{"archived", {{"pcatid", 2}, {"eventStatus", 3}, {"personalType", "2"}}, Page::Record, "", false, false},
        Sight{"unknownStatus", {{"eventStatus", 9}}, Page::None, "", false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The expected texts must follow one another without a gap, so an extra view between them fails
// the test as well. Each name in a stored list ends with a comma, which is shown here as a blank:
// "李四,赵六," becomes "李四 赵六 ".
TEST(AndroidDetail, TheReadOnlyPageInItsOrderAndFormats) {
    Session s = openAndroid(projectRecord({{"eventStatus", 3}, {"eventEnd", kSunday}}));
    std::vector<std::string> expected = {"仓库搬迁", "已通过", "李四", "03月04日 14:30", "开始时间    ",
                                         "2015-03-20 09:00 星期五", "结束时间    ", "2015-03-08 09:05 星期日",
                                         "项目地址：", "杭州市西湖区文三路398号", "项目预算：", "￥500", "负责人员：",
                                         "李四 赵六 ", "项目描述：", "搬到新仓库", "审批人：    ", "王五 张三 ",
                                         "抄送人：    ", "周杰 "};
    auto texts = shownTexts(s);
    auto first = std::find(texts.begin(), texts.end(), "仓库搬迁");
    // Guards the range built next: if the title is missing, first equals end, the distance 0 is
    // less than the 20 texts expected, and the test stops before it reads past the list.
    ASSERT_GE(texts.end() - first, static_cast<long>(expected.size()));
    EXPECT_EQ(std::vector<std::string>(first, first + static_cast<long>(expected.size())), expected);
    EXPECT_EQ(s.findAs<vm::android::TextView>("已通过")->getTextColor()->hex(), "#666666");
}

// A null moment counts as 0 seconds, and in China Standard Time, eight hours ahead of UTC, that is
// 08:00 on 1 January 1970, a Thursday. Null name lists keep their captions and leave the value
// empty.
TEST(AndroidDetail, NullListsShowNothingAndANullMomentReadsAsNought) {
    Session s = openAndroid(projectRecord({{"approverName", nullptr}, {"CCName", nullptr}, {"mainUserName", nullptr},
                                           {"eventStart", nullptr}, {"pcatid", 2}}));
    auto texts = shownTexts(s);
    auto after = [&](const std::string& caption) {
        auto at = std::find(texts.begin(), texts.end(), caption);
        // "?" stands for a caption that is missing or has nothing after it, which keeps this apart
        // from a caption with an empty value.
        return at == texts.end() || at + 1 == texts.end() ? std::string("?") : *(at + 1);
    };
    EXPECT_EQ(after("开始时间    "), "1970-01-01 08:00 星期四");
    for (const char* caption : {"负责人员：", "审批人：    ", "抄送人：    "}) EXPECT_EQ(after(caption), "") << caption;
    EXPECT_FALSE(s.shows("待审批"));   // no chain, no trail
}

struct Step {
    const char* name;
    Json record;
    const char* control;   // a button of the action row; null: the title bar's
    const char* question;
    const char* request;
};

class AndroidSteps : public ::testing::TestWithParam<Step> {};

// The step is started twice: the first round is cancelled and must send nothing, the second is
// confirmed. The answer is a refusal and the detail still closes, so closing does not hang on
// success.
TEST_P(AndroidSteps, AskThenSendTheirFieldsAndCloseAtOnce) {
    const Step& c = GetParam();
    Session s = openAndroid(c.record);
    auto press = [&] { c.control ? s.tap(c.control) : s.tapBar(true); };
    press();
    ASSERT_TRUE(s.shows(c.question));
    s.cancel();
    EXPECT_TRUE(s.requestLines().empty());
    press();
    s.reply(R"({"status":0,"message":"已被他人处理"})");
    s.done();
    EXPECT_EQ(s.requestLines(), (std::vector<std::string>{c.request}));
    EXPECT_EQ(s.lastRequest().companyId, "1");
    EXPECT_EQ(s.closes(), (std::vector<std::string>{"close 10038"}));
    EXPECT_EQ(s.toasts(), (std::vector<std::string>{"toast \"已被他人处理\""}));   // the host tells the refusal
}

// The fields differ by step: a recall sends an empty replyBody, an archive sends the tab the
// record came from (pcatid 0 or 1), and a deletion goes to another request with the item id as its
// one field of substance.
INSTANTIATE_TEST_SUITE_P(
    Cases, AndroidSteps,
    ::testing::Values(
        Step{"recall", ownRecord({{"eventStatus", 1}}), nullptr, "确定撤回吗？",
             "request item_edit - func=companyeventapply&ticket=***&opinion=recall&replyBody=&itemid=8501"},
        Step{"archiveSent", ownRecord({{"eventStatus", 3}}), nullptr, "确定归档吗？",
             "request item_edit - func=companyeventapply&ticket=***&opinion=archive&pcatid=0&itemid=8501"},
        Step{"archiveReceived", projectRecord({{"eventStatus", 1}, {"personalType", "2"}}), nullptr, "确定归档吗？",
             "request item_edit - func=companyeventapply&ticket=***&opinion=archive&pcatid=1&itemid=8501"},
        Step{"deleteRefused", ownRecord({{"eventStatus", 4}}), "删除", "确定删除吗？",
             "request item_delete - func=companyeventapply&ticket=***&itemid=8501"}),
    [](const auto& info) { return std::string(info.param.name); });

// An agreement sends both lists with the additions appended; a refusal sends neither, although the
// same members were picked. Empty entries vanish on the way: "1006,," plus 1007 gives
// "1006,1007,", and an empty list plus 1007 gives "1007,".
TEST(AndroidApproval, TheDialogsSendTheOpinionAndTheAgreementTheListsWithTheAdditions) {
    struct Case {
        const char* button;
        const char* title;
        const char* cc;
        const char* request;
    } cases[] = {
        {"同意", "确定同意吗？", "1006,,", "opinion=yes&itemid=8501&replyBody=&approverID=1003,1001,1005,&CC=1006,1007,"},
        {"同意", "确定同意吗？", "", "opinion=yes&itemid=8501&replyBody=&approverID=1003,1001,1005,&CC=1007,"},
        {"不同意", "确定不同意吗？", "1006,", "opinion=no&itemid=8501&replyBody="},
    };
    for (auto& c : cases) {
        Session s = openAndroid(projectRecord({{"CC", c.cc}}));
        s.tapValue("审批人");
        s.members(Json::array({member("1005", "钱七")}));
        s.tapValue("抄送人");
        s.members(Json::array({member("1007", "吴雨婷")}));
        EXPECT_TRUE(s.shows("王五 张三  钱七"));
        // The names come from the record's CCName, which the cases leave alone, so 周杰 is shown
        // even where the stored CC is empty. The stored text already ends in a blank, hence two
        // blanks before the added name.
        EXPECT_TRUE(s.shows("周杰  吴雨婷"));
        s.tap(c.button);
        ASSERT_TRUE(s.shows(c.title));
        auto* dialog = s.first<vm::android::AlertDialog>();
        EXPECT_EQ(dynamic_cast<vm::android::EditText*>(dialog->contentView().get())->getHint(), "输入批复意见");
        // The member pickers have closed by now and left their own close events; without clearing
        // them the check for the single "close 10038" would fail.
        s.clearEvents();
        s.done();   // an empty opinion is sent as it is
        EXPECT_EQ(s.requestLines(), (std::vector<std::string>{kHead + c.request})) << c.cc;
        EXPECT_EQ(s.closes(), (std::vector<std::string>{"close 10038"}));
    }
}

struct Refusal {
    const char* name;
    bool approver;
    Json picked;
    const char* toast;
};

class AndroidAdditionRefusals : public ::testing::TestWithParam<Refusal> {};

// That nothing was added is proved by the next agreement: it must post the record's own lists,
// 1003,1001 and 1006, unchanged.
TEST_P(AndroidAdditionRefusals, ARefusedPickAddsNothing) {
    const Refusal& c = GetParam();
    Session s = openAndroid(projectRecord());
    s.tapValue(c.approver ? "审批人" : "抄送人");
    s.members(c.picked);
    EXPECT_EQ(s.toasts(), (std::vector<std::string>{std::string("toast \"") + c.toast + "\""}));
    s.tap("同意");
    s.type("好");
    s.done();
    EXPECT_EQ(s.requestLines(),
              (std::vector<std::string>{kHead + "opinion=yes&itemid=8501&replyBody=好&approverID=1003,1001,&CC=1006,"}));
}

// A single bad member discards the whole pick: 1007 and 1008 are not added because the approver
// 1003 is among them. The last case fixes the order of the checks: 1006 is already on the list and
// comes first, but the toast is about 1001, so the pick is searched for the user himself before it
// is compared with the list.
INSTANTIATE_TEST_SUITE_P(
    Cases, AndroidAdditionRefusals,
    ::testing::Values(
        Refusal{"approverSelf", true, Json::array({member("1001", "张三")}), "审批人不能为本人！"},
        Refusal{"approverProposer", true, Json::array({member("1002", "李四")}), "不可将发起人设为审批人！"},
        Refusal{"approverInTheChain", true, Json::array({member("1003", "王五")}), "该审批人已存在！"},
        Refusal{"approverACopyToPerson", true, Json::array({member("1006", "周杰")}), "该用户已是抄送人！"},
        Refusal{"copyToSelf", false, Json::array({member("1007", "吴雨婷"), member("1001", "张三")}), "抄送人不能为本人！"},
        Refusal{"copyToThreeWithAnApprover", false,
                Json::array({member("1007", "吴雨婷"), member("1003", "王五"), member("1008", "周九")}),
                "审批人已存在，不能添加为抄送人！"},
        Refusal{"copyToAlreadyThere", false, Json::array({member("1006", "周杰")}), "抄送人已存在！"},
        Refusal{"copyToMembersBeforeTheList", false, Json::array({member("1006", "周杰"), member("1001", "张三")}),
                "抄送人不能为本人！"}),
    [](const auto& info) { return std::string(info.param.name); });

// Replies are matched with approvers by position. The first, status "0", is drawn as a refusal
// under the reply's own userName; the second has status "7" and leaves 赵六 pending; the third has
// no approver in a chain of two and is dropped.
TEST(AndroidTrail, DecisionsByPositionWithTheirAuthorsStampsAndPendingApprovers) {
    Json replies = Json::array({{{"replystatus", "0"}, {"replyBody", "人手不足"}, {"replytime", kSunday}, {"userName", "王五甲"}},
                                {{"replystatus", "7"}, {"replyBody", "不会显示"}, {"replytime", kEnd}, {"userName", "赵六"}},
                                {{"replystatus", "1"}, {"replyBody", "多余"}, {"replytime", kEnd}, {"userName", "外人"}}});
    Session s = openAndroid(projectRecord({{"approverID", "1003,1004,"}, {"approverName", "王五,赵六,"}, {"replylist", replies}}));
    auto texts = shownTexts(s);
    // A text that is not found gives the size of the list, so a missing left-hand text makes the
    // comparison fail. Whole texts are compared, which keeps the trail's "赵六" apart from "李四 赵六 ".
    auto at = [&](const std::string& t) { return std::find(texts.begin(), texts.end(), t) - texts.begin(); };
    EXPECT_LT(at("王五甲 "), at("2015年03月08日 09:05"));
    EXPECT_LT(at("2015年03月08日 09:05"), at("人手不足"));
    EXPECT_LT(at("人手不足"), at("赵六"));
    EXPECT_LT(at("赵六"), at("待审批"));
    EXPECT_FALSE(s.shows("不会显示"));
    EXPECT_FALSE(s.shows("多余"));
    int disagree = 0, agree = 0;
    for (auto* img : s.findAll<vm::android::ImageView>()) {
        if (!img->isShown() || !img->getDrawable()) continue;
        disagree += img->getDrawable()->name() == "disagree.png";
        agree += img->getDrawable()->name() == "agree.png";
    }
    EXPECT_EQ(disagree, 1);
    EXPECT_EQ(agree, 0);
}

// The first message has two replies, the second an empty list. The ids come as the number 91 and
// the string "92", so both forms have to be accepted.
const Json kMessages = Json::array({
    {{"messageid", 91}, {"messageUserID", 1003}, {"messageUserName", "王五"}, {"messagetime", kSunday},
     {"messageBody", "几时搬？"},
     {"commentlist", Json::array({{{"commentid", 1}, {"commentUserID", 1002}, {"commentUserName", "李四"},
                                   {"commentTime", kStart}, {"commentbody", "下周"}},
                                  {{"commentid", 2}, {"commentUserID", 1004}, {"commentUserName", "赵六"},
                                   {"commentTime", kStart}, {"commentbody", "我来帮忙"}}})}},
    {{"messageid", "92"}, {"messageUserID", 1006}, {"messageUserName", "周杰"}, {"messagetime", kEnd},
     {"messageBody", "注意安全"}, {"commentlist", Json::array()}},
});

// The heading counts messages and not replies: two messages with two replies between them give 2,
// not 4.
TEST(AndroidComments, MessagesAndTheirRepliesInOrderWithTheCount) {
    Session s = openAndroid(projectRecord({{"messagelist", kMessages}}));
    EXPECT_TRUE(s.shows(" 评论(2)"));
    auto texts = shownTexts(s);
    auto at = [&](const std::string& t) { return std::find(texts.begin(), texts.end(), t) - texts.begin(); };
    EXPECT_LT(at("几时搬？"), at("回复 王五：下周"));
    EXPECT_LT(at("回复 王五：下周"), at("回复 王五：我来帮忙"));
    EXPECT_LT(at("回复 王五：我来帮忙"), at("注意安全"));
    EXPECT_LT(at("周杰 "), at("06-30 18:00"));
    EXPECT_LT(at("注意安全"), at("同意"));   // the action row below the area
}

// A message is posted with opinion=reply and the application's id 8501, an answer with
// opinion=comment and the message's id 91. The refused empty text sends nothing, so two requests
// remain.
TEST(AndroidComments, AMessageAndAReplyPostNoExtraFieldAndTheDetailReloads) {
    Session s = openAndroid(projectRecord({{"messagelist", kMessages}}));
    s.type("好");
    s.type("");   // emptied again: "发表" stays
    s.tap("发表");
    EXPECT_EQ(s.toasts(), (std::vector<std::string>{"toast \"评论内容不能为空！\""}));
    s.type("下午搬");
    s.tap("发表");
    s.tap("回复 王五：我来帮忙");   // a reply to a reply answers the message
    auto* dialog = s.first<vm::android::AlertDialog>();
    // The hint names 赵六, who wrote the reply that was tapped, although the request goes to the
    // message of 王五.
    EXPECT_EQ(dynamic_cast<vm::android::EditText*>(dialog->contentView().get())->getHint(), "回复赵六：");
    s.type("谢谢");
    s.done();
    EXPECT_EQ(s.requestLines(), (std::vector<std::string>{kHead + "opinion=reply&replyBody=下午搬&itemid=8501",
                                                          kHead + "opinion=comment&replyBody=谢谢&itemid=91"}));
    EXPECT_TRUE(s.closes().empty());
    EXPECT_EQ(s.detailLoads().size(), 3u);   // a load after each
    EXPECT_FALSE(s.shows("提交评论中..."));
}

TEST(AndroidComments, TheProgressClosesAtEveryEndOfAPostUnderEitherFilterAndAFailedOneKeepsItsText) {
    for (bool added : {false, true}) {
        Session s = openAndroid(projectRecord());
        if (added) {   // the approver's additions have installed their filter
            s.tapValue("审批人");
            s.members(Json::array({member("1005", "钱七")}));
        }
        // The failure is queued after the record has loaded, so it is the post that fails.
        s.replyFail();
        s.type("下午搬");
        s.tap("发表");
        EXPECT_FALSE(s.shows("提交评论中...")) << added;
        // The opening is the first load and the second follows the failed post, so the text in the
        // input has to survive a reload.
        EXPECT_EQ(s.detailLoads().size(), 2u) << added;
        EXPECT_EQ(s.first<vm::android::EditText>()->getText(), "下午搬") << added;
        EXPECT_TRUE(s.shows("发表")) << added;
    }
}

}  // namespace
