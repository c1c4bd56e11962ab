// The iOS draft page of the project application detail: the proposer's own draft or recalled
// application filled from the record, its input, its checks and its submission.
#include "ProjectApplyDetailSupport.h"
#include "host/ios/Button.h"
#include "host/ios/TextInput.h"
#include "host/ios/VMViewController.h"

using namespace projectapplydetail;
using vm::sim::Os;

namespace {

// A draft of 张三's with a persons-in-charge list that holds an empty entry and copy-to names
// without their ids.
Json draftRecord(const Json& changes = Json::object()) {
    // The changes are merged last, so a test can replace even the values the draft itself sets. A
    // null in them stays in the record as a null field; the key isn't removed.
    Json r = ownRecord({{"eventStatus", 0}, {"mainUser", "1002,,1004,"}, {"CC", ""}, {"CCName", "周杰,"}});
    for (auto& [k, v] : changes.items()) r[k] = v;
    return r;
}

Session openDraft(const Json& record, double iosVersion = 8.0) {
    Session s = standardSession(Os::Ios);
    // Version and record are set before the open, so that the page is built with both.
    s.iosVersion(iosVersion);
    s.record(kFunction, kItem, record);
    s.open(kDetail, Json{{"contentId", kItem}, {"category", 0}, {"pcatid", 0}}, "项目申请");
    return s;
}

// The row is the caption's parent widget. Its shown texts come joined with "|", so an empty row
// gives the bare caption.
std::string rowOf(Session& s, const std::string& caption) { return vm::harness::shownTexts(*s.get(caption).parent()); }

std::vector<std::string> memberRows(Session& s) {
    std::vector<std::string> out;
    // Reads tags 3001 to 3019 and stops at the first one missing. After a removal the remaining
    // rows must be numbered from 3001 again, or the list would come out short or empty.
    for (int i = 1; i < 20; ++i) {
        vm::ui::Widget* row = s.findTag(3000 + i);
        if (!row) break;
        out.push_back(vm::harness::shownTexts(*row));
    }
    return out;
}

TEST(IosDraftPage, StartsFromTheRecord) {
    Session s = openDraft(draftRecord({{"eventStart", nullptr}}));
    EXPECT_NE(s.dump().find("TextView \"仓库搬迁\""), std::string::npos);
    EXPECT_NE(s.dump().find("TextView \"500\""), std::string::npos);   // no currency sign
    EXPECT_EQ(rowOf(s, "负责人员"), "负责人员|李四,赵六,");
    EXPECT_EQ(rowOf(s, "开始时间"), "开始时间");   // a draft stored without a start
    EXPECT_EQ(rowOf(s, "结束时间"), "结束时间|2015-06-30|18:00|星期二");
    EXPECT_EQ(memberRows(s), (std::vector<std::string>{"审 批 人  |王五", "审 批 人  |钱七"}));
    int marks = 0;
    // Each shown button with the delete image adds 1. The image is tested for null before its name
    // is read.
    for (auto* b : s.findAll<vm::ios::Button>()) marks += b->isShown() && b->image() && b->image()->name == "delete.png";
    EXPECT_EQ(marks, 2);
    EXPECT_TRUE(s.shows("继续添加"));
    EXPECT_EQ(rowOf(s, "抄 送 人"), "抄 送 人");   // names without ids show nothing
    EXPECT_EQ(rowOf(s, "项目描述："), "项目描述：|搬到新仓库");
    EXPECT_EQ(s.host().topIosController()->title(), "项目申请");
}

TEST(IosDraftPage, ChecksInTheirOrder) {
    // Each case has one expected alert. "nothing" lacks name, persons and approvers at once, so
    // the name must be checked first. "noPersons" keeps the ids in mainUser and is still stopped
    // for its empty names. Two blanks pass as a name and reach the question.
    struct Case {
        const char* name;
        Json changes;
        const char* alert;
    } cases[] = {
        {"nothing", {{"eventName", ""}, {"mainUserName", nullptr}, {"approverID", nullptr}}, "请填写项目名称！"},
        {"noPersons", {{"mainUserName", ""}}, "请添加负责人！"},
        {"noApprover", {{"approverID", ""}, {"approverName", ""}}, "请添加审批人！"},
        {"blankName", {{"eventName", "  "}}, "你确定提交吗？"},
    };
    for (auto& c : cases) {
        Session s = openDraft(draftRecord(c.changes));
        s.tap("提交申请");
        EXPECT_EQ(s.alerts(), (std::vector<std::string>{noticeAlert(c.alert)})) << c.name;
        // Holds for the blank name too, because its question is still unanswered.
        EXPECT_TRUE(s.requests().empty()) << c.name;
    }
}

TEST(IosDraftPage, EditsGoIntoTheSubmissionWithTheItemIdFirst) {
    Session s = openDraft(draftRecord(), 7.1);
    s.fill("项目名称：", "新仓库搬迁");
    s.tap("继续添加");
    // 1003 is in the record's "1003,1005,", so the pick is refused and its alert must be dismissed
    // before the next tap.
    s.members(Json::array({member("1003", "王五")}));   // already in the chain
    EXPECT_EQ(s.alerts(), (std::vector<std::string>{noticeAlert("该审批人已存在！")}));
    s.choose(0);
    s.tap("继续添加");
    s.members(Json::array({member("1008", "周九")}));
    s.tapTag(1);   // 王五 out
    EXPECT_EQ(memberRows(s), (std::vector<std::string>{"审 批 人  |钱七", "审 批 人  |周九"}));
    s.tapValue("开始时间", 0);
    EXPECT_TRUE(s.shows("选择日期"));
    EXPECT_TRUE(s.shows("提交申请"));   // the buttons stay while the older sheet is up
    // The sheet changes the day alone: the 00:00 given here is dropped and the record's 09:00
    // stays. 1426813200 plus three days of 86400 seconds is the 1427072400 sent below.
    s.date("2015-03-23 00:00");
    s.done();
    EXPECT_EQ(rowOf(s, "开始时间"), "开始时间|2015-03-23|09:00|星期一");
    s.tap("项目描述：");   // the row as well as its value opens the editor
    s.type("分两批搬");
    s.tapBar(true);
    s.tap("抄 送 人");
    s.members(Json::array({member("1007", "吴雨婷")}));
    // Drops the alert about the duplicate, so the lists below hold just what the submission
    // causes.
    s.clearEvents();
    s.tap("提交申请");
    EXPECT_EQ(s.alerts(), (std::vector<std::string>{noticeAlert("你确定提交吗？")}));
    s.choose(1);
    // The empty entry of "1002,,1004," is gone from mainUser, the approvers are 1005 and the added
    // 1008, and CC has the picked 1007 without the stored name that had no id.
    EXPECT_EQ(s.requestLines(),
              (std::vector<std::string>{"request item_add func=companyeventapply itemid=8501&eventName=新仓库搬迁"
                                        "&eventStart=1427072400&eventEnd=1435658400&address=杭州市西湖区文三路398号"
                                        "&budget=500&remarks=分两批搬&mainUser=1002,1004,&approverID=1005,1008,"
                                        "&CC=1007,"}));
    EXPECT_EQ(s.closes(), (std::vector<std::string>{"close 10038"}));
    EXPECT_EQ(s.notifications(), (std::vector<std::string>{"notify companyeventapply"}));
}

TEST(IosDraftPage, AFailedOrRefusedSubmissionKeepsThePageWithItsInput) {
    // With fail set the request itself fails and the page shows its own text; otherwise the server
    // answers with status 0 and its message is shown as it came.
    struct Case {
        bool fail;
        const char* alert;
    } cases[] = {{true, "网络信号较差提交失败，请重新提交"}, {false, "项目已删除"}};
    for (auto& c : cases) {
        Session s = openDraft(draftRecord());
        s.fill("项目名称：", "新仓库搬迁");
        // The answer is prepared before the tap, since confirming sends the request at once.
        if (c.fail) s.replyFail();
        else s.reply(R"({"status":0,"message":"项目已删除"})");
        s.tap("提交申请");
        s.choose(1);
        EXPECT_EQ(s.alerts().back(), noticeAlert(c.alert));
        s.choose(0);
        EXPECT_TRUE(s.closes().empty());
        EXPECT_NE(s.dump().find("TextView \"新仓库搬迁\""), std::string::npos);
        s.tap("提交申请");
        EXPECT_EQ(s.alerts().back(), noticeAlert("你确定提交吗？"));   // checked and asked again
    }
}

}  // namespace
