// The new business trip request form (10033) on iOS: rows and hints, moments, editors, typed
// fields, people and their refusals, the checks, the requests and their end, and re-applying.
#include "TripSupport.h"
#include "tests/ApprovalFormSupport.h"
#include "host/ios/MemberPicker.h"
#include "host/ios/ScrollView.h"
#include "host/ios/TextInput.h"
#include "host/ios/Toolbar.h"

using namespace vm;
using namespace vm::harness;

namespace {

// 2015-03-05 09:00 in China Standard Time.
const std::string kNow = "1425517200";

// The version is set before the form opens. It matters for the date sheet, which is another one
// before iOS 8.
Session openForm(double iosVersion = 8.0) {
    Session s = standardSession(sim::Os::Ios);
    s.iosVersion(iosVersion);
    s.open(10033, Json::object(), "出差申请单");
    return s;
}

// For the reason and handover rows, which open an editor of their own. The text replaces what was
// there, so an empty one clears the row, and it is written back only by the bar button. Rows typed
// into in place use fill instead.
void edit(Session& s, const std::string& caption, const std::string& text) {
    s.tapValue(caption);
    s.type(text);
    s.tapBar(true);
}

// Fills the rows a submission insists on, with one traveller and approver 1002 as the first of the
// chain. The times stay at the moment the form was opened.
void fillRequired(Session& s) {
    s.tap("出差人员");
    s.members(Json::array({member("1005", "孙七")}));
    edit(s, "出差事由：", "验收");
    s.fill("出发地点：", "北京");
    s.fill("到达地点：", "成都");
    s.fill("出差时长：", "3天");
    addIosApprover(s, "1002", "李四");
}

// Searches the whole row the caption stands in and returns its first text field, or null for a row
// that opens a picker or an editor.
ios::TextField* fieldAfter(Session& s, const std::string& caption) {
    for (auto& child : s.get(caption).parent()->children())
        if (auto* f = dynamic_cast<ios::TextField*>(child.get())) return f;
    return nullptr;
}

// A list of one alert, to be compared with all alerts since the last clearEvents. The question
// before sending is an alert too, so it counts.
std::vector<std::string> alertOf(const char* text) { return {std::string("alert \"提示\" \"") + text + "\""}; }

TEST(TripFormIos, ANewFormShowsTheBuildMomentWithItsWeekdayAndTheHintsOfTheEmptyRows) {
    Session s = standardSession(sim::Os::Ios);
    // Set before opening, since the form takes its moment when it is built.
    s.now("2015-03-08 09:00");  // a Sunday
    s.open(10033, Json::object(), "出差申请单");
    EXPECT_TRUE(s.shows("出差申请单"));
    EXPECT_EQ(rowOf(s, "开始时间"), "开始时间|2015-03-08|09:00|星期天");
    EXPECT_EQ(rowOf(s, "结束时间"), "结束时间|2015-03-08|09:00|星期天");
    for (const char* caption : {"出差人员", "出差事由：", "出发地点：", "到达地点：", "出差时长：", "审 批 人"})
        EXPECT_TRUE(hintShownAfter(s, caption)) << caption;
    // The optional rows show neither a value nor a hint, so the row's text is the caption alone.
    for (const char* caption : {"借款金额：", "工作交接：", "抄 送 人"}) EXPECT_EQ(rowOf(s, caption), caption);
    EXPECT_TRUE(s.detailLoads().empty());
}

// The day and the time of day are two values in one row, tapped as 0 and 1. Each choice replaces
// its own part and keeps the other, and no order between start and return is enforced.
TEST(TripFormIos, EitherSheetReplacesTheMomentWholeAndTheBackMayPrecedeTheStart) {
    for (double version : {8.0, 7.1}) {
        SCOPED_TRACE(version);
        Session s = openForm(version);
        s.tapValue("开始时间", 0);
        if (version < 8) { EXPECT_TRUE(s.shows("选择日期")); }
        // The 00:00 that comes with the day is ignored and 09:00 stays.
        s.date("2015-03-10 00:00");
        s.done();
        EXPECT_EQ(rowOf(s, "开始时间"), "开始时间|2015-03-10|09:00|星期二");
        s.tapValue("开始时间", 1);
        if (version < 8) { EXPECT_TRUE(s.shows("选择日期")); }   // the time of day too
        // The reverse case: the sheet returns a day in January, but only 17:45 is taken and the
        // row stays on March 10.
        s.date("2015-01-01 17:45");
        s.done();
        EXPECT_EQ(rowOf(s, "开始时间"), "开始时间|2015-03-10|17:45|星期二");
        s.tapValue("结束时间", 0);
        s.date("2015-03-01 00:00");
        s.cancel();
        EXPECT_EQ(rowOf(s, "结束时间"), "结束时间|2015-03-05|09:00|星期四");
        s.tapValue("结束时间", 0);
        s.date("2015-03-01 00:00");
        s.done();
        EXPECT_EQ(rowOf(s, "结束时间"), "结束时间|2015-03-01|09:00|星期天");
        s.tap("保存草稿");
        s.done();
        // 2015-03-10 17:45, joined from two separate choices. The return below is 2015-03-01
        // 09:00, four days before the opening moment.
        EXPECT_EQ(s.lastRequest().field("startTime"), "1425980700");
        EXPECT_EQ(s.lastRequest().field("backTime"), "1425171600");
    }
}

// Text typed in an editor reaches the form only through the bar button; going back drops it. The
// days are typed first to show that opening and leaving editors does not reset the fields of the
// form.
TEST(TripFormIos, TheEditorsWriteOnDoneOnlyAndTheReasonHintFollows) {
    Session s = openForm();
    s.fill("出差时长：", "3天");
    s.tapValue("工作交接：");
    EXPECT_TRUE(s.shows("工作交接"));
    s.type("交给李四");
    s.tap("返回");
    EXPECT_FALSE(s.shows("交给李四"));
    edit(s, "工作交接：", "交给李四");
    EXPECT_TRUE(s.shows("交给李四"));
    s.tapValue("出差事由：");
    EXPECT_TRUE(s.shows("出差事由"));
    s.type("验收");
    s.tapBar(true);
    EXPECT_FALSE(hintShownAfter(s, "出差事由："));
    edit(s, "出差事由：", "");
    EXPECT_TRUE(hintShownAfter(s, "出差事由："));
    // The rows typed in keep their text.
    EXPECT_EQ(fieldAfter(s, "出差时长：")->text(), "3天");
}

// The page moves up only if the keyboard would cover the tapped field. So the same starting place
// row stays put in a view of 504 points but is lifted in one of 416, and rows further down are
// lifted in the taller view as well.
TEST(TripFormIos, ATapIntoATypedFieldHidesItsHintForGoodAndLiftsThePageAboveTheKeyboard) {
    struct Case {
        const char* caption;
        double viewHeight;   // the screen below the bars
        bool lifted;
    } cases[] = {
        {"出发地点：", 504, false},
        {"出差时长：", 504, true},
        {"借款金额：", 504, true},
        {"出发地点：", 416, true},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(std::string(c.caption) + " " + std::to_string(c.viewHeight));
        Session s = standardSession(sim::Os::Ios);
        // The 64 points of the bars are added back, because the setting is the height of the whole
        // screen.
        s.host().settings().screenHeight = c.viewHeight + 64;
        s.open(10033, Json::object(), "出差申请单");
        auto* page = s.first<ios::ScrollView>();
        // Taken before the tap, as both the lift and the return to the old place are measured
        // against it.
        double top = page->frame().y;
        s.tapWidget(fieldAfter(s, c.caption));
        auto* field = fieldAfter(s, c.caption);
        EXPECT_TRUE(field->isFirstResponder());
        EXPECT_EQ(page->frame().y < top, c.lifted);
        // The money row is optional and has no hint to hide.
        if (std::string(c.caption) != "借款金额：") { EXPECT_FALSE(hintShownAfter(s, c.caption)); }
        auto* toolbar = dynamic_cast<ios::Toolbar*>(field->inputAccessoryView().get());
        ASSERT_NE(toolbar, nullptr);
        s.tap("收起");
        EXPECT_FALSE(field->isFirstResponder());
        EXPECT_EQ(page->frame().y, top);
        // Nothing was typed, and still the hint does not come back when the keyboard closes.
        if (std::string(c.caption) != "借款金额：") { EXPECT_FALSE(hintShownAfter(s, c.caption)); }
    }
}

TEST(TripFormIos, TheMoneyFieldTakesDigitsOnly) {
    Session s = openForm();
    // The digits are kept in their order and everything between them is dropped.
    s.fill("借款金额：", "3千5百元");
    EXPECT_EQ(fieldAfter(s, "借款金额：")->text(), "35");
}

// Only two rules apply here, the user and the chain itself, while the Android form also refuses
// copy-to people and travellers. Both 1002 and 1004 are tried again, so the first and the last
// member of the chain are compared.
TEST(TripFormIos, ApproverPicksAreRefusedForTheUserAndForAMemberAlreadyInTheChain) {
    Session s = openForm();
    s.tap("出差人员");
    s.members(Json::array({member("1005", "孙七")}));
    s.tap("抄 送 人");
    s.members(Json::array({member("1003", "王五")}));
    struct Case {
        const char* id;
        const char* name;
        const char* alert;   // null: added
    } cases[] = {
        {"1001", "张三", "不可向自己发送出差申请！"},
        {"1002", "李四", nullptr},
        {"1004", "赵六", nullptr},
        {"1002", "李四", "你已添加该审批人！"},
        {"1004", "赵六", "你已添加该审批人！"},
        {"1003", "王五", nullptr},   // a copy-to person may approve
        {"1005", "孙七", nullptr},   // and so may a traveller
    };
    // Grows only with accepted picks, so a refused one that still added a row would show at once.
    std::vector<std::string> rows;
    for (auto& c : cases) {
        SCOPED_TRACE(c.id);
        s.clearEvents();
        addIosApprover(s, c.id, c.name);
        if (c.alert) {
            EXPECT_EQ(s.alerts(), alertOf(c.alert));
            // The alert is closed before the next pick is made.
            s.choose(0);
        } else {
            EXPECT_TRUE(s.alerts().empty());
            rows.push_back(std::string("审  批  人  |") + c.name);
        }
        EXPECT_EQ(iosMemberRows(s), rows);
    }
    EXPECT_TRUE(s.shows("继续添加"));
    // With approvers in the chain the add row no longer counts as an empty required row.
    EXPECT_FALSE(hintShownAfter(s, "继续添加"));
}

// The delete marks are numbered by position from 1 and renumbered after a deletion. Once 34 is
// removed as number 2, 56 takes over that number, which is why the next tap on 2 deletes it.
TEST(TripFormIos, DeletingApproversClosesTheChainUpAndTheLastOneBringsTheCaptionBack) {
    Session s = openForm();
    fillRequired(s);
    addIosApprover(s, "34", "乙");
    addIosApprover(s, "56", "丙");
    s.tapTag(2);
    EXPECT_EQ(iosMemberRows(s), (std::vector<std::string>{"审  批  人  |李四", "审  批  人  |丙"}));
    // A failed request leaves the form open, so the posted chain can be read and the deletions can
    // go on afterwards.
    s.replyFail();
    s.tap("提交申请");
    s.done();
    EXPECT_EQ(s.lastRequest().field("approverID"), "1002,56,");
    // Closes the alert about the failed request.
    s.choose(0);
    s.tapTag(2);
    s.tapTag(1);
    EXPECT_TRUE(iosMemberRows(s).empty());
    // With the chain empty the add row has its first caption and its hint again, as on a new form.
    EXPECT_TRUE(hintShownAfter(s, "审 批 人"));
    s.clearEvents();
    s.tap("提交申请");
    EXPECT_EQ(s.alerts(), alertOf("审批人不能为空"));
}

TEST(TripFormIos, TravellersAndCopyToPeopleArePickedWithTheCurrentOnesTicked) {
    Session s = openForm();
    s.tap("出差人员");
    EXPECT_EQ(s.host().iosPicker()->selectedUserList(), "");
    s.members(Json::array({member("1001", "张三"), member("1005", "孙七")}));   // oneself may travel
    EXPECT_EQ(rowOf(s, "出差人员"), "出差人员|张三,孙七,");
    s.tap("出差人员");
    EXPECT_EQ(s.host().iosPicker()->selectedUserList(), "1001,1005,");
    // Confirming nobody empties the row on iOS, and the required hint returns. For copy-to people
    // the same step leaves just the caption.
    s.membersNone();
    EXPECT_EQ(rowOf(s, "出差人员"), "出差人员|必填");
    s.tap("抄 送 人");
    s.members(Json::array({member("1002", "李四"), member("1003", "王五")}));
    // Oneself anywhere in a copy-to choice refuses it whole.
    for (int at : {0, 1, 2}) {
        SCOPED_TRACE(at);
        s.tap("抄 送 人");
        // Still the first choice on every round, so a refused choice does not change what the
        // picker ticks either.
        EXPECT_EQ(s.host().iosPicker()->selectedUserList(), "1002,1003,");
        Json picked = Json::array({member("1004", "赵六"), member("1006", "周八")});
        // Puts the user before, between and after two acceptable people, so a check of just the
        // first or last entry would not pass.
        picked.insert(picked.begin() + at, member("1001", "张三"));
        s.clearEvents();
        s.members(picked);
        EXPECT_EQ(s.alerts(), alertOf("发送成功后会保存到我发起的列表中，不需要抄送给自己。"));
        s.choose(0);
        EXPECT_EQ(rowOf(s, "抄 送 人"), "抄 送 人|李四,王五,");
    }
    s.tap("抄 送 人");
    s.membersNone();
    EXPECT_EQ(rowOf(s, "抄 送 人"), "抄 送 人");
    s.tap("保存草稿");
    s.done();
    // Without travellers this form posts an empty string, where the Android one posts "0".
    EXPECT_EQ(s.lastRequest().field("travelUser"), "");
    EXPECT_EQ(s.lastRequest().field("CC"), "");
}

TEST(TripFormIos, SubmissionChecksInTheirOrder) {
    struct Case {
        // With n rows filled the check of the next row must speak: with 2, travellers and reason
        // are there and the starting place is asked for. With all 6 filled no check is left and
        // the question appears.
        int filled;   // how many of the required rows, in check order, are filled
        const char* alert;
    } cases[] = {
        {0, "请添加出差人员！"}, {1, "请填写出差事由！"}, {2, "请填写出发地点！"}, {3, "请填写到达地点！"},
        {4, "请填写出差时长！"}, {5, "审批人不能为空"},   {6, "你确定提交吗？"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.alert);
        Session s = openForm();
        // Blanks count as filled.
        if (c.filled > 0) {
            s.tap("出差人员");
            // The name is a blank but the row counts as filled.
            s.members(Json::array({member("1005", " ")}));
        }
        if (c.filled > 1) edit(s, "出差事由：", " ");
        if (c.filled > 2) s.fill("出发地点：", " ");
        if (c.filled > 3) s.fill("到达地点：", " ");
        if (c.filled > 4) s.fill("出差时长：", " ");
        if (c.filled > 5) addIosApprover(s, "1002", "李四");
        s.clearEvents();
        s.tap("提交申请");
        EXPECT_EQ(s.alerts(), alertOf(c.alert));
        // Closes the check's alert or, in the last case, declines the question, so no case posts
        // anything.
        s.cancel();
        EXPECT_TRUE(s.requestLines().empty());
    }
}

// Here the places are followed by the reason and handover, and the times come after the days,
// unlike on Android. Lists end in a comma after their last id. The form closes and notifies only
// after the request went through.
TEST(TripFormIos, ASubmissionPostsTheFieldsInOrderThenClosesAndNotifies) {
    Session s = openForm();
    fillRequired(s);
    edit(s, "工作交接：", "交给王五");
    s.fill("借款金额：", "3000");
    addIosApprover(s, "1004", "赵六");
    s.tap("抄 送 人");
    s.members(Json::array({member("1003", "王五")}));
    s.clearEvents();
    s.tap("提交申请");
    s.done();
    EXPECT_EQ(s.requestLines(),
              (std::vector<std::string>{"request item_add func=companybusiness starting=北京&destination=成都&reason=验收"
                                        "&workConnect=交给王五&travelUser=1005,&days=3天&startTime=" + kNow + "&backTime=" + kNow +
                                        "&prices=3000&approverID=1002,1004,&CC=1003,"}));
    EXPECT_EQ(s.closes(), (std::vector<std::string>{"close 10033"}));
    EXPECT_EQ(s.notifications(), (std::vector<std::string>{"notify companybusiness"}));
}

// A draft needs no row filled. It differs from a submission only by its question and the status 0
// at the very end; all fields are sent, even the empty ones.
TEST(TripFormIos, ADraftOfAnUntouchedFormAsksItsQuestionAndCarriesStatusZero) {
    Session s = openForm();
    s.tap("保存草稿");
    EXPECT_EQ(s.alerts(), alertOf("你确定保存草稿吗？"));
    s.done();
    EXPECT_EQ(s.requestLines(), (std::vector<std::string>{"request item_add func=companybusiness starting=&destination=&reason="
                                                          "&workConnect=&travelUser=&days=&startTime=" + kNow + "&backTime=" +
                                                          kNow + "&prices=&approverID=&CC=&status=0"}));
}

// Covers a request that gets no answer and one answered with status 0, whose message is shown as
// it is. Neither may close the form or notify the lists.
TEST(TripFormIos, ARefusedOrFailedRequestKeepsTheFormWithItsInput) {
    struct Case {
        bool fail;
        const char* reply;
        const char* alert;
    } cases[] = {
        {true, "", "网络信号较差提交失败，请重新提交"},
        {false, R"({"status":0,"message":"审批人已离职"})", "审批人已离职"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.alert);
        Session s = openForm();
        fillRequired(s);
        // The outcome is set before the tap and applies to the first request only; the second
        // attempt below goes through.
        if (c.fail) s.replyFail();
        else s.reply(c.reply);
        s.clearEvents();
        s.tap("提交申请");
        s.done();
        // Only the last alert is compared, as the question came before it.
        EXPECT_EQ(s.alerts().back(), std::string("alert \"提示\" \"") + c.alert + "\"");
        EXPECT_TRUE(s.closes().empty());
        EXPECT_TRUE(s.notifications().empty());
        s.choose(0);
        EXPECT_EQ(iosMemberRows(s), (std::vector<std::string>{"审  批  人  |李四"}));
        EXPECT_EQ(fieldAfter(s, "出发地点：")->text(), "北京");
        s.tap("提交申请");
        s.done();
        // Both requests must exist before they are compared by index. Being equal, they show that
        // the failed attempt changed nothing in the form.
        ASSERT_EQ(s.requestLines().size(), 2u);
        EXPECT_EQ(s.requestLines()[0], s.requestLines()[1]);
        EXPECT_EQ(s.closes(), (std::vector<std::string>{"close 10033"}));
    }
}

// Loads an old request as a template. The record mixes kinds on purpose of coverage: one time is a
// number and the other a string, the money is null, the handover is absent, and the id lists have
// doubled commas. All of these must be read without disturbing the form.
TEST(TripFormIos, ReApplyStartsFromTheStoredRequestAndSubmitsANewOne) {
    Session s = standardSession(sim::Os::Ios);
    s.record(kTrip, 31, Json{{"itemid", 31},          {"starting", "北京"},          {"destination", "成都"},
                             {"days", "0"},           {"prices", nullptr},          {"reason", "验收"},
                             {"startTime", 1425603600}, {"backTime", "1425636000"},   {"travelUser", "1005,,1006,"},
                             {"travelUserName", "孙七,周八,"}, {"approverID", "1002,,1004,"}, {"approverName", "李四,赵六,"},
                             {"CC", "78,,"},          {"CCName", "孙八,"},           {"businessstatus", "4"}});
    s.open(10033, Json{{"contentId", 31}}, "出差申请");
    EXPECT_EQ(s.detailLoads(), (std::vector<std::string>{"load detail companybusiness 31"}));
    EXPECT_EQ(rowOf(s, "出差人员"), "出差人员|孙七,周八,");
    EXPECT_EQ(rowOf(s, "出差事由："), "出差事由：|验收");
    EXPECT_EQ(rowOf(s, "开始时间"), "开始时间|2015-03-06|09:00|星期五");
    // Read from the string "1425636000", nine hours after the start given as a number.
    EXPECT_EQ(rowOf(s, "结束时间"), "结束时间|2015-03-06|18:00|星期五");
    EXPECT_EQ(rowOf(s, "出差时长："), "出差时长：|必填");   // a stored "0" shows empty
    EXPECT_EQ(rowOf(s, "借款金额："), "借款金额：");
    EXPECT_EQ(rowOf(s, "工作交接："), "工作交接：");
    EXPECT_EQ(rowOf(s, "抄 送 人"), "抄 送 人|孙八,");
    EXPECT_EQ(iosMemberRows(s), (std::vector<std::string>{"审  批  人  |李四", "审  批  人  |赵六"}));
    s.tap("出差人员");
    // The stored "1005,,1006," reaches the picker without its empty entry.
    EXPECT_EQ(s.host().iosPicker()->selectedUserList(), "1005,1006,");
    s.members(Json::array({member("1005", "孙七"), member("1006", "周八")}));
    // The stored "0" left this required row empty, so a submission would stop there without a new
    // value.
    s.fill("出差时长：", "2天");
    s.tap("提交申请");
    s.done();
    // A new request: no item id, and the loaded id lists without their empty entries.
    EXPECT_EQ(s.requestLines(),
              (std::vector<std::string>{"request item_add func=companybusiness starting=北京&destination=成都&reason=验收"
                                        "&workConnect=&travelUser=1005,1006,&days=2天&startTime=1425603600"
                                        "&backTime=1425636000&prices=&approverID=1002,1004,&CC=78,"}));
}

}  // namespace
