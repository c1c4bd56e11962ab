// The iOS host contract, driven through the frame test plugins 10008 (list) and 10010 (detail).
#include <gtest/gtest.h>

#include "common/DateFormat.h"
#include "host/ios/AlertView.h"
#include "host/ios/FunctionListController.h"
#include "host/ios/MemberPicker.h"
#include "host/ios/NotificationCenter.h"
#include "host/ios/PickerView.h"
#include "host/ios/VMActionSheet.h"
#include "host/ios/VMControllerFinishDelegate.h"
#include "host/testing/Session.h"

using namespace vm;
using namespace vm::harness;

namespace {

// Three rows fit into one page of 20, so a single load brings them all. Each id is the row's index
// plus one: tapping row 1 opens item 2.
const Json kRows = Json::array({{{"id", 1}, {"title", "甲"}}, {{"id", 2}, {"title", "乙"}}, {{"id", 3}, {"title", "丙"}}});

// Ids and titles count from 1 while rows count from 0, so row 99 holds id 100 and the title
// "行100".
Json manyRows(int n) {
    Json rows = Json::array();
    for (int i = 1; i <= n; ++i) rows.push_back({{"id", i}, {"title", "行" + std::to_string(i)}});
    return rows;
}

// Gives null while another kind of screen is on top. The tests use the result unchecked, so call
// it only while the list is the topmost screen.
ios::FunctionListController* list(Session& s) {
    return dynamic_cast<ios::FunctionListController*>(s.host().topIosController());
}

TEST(IosOpening, ListLoadsOnceAfterViewDidLoadWithTheValuesThenInForce) {
    Session s = standardSession(sim::Os::Ios, VM_TEST_PACKAGE);
    // The rows are stored for category 7 and come back only to a load that asks for it, so the
    // titles shown below also prove that pcatid reached the request.
    s.rows("framelist", 7, kRows);
    s.open(10008, Json{{"pcatid", 7}});
    // reloadData(true) and setCategoryId inside viewDidLoad both apply to the one first load.
    ASSERT_EQ(s.listLoads(), (std::vector<std::string>{"load list framelist 7 &ask=1"}));
    auto& q = s.server().listLoads().back();
    // The test passes none of these four; they are the values a plain first load carries. Pages
    // count from 1.
    EXPECT_EQ(q.filterStyle, -1);
    EXPECT_EQ(q.listMode, 0);
    EXPECT_EQ(q.page, 1);
    EXPECT_EQ(q.pageSize, 20);
    EXPECT_TRUE(s.shows("丙"));
    // The opening adds function and functionExt to the given values, and the keys come out in
    // alphabetical order, not in the order they were passed.
    EXPECT_EQ(s.opens().front(), R"(open 10008 "" {"function":0,"functionExt":10008,"pcatid":7})");
    EXPECT_TRUE(s.shows("appeared 1 built 3"));
}

// The number after ask goes up with each load, so a second load that reused the first one's
// parameters would show ask=1 again.
TEST(IosOpening, MoreParamsAreAskedBeforeEachLoad) {
    Session s = standardSession(sim::Os::Ios, VM_TEST_PACKAGE);
    s.rows("framelist", 0, kRows);
    s.open(10008);
    list(s)->reloadData(true);
    s.idle();
    EXPECT_EQ(s.listLoads(), (std::vector<std::string>{"load list framelist 0 &ask=1", "load list framelist 0 &ask=2"}));
}

TEST(IosRows, RowViewsAreReusedAndFoundAgainByTag) {
    Session s = standardSession(sim::Os::Ios, VM_TEST_PACKAGE);
    s.rows("framelist", 0, manyRows(100));
    // Page size 0 turns paging off, so the first load brings all 100 rows. It has to be set before
    // the screen opens and loads.
    s.host().settings().pageSize = 0;
    s.open(10008);
    auto* l = list(s);
    ASSERT_EQ(l->numberOfRows(), 100);
    int firstScreen = l->cellsCreated();
    EXPECT_GT(firstScreen, 5);
    EXPECT_LT(firstScreen, 15);
    for (int row = 0; row < 100; ++row) s.scrollList(row);  // every row comes into view once
    // Scrolling may need one row view more than the first screenful, but no further ones: the
    // views that leave the screen are bound again to the rows coming in, so all 100 rows are
    // served by fewer than 16 views.
    EXPECT_LE(l->cellsCreated(), firstScreen + 1);
    EXPECT_EQ(l->rowsBound(), 100);
    s.tapRow(99);
    // The content id comes from the record of the tapped row, not from its index: row 99 opens
    // item 100.
    EXPECT_EQ(s.opens().back(), R"(open 10010 "详情" {"contentId":100,"function":0,"functionExt":10010,"pcatid":0})");
}

TEST(IosRows, FurtherPagesLoadAsTheUserScrolls) {
    Session s = standardSession(sim::Os::Ios, VM_TEST_PACKAGE);
    // With 20 rows to a page, 45 rows make pages of 20, 20 and 5. Reaching the last loaded row, 19
    // and then 39, asks for the next page.
    s.rows("framelist", 0, manyRows(45));
    s.open(10008);
    EXPECT_EQ(list(s)->numberOfRows(), 20);
    s.scrollList(19);
    EXPECT_EQ(list(s)->numberOfRows(), 40);
    s.scrollList(39);
    EXPECT_EQ(list(s)->numberOfRows(), 45);
    // The third page was short, so reaching its end asks for nothing more and the count stays at
    // three loads.
    s.scrollList(44);
    EXPECT_EQ(s.server().listLoads().size(), 3u);
    EXPECT_EQ(s.server().listLoads().back().page, 3);
    EXPECT_EQ(s.listLoads().back(), "load list framelist 0 &ask=3");  // the output line has no page
}

TEST(IosRows, AReloadWhileAFurtherPageWaitsLoadsPageOne) {
    Session s = standardSession(sim::Os::Ios, VM_TEST_PACKAGE);
    s.rows("framelist", 0, manyRows(45));
    s.open(10008);
    list(s)->scrollToRow(19);  // page two is asked for
    // This follows without an idle in between, so page two is still outstanding when the reload
    // begins.
    list(s)->reloadData(true);
    s.idle();
    EXPECT_EQ(s.server().listLoads().back().page, 1);
    // Twenty rows and not 40: the page that was waiting must not be appended to the freshly loaded
    // first one.
    EXPECT_EQ(list(s)->numberOfRows(), 20);
    EXPECT_TRUE(s.shows("行1"));
}

TEST(IosTabs, CountsAreNilBeforeTheFirstLoadAndWrittenAfterEachLoadThatBringsThem) {
    Session s = standardSession(sim::Os::Ios, VM_TEST_PACKAGE);
    s.rows("framelist", 0, kRows);
    s.open(10008);
    EXPECT_TRUE(s.shows("no counts"));
    // New counts on the server do not reach the screen by themselves; they arrive with the next
    // load, hence the reload. The null endTotal is written as nothing, which leaves "3/1/" with an
    // empty last place.
    s.counts("framelist", 0, Json{{"setTotal", 3}, {"getTotal", 1}, {"endTotal", nullptr}});
    list(s)->reloadData(true);
    s.idle();
    EXPECT_TRUE(s.shows("counts 3/1/"));
}

TEST(IosDetail, LoadsItsRecordAndDrawsOnUpdateDataViews) {
    Session s = standardSession(sim::Os::Ios, VM_TEST_PACKAGE);
    s.record("framelist", 5, Json{{"title", "旧标题"}, {"when", 0}});
    s.open(10010, Json{{"contentId", 5}, {"pcatid", 1}}, "详情");
    EXPECT_EQ(s.detailLoads(), (std::vector<std::string>{"load detail framelist 5"}));
    // The record's load carries the list's category along: the tab is the pcatid 1 the screen was
    // opened with.
    EXPECT_EQ(*s.server().detailLoads().back().tab, 1);
    EXPECT_TRUE(s.shows("updates 1"));
    EXPECT_TRUE(s.shows("旧标题"));
    EXPECT_EQ(s.host().topIosController()->title(), "详情");
}

TEST(IosDetail, NewItemLoadsNothing) {
    Session s = standardSession(sim::Os::Ios, VM_TEST_PACKAGE);
    // A contentId of 0 stands for an item that does not exist yet, so there is no record to ask
    // for and the screen draws itself without a load.
    s.open(10010, Json{{"contentId", 0}});
    EXPECT_TRUE(s.detailLoads().empty());
    EXPECT_TRUE(s.shows("新的"));
}

TEST(IosRequests, FieldsGoInOrderAndSuccessClosesAndNotifies) {
    Session s = standardSession(sim::Os::Ios, VM_TEST_PACKAGE);
    s.rows("framelist", 0, kRows);
    // The members text ends in a comma and must go out again just as it came, since the screen
    // sends back fields the user has not touched.
    s.record("framelist", 2, Json{{"title", "乙"}, {"members", "7,"}});
    s.open(10008);
    s.tapRow(1);
    s.tap("保存");
    // The order of the fields is part of the expectation: itemid, title, then members.
    ASSERT_EQ(s.requestLines(), (std::vector<std::string>{"request item_edit func=framelist itemid=2&title=乙&members=7,"}));
    auto& r = s.lastRequest();
    EXPECT_EQ(r.ticket, "demo-ticket");
    EXPECT_EQ(r.companyId, "1");
    EXPECT_EQ(s.closes(), (std::vector<std::string>{"close 10010"}));
    // The notification bears the same name as the func of the request. The list listens for that
    // name, which is where its second load comes from.
    EXPECT_EQ(s.notifications(), (std::vector<std::string>{"notify framelist"}));
    EXPECT_EQ(s.listLoads().size(), 2u);  // the list observes the notification
    EXPECT_EQ(s.topPlugin(), 10008);
}

// One way for a save to go wrong. With `fail` set the request itself fails and `reply` is not
// used; otherwise `reply` is the body the server answers with.
struct Outcome {
    const char* name;
    bool fail;
    const char* reply;
    const char* alert;
};

class IosCompletion : public ::testing::TestWithParam<Outcome> {};

TEST_P(IosCompletion, AFailureOrARefusalLeavesTheScreenAsItWas) {
    Session s = standardSession(sim::Os::Ios, VM_TEST_PACKAGE);
    s.record("framelist", 2, Json{{"title", "乙"}});
    s.open(10010, Json{{"contentId", 2}});
    // The answer has to be arranged before the tap that sends the request.
    if (GetParam().fail) {
        s.replyFail();
    } else {
        s.reply(GetParam().reply);
    }
    s.tap("保存");
    // A refusal shows the server's own message. A body that cannot be read as a reply is treated
    // like a failed connection and gives the same general text.
    EXPECT_EQ(s.alerts(), (std::vector<std::string>{GetParam().alert}));
    EXPECT_TRUE(s.closes().empty());
    EXPECT_TRUE(s.notifications().empty());
    EXPECT_FALSE(s.host().topIosController()->isProgressShown());
    // The alert lies above the screen, so it is answered first; then the old title must still be
    // there.
    s.choose(0);
    EXPECT_TRUE(s.shows("乙"));
}

// The case names become part of the test names, where the framework accepts only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, IosCompletion,
    ::testing::Values(Outcome{"failed", true, "", R"(alert "提示" "网络信号较差提交失败，请重新提交")"},
                      Outcome{"refused", false, R"({"status":0,"message":"没有权限"})", R"(alert "提示" "没有权限")"},
                      Outcome{"notAnEnvelope", false, "<html>error</html>", R"(alert "提示" "网络信号较差提交失败，请重新提交")"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(IosRequests, ACompletionAfterTheScreenClosedFindsNoScreen) {
    Session s = standardSession(sim::Os::Ios, VM_TEST_PACKAGE);
    s.open(10010, Json{{"contentId", 2}});
    s.tap("保存");  // sent; its completion is queued
    // Cleared after the sending, so whatever is found at the end can only come from the late
    // completion.
    s.clearEvents();
    // The screen is taken away while the completion still waits; idle then delivers it, and it
    // must neither raise an alert nor post a notification.
    s.host().popTopIos();
    s.idle();
    EXPECT_TRUE(s.alerts().empty());
    EXPECT_TRUE(s.notifications().empty());
}

TEST(IosNotifications, ObserversEndWithTheirScreen) {
    Session s = standardSession(sim::Os::Ios, VM_TEST_PACKAGE);
    s.open(10008);
    // The default center is shared by the whole process, so an observer left behind by one screen
    // would still be counted, and called, after that screen is gone.
    EXPECT_EQ(ios::NotificationCenter::defaultCenter().observerCount("framelist"), 1u);
    s.back();  // the root screen pops too
    EXPECT_EQ(ios::NotificationCenter::defaultCenter().observerCount("framelist"), 0u);
    ios::NotificationCenter::defaultCenter().postNotificationName("framelist");
    s.idle();
    // The one load is that of the opening; the notification posted after the pop found nobody to
    // reload.
    EXPECT_EQ(s.listLoads().size(), 1u);
}

TEST(IosNavigation, TheScreenBeneathAppearsAgainWhenTheUpperOneCloses) {
    Session s = standardSession(sim::Os::Ios, VM_TEST_PACKAGE);
    s.rows("framelist", 0, kRows);
    s.open(10008);
    s.tapRow(0);
    s.tapBar(false);  // the back control
    EXPECT_EQ(s.topPlugin(), 10008);
    // Coming back counts as a second appearance, but the number of built rows stays at 3: the list
    // is neither loaded nor drawn anew.
    EXPECT_TRUE(s.shows("appeared 2 built 3"));
}

// The parameter is the iOS version. From 8 on a choice opens the host's action sheet, below that a
// picker wheel, and the same results are expected from both.
class IosSheets : public ::testing::TestWithParam<double> {};

TEST_P(IosSheets, AChoiceStoresTheRowIndexAndPreselectsTheStoredCode) {
    Session s = standardSession(sim::Os::Ios, VM_TEST_PACKAGE);
    // The version has to be set before the choice is opened, since it decides which of the two
    // widgets appears.
    s.iosVersion(GetParam());
    s.record("framelist", 2, Json{{"title", "乙"}, {"level", 1}});
    s.open(10010, Json{{"contentId", 2}});
    s.tap("级别");
    if (GetParam() >= 8) {
        auto* sheet = s.first<ios::VMActionSheet>();
        ASSERT_NE(sheet, nullptr);
        // The stored code is itself the row index: level 1 marks row 1, 中, and choosing row 2
        // stores 2, 高.
        EXPECT_EQ(sheet->selectedIndex(), 1);
        // On the sheet the choice takes effect at once; the wheel below also needs done().
        s.choose(2);
    } else {
        auto* wheel = s.first<ios::PickerView>();
        ASSERT_NE(wheel, nullptr);
        EXPECT_EQ(wheel->selectedRowInComponent(0), 1);
        EXPECT_EQ(wheel->widthForComponent(0), 200);
        s.choose(2);  // turning the wheel changes nothing until Done
        EXPECT_TRUE(s.shows("level 中"));
        s.done();
    }
    EXPECT_TRUE(s.shows("level 高"));
    EXPECT_TRUE(s.host().overlays().empty());
}

TEST_P(IosSheets, ADateKeepsTheTimeOfDayAndATimeKeepsTheDate) {
    Session s = standardSession(sim::Os::Ios, VM_TEST_PACKAGE);
    s.iosVersion(GetParam());
    long long start = common::localToSeconds(2015, 3, 5, 8, 30);
    s.record("framelist", 2, Json{{"title", "乙"}, {"when", start}});
    s.open(10010, Json{{"contentId", 2}});
    s.tap("日期");
    // The picked time 23:59 must be ignored: only the day is taken, and 08:30 stays from the
    // record. The time choice further down does the reverse, dropping the day 2000-01-01 and
    // keeping April 1.
    s.date("2015-04-01 23:59");
    s.done();
    EXPECT_TRUE(s.shows("2015-04-01 08:30"));
    s.tap("时间");
    s.date("2000-01-01 17:45");
    s.done();
    EXPECT_TRUE(s.shows("2015-04-01 17:45"));
    s.tap("时间");
    s.date("2000-01-01 06:00");
    // The wheel already stands at 06:00 here, so the unchanged text shows that a turned value is
    // dropped on cancel.
    s.cancel();
    EXPECT_TRUE(s.shows("2015-04-01 17:45"));
}

TEST_P(IosSheets, ACancelledChoiceKeepsTheValue) {
    Session s = standardSession(sim::Os::Ios, VM_TEST_PACKAGE);
    s.iosVersion(GetParam());
    s.record("framelist", 2, Json{{"title", "乙"}});
    s.open(10010, Json{{"contentId", 2}});
    s.tap("级别");
    if (GetParam() >= 8) {
        // The record has no level, so no row is marked; -1 keeps this apart from code 0, the first
        // row.
        EXPECT_EQ(s.first<ios::VMActionSheet>()->selectedIndex(), -1);
    }
    s.cancel();
    // Nothing follows the blank: the cancelled choice has not stored a first row as a default.
    EXPECT_TRUE(s.shows("level "));
}

TEST_P(IosSheets, DoneOnAnUnturnedWheelStoresTheFirstRow) {
    if (GetParam() >= 8) GTEST_SKIP() << "the host's sheet has no wheel";
    Session s = standardSession(sim::Os::Ios, VM_TEST_PACKAGE);
    s.iosVersion(GetParam());
    s.record("framelist", 2, Json{{"title", "乙"}});
    s.open(10010, Json{{"contentId", 2}});
    s.tap("级别");
    s.done();
    // A wheel always stands on some row, so with no stored level it rests on row 0, and Done
    // stores that row although nobody turned it.
    EXPECT_TRUE(s.shows("level 低"));
}

// One version on either side of the limit at 8. The names are written out, because 7.1 with its
// point would not be a valid test name.
INSTANTIATE_TEST_SUITE_P(Versions, IosSheets, ::testing::Values(8.0, 7.1),
                         [](const auto& info) { return info.param >= 8 ? std::string("ios8") : std::string("ios7"); });

TEST(IosEditor, ConfirmWritesTheTextAndCancelWritesNothing) {
    Session s = standardSession(sim::Os::Ios, VM_TEST_PACKAGE);
    s.record("framelist", 2, Json{{"title", "乙"}});
    s.open(10010, Json{{"contentId", 2}});
    s.tap("编辑");
    EXPECT_TRUE(s.shows("标题"));
    EXPECT_TRUE(s.shows("init 1"));  // presenting it does not run its init again
    EXPECT_FALSE(s.shows("init 2"));
    s.type("新标题");
    s.tap("返回");
    // The typed text is discarded on the way back, and the screen shows the record's title again.
    EXPECT_TRUE(s.shows("乙"));
    s.tap("编辑");
    EXPECT_EQ(s.find("乙")->kind(), "TextView");  // pre-filled
    // Emptying the text is a valid edit: confirming must write the empty title over the old one
    // instead of treating it as nothing typed.
    s.type("");
    s.tapBar(true);  // 完成
    EXPECT_FALSE(s.shows("乙"));
    // "标题" was shown while the editor was open, so its absence tells that the editor has closed.
    EXPECT_FALSE(s.shows("标题"));
}

TEST(IosPictures, TheChoosersPictureReachesTheScreenThatAskedForIt) {
    Session s = standardSession(sim::Os::Ios, VM_TEST_PACKAGE);
    s.open(10010);
    s.tap("图片");
    s.picture("/tmp/photo-1.jpg");
    EXPECT_TRUE(s.shows("picture /tmp/photo-1.jpg"));
    EXPECT_THROW(s.picture("/tmp/photo-2.jpg"), HarnessError);  // answered once
}

TEST(IosRequests, TheServerAndTheMapAreReachedOverHttps) {
    Session s = standardSession(sim::Os::Ios, VM_TEST_PACKAGE);
    s.open(10010, Json{{"contentId", 4}});
    s.tap("保存");
    ASSERT_FALSE(s.requests().empty());
    // rfind with start position 0 can only match at the very beginning, so a result of 0 means
    // that the address starts with this text.
    EXPECT_EQ(s.lastRequest().url.rfind(s.host().settings().serverAddress + "/plugin.do?action=item_edit", 0), 0u);
    for (const std::string& address : {s.host().settings().serverAddress, s.host().settings().mapBase})
        EXPECT_EQ(address.rfind("https://", 0), 0u) << address;
}

TEST(IosConfirmation, OnlyConfirmActs) {
    Session s = standardSession(sim::Os::Ios, VM_TEST_PACKAGE);
    s.open(10010, Json{{"contentId", 4}});
    s.tap("删除");
    EXPECT_EQ(s.alerts().back(), R"(alert "提示" "你确定删除吗？")");
    s.tap("取消");
    // Cancelling must send nothing at all; the single request expected at the end then belongs to
    // the second, confirmed round.
    EXPECT_TRUE(s.requests().empty());
    s.tap("删除");
    s.tap("确定");
    EXPECT_EQ(s.requestLines(), (std::vector<std::string>{"request item_delete func=framelist&itemid=4"}));
}

TEST(IosMemberPicker, MultipleChoiceIsPreTickedAndGivesRecordsInOrder) {
    Session s = standardSession(sim::Os::Ios, VM_TEST_PACKAGE);
    // The empty entry between the two commas is dropped when the picker is filled: "7,,9" becomes
    // "7,9,", with a comma after each id.
    s.record("framelist", 2, Json{{"title", "乙"}, {"members", "7,,9"}});
    s.open(10010, Json{{"contentId", 2}});
    s.tap("成员");
    auto* picker = s.host().iosPicker();
    ASSERT_NE(picker, nullptr);
    EXPECT_TRUE(picker->isMultiple());
    EXPECT_EQ(picker->selectedUserList(), "7,9,");
    EXPECT_EQ(picker->column(), (Json{{"function", 105}, {"creategroup", "1"}}));
    // One id is a number and the other a string; both must come out as plain text. The result
    // follows the order of the records, so 9 now stands before 7, and the names keep the same
    // order.
    s.members(Json::array({{{"userid", 9}, {"nickname", "李四"}}, {{"userid", "7"}, {"nickname", "王五"}}}));
    EXPECT_EQ(s.host().iosPicker(), nullptr);
    EXPECT_TRUE(s.shows("members 9,7, 李四,王五,"));
    s.tap("成员");
    EXPECT_EQ(s.host().iosPicker()->selectedUserList(), "9,7,");  // the selection made before
    s.membersNone();
    // Leaving the multiple picker hands over null, which the screen takes as an empty choice: ids
    // and names are both cleared, and only the two blanks around them remain.
    EXPECT_TRUE(s.shows("members  "));
}

TEST(IosMemberPicker, SingleChoiceGivesOneMember) {
    Session s = standardSession(sim::Os::Ios, VM_TEST_PACKAGE);
    s.open(10010, Json{{"contentId", 2}});
    s.tap("审批人");
    EXPECT_FALSE(s.host().iosPicker()->isMultiple());
    // Two records are handed over, but a single choice takes the first and ignores the second.
    s.members(Json::array({{{"userid", "8"}, {"nickname", "赵六"}}, {{"userid", "9"}, {"nickname", "x"}}}));
    EXPECT_TRUE(s.shows("approver 8 赵六"));
    s.tap("审批人");
    s.membersNone();  // leaving without a pick calls nothing
    EXPECT_EQ(s.host().iosPicker(), nullptr);
    EXPECT_TRUE(s.shows("approver 8 赵六"));
}

TEST(IosAlerts, TapsBeneathAnAlertAreRefused) {
    Session s = standardSession(sim::Os::Ios, VM_TEST_PACKAGE);
    s.open(10010, Json{{"contentId", 2}});
    s.replyFail();
    s.tap("保存");
    // The button still exists beneath the alert; the step must fail as a real tap would, instead
    // of reaching through. Once done() has dismissed the alert, taps work again.
    EXPECT_THROW(s.tap("保存"), HarnessError);
    s.done();
    EXPECT_NO_THROW(s.tap("编辑"));
}

// The opener's finish delegate: what the opened screen hands back reaches it while the opener
// lives, the screen stays open, and the host notes each hand-back.
struct TakesRecords : ios::VMControllerFinishDelegate {
    void controllerFinished_record(ios::VMViewController& screen, const Json& record) override {
        // Notes the id of the screen that finished together with its record, so the test can tell
        // who handed back as well as what.
        taken.push_back(std::to_string(screen.pluginId()) + " " + record.dump());
    }
    std::vector<std::string> taken;
};

TEST(IosFinishDelegate, TheOpenedScreenHandsItsRecordToTheOpener) {
    Session s = standardSession(sim::Os::Ios, VM_TEST_PACKAGE);
    s.open(10008);
    TakesRecords opener;
    ios::VMViewController* list = s.host().topIosController();
    // The delegate is an object apart from the opening screen, which lets the test close that
    // screen while `opener` itself lives on.
    list->doVelmorController_columnJSON_titleText(0, Json{{"functionExt", 10010}, {"function", 0}}, "详情", &opener);
    s.idle();
    ios::VMViewController* detail = s.host().topIosController();
    ASSERT_NE(detail, list);
    detail->finishController(Json{{"nameList", {"餐费"}}});
    EXPECT_EQ(opener.taken, (std::vector<std::string>{R"(10010 {"nameList":["餐费"]})"}));
    EXPECT_EQ(s.lines(sim::Event::Kind::Finish), (std::vector<std::string>{R"(finish 10010 {"nameList":["餐费"]})"}));
    // Handing back does not close the opened screen; it stays on top and may finish again.
    EXPECT_EQ(s.topPlugin(), 10010);
    EXPECT_TRUE(s.closes().empty());

    // Once the opener has closed, the hand-back is still noted but reaches nobody.
    s.host().closeIos(list);
    s.idle();
    // Delivery ends with the screen that did the opening, not with the delegate object: `opener`
    // still exists here, yet its list stays at one entry.
    detail->finishController(Json::object());
    EXPECT_EQ(opener.taken.size(), 1u);
    EXPECT_EQ(s.lines(sim::Event::Kind::Finish).back(), "finish 10010 {}");
}

TEST(IosFinishDelegate, AScreenOpenedWithoutOneHandsBackToNobody) {
    Session s = standardSession(sim::Os::Ios, VM_TEST_PACKAGE);
    s.open(10010);
    s.host().topIosController()->finishController(Json{{"a", 1}});
    // The host's note does not depend on a delegate, so the hand-back is recorded even though
    // nobody receives it.
    EXPECT_EQ(s.lines(sim::Event::Kind::Finish), (std::vector<std::string>{R"(finish 10010 {"a":1})"}));
}

}  // namespace
