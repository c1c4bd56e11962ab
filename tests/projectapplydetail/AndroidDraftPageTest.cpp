// The Android draft page of the project application detail, and the re-apply form it becomes
// for a refused application: filled from the record, its input, its checks and its requests.
#include "ProjectApplyDetailSupport.h"
#include "host/android/Activity.h"
#include "host/android/AlertDialog.h"
#include "host/android/Layouts.h"

using namespace projectapplydetail;
using vm::sim::Os;

namespace {

// A draft of 张三's whose lists hold empty entries.
Json draftRecord(const Json& changes = Json::object()) {
    // The changes are applied last and win over the draft's own values, so {"eventStatus", 5}
    // turns it into a recalled one. The empty entries in mainUser and CC must not reach a request:
    // "1002,,1004," is posted as "1002,1004,".
    Json r = ownRecord({{"eventStatus", 0}, {"mainUser", "1002,,1004,"}, {"CC", "1006,,"}});
    for (auto& [k, v] : changes.items()) r[k] = v;
    return r;
}

// Returns "?" when the caption is missing or last, so that a lost caption does not pass for an
// empty field.
std::string valueAfter(Session& s, const std::string& caption) {
    auto texts = s.shownTextsOf<vm::android::TextView>();
    auto at = std::find(texts.begin(), texts.end(), caption);
    return at == texts.end() || at + 1 == texts.end() ? std::string("?") : *(at + 1);
}

const std::string kAdd = "request item_add - func=companyeventapply&ticket=***&";

TEST(AndroidDraftPage, StartsFromTheRecordWithoutTheCommentArea) {
    Session s = openAndroid(draftRecord({{"eventEnd", nullptr}}));
    EXPECT_FALSE(s.shows(" 评论(0)"));
    EXPECT_EQ(valueAfter(s, "项目名称："), "仓库搬迁");
    EXPECT_EQ(valueAfter(s, "开始时间    "), "2015-03-20 09:00 星期五");
    EXPECT_EQ(valueAfter(s, "结束时间    "), "");   // a draft stored without an end
    EXPECT_EQ(valueAfter(s, "项目预算    "), "￥500");
    EXPECT_EQ(valueAfter(s, "负责人       "), "李四 赵六 ");
    EXPECT_EQ(valueAfter(s, "抄送人       "), "周杰 ");
    auto texts = s.shownTextsOf<vm::android::TextView>();
    auto at = [&](const std::string& t) { return std::find(texts.begin(), texts.end(), t) - texts.begin(); };
    EXPECT_LT(at("王五"), at("钱七"));
    EXPECT_LT(at("钱七"), at("继续添加"));
    EXPECT_TRUE(s.shows("搬到新仓库"));
    int marks = 0;
    for (auto* b : s.findAll<vm::android::Button>())
        marks += b->isShown() && b->background() && b->background()->name() == "delete.png";
    // One mark for each stored approver, 王五 and 钱七.
    EXPECT_EQ(marks, 2);
}

// The weekday belongs to the text made from the record: "2015-03-20 09:00 星期五" has it, the chosen
// "2015-03-23 10:30" does not. A caller looking for the field by its text must allow for both
// forms.
TEST(AndroidDraftPage, TheDateDialogStartsAtTheFieldsMomentAndAChoiceHasNoWeekday) {
    Session s = openAndroid(draftRecord());
    s.tap("2015-03-20 09:00 星期五");
    auto* dp = s.first<vm::android::DatePicker>();
    auto* tp = s.first<vm::android::TimePicker>();
    ASSERT_TRUE(dp && tp);
    EXPECT_EQ(dp->getDayOfMonth(), 20);
    EXPECT_EQ(tp->getCurrentHour(), 9);
    s.date("2015-03-23 10:30");
    s.done();
    EXPECT_EQ(valueAfter(s, "开始时间    "), "2015-03-23 10:30");
}

// Leaving the itemiser without a result must not clear the budget: the field still shows "￥500"
// and the submission posts the bare number 500.
TEST(AndroidDraftPage, TheBudgetOpensTheItemiserAndStaysTheRecords) {
    Session s = openAndroid(draftRecord());
    s.clearEvents();
    s.tap("￥500");
    EXPECT_EQ(s.opens(), (std::vector<std::string>{R"(open 10045 "" {"category":0,"contentId":0,"function":0,"functionExt":10045})"}));
    s.back();
    EXPECT_EQ(valueAfter(s, "项目预算    "), "￥500");
    s.tap("提交申请");
    s.done();
    EXPECT_EQ(s.lastRequest().field("budget"), "500");
}

// The checks stop at the first failure: with name, start and approver all missing, the toast is
// about the name. Persons are demanded of the reapply form but not of a draft, and a draft's name
// of two blanks passes as a name.
TEST(AndroidDraftPage, ChecksOfTheDraftAndOfTheReapplyFormInTheirOrder) {
    struct Case {
        const char* name;
        bool reapply;
        Json changes;
        const char* toast;   // null: the question comes
    } cases[] = {
        {"draftAllMissing", false, {{"eventName", ""}, {"eventStart", nullptr}, {"approverName", ""}}, "项目名称不能为空！"},
        {"draftNoEnd", false, {{"eventEnd", nullptr}}, "开始和结束时间不能为空！"},
        {"draftNoApprover", false, {{"approverName", ""}, {"approverID", ""}}, "审批人不能为空！"},
        {"draftWithoutPersons", false, {{"mainUserName", nullptr}, {"eventName", "  "}}, nullptr},
        {"reapplyNoStart", true, {{"eventStart", nullptr}}, "开始和结束时间不能为空！"},
        {"reapplyWithoutPersons", true, {{"mainUserName", nullptr}}, "负责人不能为空！"},
        {"reapplyNoApprover", true, {{"approverName", nullptr}}, "审批人不能为空！"},
    };
    for (auto& c : cases) {
        Json record = draftRecord(c.changes);
        // Status 4 makes the same record a refused application, whose form opens through "重新申请".
        // It is set after the changes, so it wins over a status given by a case.
        if (c.reapply) record["eventStatus"] = 4;
        Session s = openAndroid(record);
        if (c.reapply) s.tap("重新申请");
        s.tap("提交申请");
        if (c.toast) {
            EXPECT_EQ(s.toasts(), (std::vector<std::string>{std::string("toast \"") + c.toast + "\""})) << c.name;
        } else {
            EXPECT_TRUE(s.toasts().empty()) << c.name;
            EXPECT_TRUE(s.shows("确定提交吗？")) << c.name;
        }
        // Holds for the accepted case too, since that one stops at the unanswered question.
        EXPECT_TRUE(s.requests().empty()) << c.name;
    }
}

// The approvers are 1003 and 1005 at first; 1008 is added, 1005 is taken out by its delete button
// with tag 2, and 1009 goes to the end, which gives "1003,1008,1009,". The times are posted as
// seconds: 1426813200 is 2015-03-20 09:00 in China Standard Time.
TEST(AndroidDraftPage, TheSubmissionPostsTheFormWithTheItemIdLastAndClosesOnceItWentThrough) {
    Session s = openAndroid(draftRecord({{"eventStatus", 5}}));
    s.fill("项目名称：", "新仓库搬迁");
    s.tap("继续添加");
    s.members(Json::array({member("1008", "周九")}));
    auto deletes = s.findAll<vm::android::Button>();
    for (auto* b : deletes)
        if (b->getTag() == Json(2)) s.tapWidget(b);   // 钱七 out: the slot is not used again
    s.tap("继续添加");
    s.members(Json::array({member("1009", "吴十")}));
    s.tap("提交申请");
    ASSERT_TRUE(s.shows("确定提交吗？"));
    s.cancel();
    EXPECT_TRUE(s.requests().empty());
    s.tap("提交申请");
    s.done();
    EXPECT_EQ(s.requestLines(),
              (std::vector<std::string>{kAdd + "eventName=新仓库搬迁&eventStart=1426813200&eventEnd=1435658400"
                                               "&address=杭州市西湖区文三路398号&budget=500&mainUser=1002,1004,"
                                               "&approverID=1003,1008,1009,&CC=1006,&remarks=搬到新仓库&itemid=8501"}));
    // The two member pickers account for "close 105"; the detail's own close comes last.
    EXPECT_EQ(s.closes(), (std::vector<std::string>{"close 105", "close 105", "close 10038"}));
}

TEST(AndroidDraftPage, AMemberAlreadyInTheStoredChainIsRefused) {
    Session s = openAndroid(draftRecord());
    s.tap("继续添加");
    s.members(Json::array({member("1005", "钱七")}));
    EXPECT_EQ(s.toasts(), (std::vector<std::string>{"toast \"该审批人已存在！\""}));
    s.tap("提交申请");
    s.done();
    ASSERT_EQ(s.requestLines().size(), 1u);
    // Both "&" belong to the search, so the list must be exactly 1003,1005 with no second 1005
    // behind it.
    EXPECT_NE(s.requestLines().back().find("&approverID=1003,1005,&"), std::string::npos) << s.requestLines().back();
}

TEST(AndroidDraftPage, TheDeleteAsksAndPostsTheItemId) {
    Session s = openAndroid(draftRecord());
    s.tap("删除");
    ASSERT_TRUE(s.shows("确定删除吗？"));
    s.done();
    EXPECT_EQ(s.requestLines(), (std::vector<std::string>{"request item_delete - func=companyeventapply&ticket=***&itemid=8501"}));
    EXPECT_EQ(s.closes(), (std::vector<std::string>{"close 10038"}));
}

// Neither request carries an itemid, unlike the draft's submission, so the refused application
// itself is not addressed. Saving also differs from submitting: an unset start is left out of the
// request altogether, and status=0 is added at the end.
TEST(AndroidReapply, TheRefusedApplicationBecomesAFormThatFilesANewOne) {
    struct Case {
        const char* button;
        const char* question;
        const char* request;
    } cases[] = {
        {"提交申请", "确定提交吗？",
         "eventName=仓库搬迁&eventStart=1426813200&eventEnd=1435658400&address=杭州市西湖区文三路398号&budget=500"
         "&mainUser=1002,1004,&approverID=1003,1005,&CC=1006,&remarks=搬到新仓库"},
        {"保存草稿", "确定保存吗？",
         "eventName=仓库搬迁&eventEnd=1435658400&address=杭州市西湖区文三路398号&budget=500"
         "&mainUser=1002,1004,&approverID=1003,1005,&CC=1006,&remarks=搬到新仓库&status=0"},
    };
    for (auto& c : cases) {
        bool draft = std::string(c.button) == "保存草稿";
        // Saving is tried without a start time, which a submission would refuse; it shows that the
        // date check does not hold up a saved draft.
        Session s = openAndroid(draftRecord({{"eventStatus", 4}, {"eventStart", draft ? Json() : Json(kStart)}}));
        s.tap("重新申请");
        EXPECT_FALSE(s.shows(" 评论(0)"));
        EXPECT_FALSE(s.shows("删除"));
        EXPECT_EQ(valueAfter(s, "项目名称："), "仓库搬迁");
        s.tap(c.button);
        ASSERT_TRUE(s.shows(c.question));
        s.done();
        EXPECT_EQ(s.requestLines(), (std::vector<std::string>{kAdd + c.request})) << c.button;
        EXPECT_EQ(s.closes(), (std::vector<std::string>{"close 10038"}));
    }
}

}  // namespace
