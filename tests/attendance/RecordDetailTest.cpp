// The attendance record detail with its comments (10005) and one employee's records (10027).
#include "Support.h"
#include "host/android/ColumnView.h"
#include "host/android/Commands.h"
#include "host/ios/Button.h"
#include "host/ios/Label.h"
#include "host/ios/ScrollView.h"

namespace command = vm::android::command;

using namespace vm;
using namespace vm::harness;

namespace {

// The fixture that the detail tests start from and change field by field. "totalEstimate" agrees
// with the two entries of "itemlist", and "userId" 1001 is the signed-in user. The default time is
// 1425517200, 09:00 on 5 March in the sessions' zone, and is worked out anew at each call.
Json record(long long time = march(5, 9, 0)) {
    return Json{{"itemid", 11},
                {"Time", time},
                {"workType", "1"},
                {"address", "上海市徐汇区漕溪北路"},
                {"remark", "早会"},
                {"totalEstimate", 2},
                {"itemlist", Json::array({{{"othername", "王五"}, {"descr", "很好"}}, {{"othername", "李四"}, {"descr", "收到"}}})},
                {"userId", 1001},
                {"iname", "张三"}};
}

// Registers the record before opening the screen, because the opening already loads it. The record
// is filed under 11 whatever its own "itemid" says, so a record with a null id can still be
// opened.
Session openDetail(sim::Os os, const Json& r = record()) {
    Session s = standardSession(os);
    s.record(kAttendance, 11, r);
    s.open(10005, Json{{"contentId", 11}}, std::string("我的考勤记录"));
    return s;
}

TEST(RecordDetail, BothFrontEndsDrawTheRecordAndItsComments) {
    {
        Session ios = openDetail(sim::Os::Ios);
        // iOS puts all comments into a single text, one line each with a full-width colon.
        // Android, below, draws name and comment as separate texts, so they are looked up
        // separately there.
        for (const char* text : {"2015-03-05", "星期四", "09:00", "上班", "上海市徐汇区漕溪北路", "早会", "(2)", "王五：很好\n李四：收到\n"})
            EXPECT_TRUE(ios.shows(text)) << text;
        EXPECT_EQ(ios.screenTitle(), "我的考勤记录");
    }
    Session android = openDetail(sim::Os::Android);
    for (const char* text : {"2015-03-05  星期四  09:00:00", "上班", "上海市徐汇区漕溪北路", "早会", "  评论( 2 )", "王五:", "很好", "李四:"})
        EXPECT_TRUE(android.shows(text)) << text;
    EXPECT_EQ(android.screenTitle(), "我的考勤记录");
}

// The two front-ends name Sunday differently: 星期天 on iOS, 星期日 on Android. With "userId" 1002 the
// record belongs to someone else, so Android builds its title from "iname" and overrides the title
// given at the opening.
TEST(RecordDetail, SundayTitlesAndTheNumberOfAndroidCommentRows) {
    Json sunday = record(march(1, 18, 30));
    sunday["userId"] = 1002;
    sunday["iname"] = "李四";
    sunday["totalEstimate"] = 1;
    {
        Session ios = openDetail(sim::Os::Ios, sunday);
        EXPECT_TRUE(ios.shows("星期天"));
        EXPECT_TRUE(ios.shows("18:30"));
    }
    {
        Session android = openDetail(sim::Os::Android, sunday);
        EXPECT_TRUE(android.shows("2015-03-01  星期日  18:30:00"));
        EXPECT_EQ(android.screenTitle(), "李四的考勤记录");
        EXPECT_TRUE(android.shows("王五:"));
        EXPECT_FALSE(android.shows("李四:"));  // "totalEstimate" 1
    }
    Json more = record();
    // The number of comment rows is bounded by both "totalEstimate" and the array. With 1, the
    // second comment is left out; with 5 and two entries, both are drawn and nothing is read past
    // the end.
    more["totalEstimate"] = 5;  // more than the array holds
    Session rows = openDetail(sim::Os::Android, more);
    EXPECT_TRUE(rows.shows("李四:"));
}

// Follows the comment bar through a whole round: typing swaps the count for the send button,
// sending clears the text and brings the resting bar back, and the record is loaded again.
TEST(RecordDetail, IosSendsAComment) {
    Session s = openDetail(sim::Os::Ios);
    EXPECT_FALSE(s.shows("发表"));
    s.type("辛苦了");
    EXPECT_TRUE(s.shows("发表"));
    EXPECT_FALSE(s.shows("(2)"));
    s.tap("发表");
    EXPECT_EQ(s.requestLines(), (std::vector<std::string>{"request item_edit func=companyattendancerecord itemid=11&descr=辛苦了"}));
    // One load from the opening and one after the comment was sent.
    EXPECT_EQ(s.detailLoads().size(), 2u);
    EXPECT_FALSE(s.shows("辛苦了"));
    EXPECT_FALSE(s.shows("发表"));
    EXPECT_TRUE(s.shows("王五：很好\n李四：收到\n"));  // drawn once again, not twice
    EXPECT_TRUE(s.notifications().empty());

    // iOS does not check the text before sending, unlike Android, which answers an empty comment
    // with a toast.
    s.type("");  // an empty comment is sent as it is
    s.tap("发表");
    EXPECT_EQ(s.requestLines().back(), "request item_edit func=companyattendancerecord itemid=11&descr=");
}

// A failed transfer and a reply with status 0 differ only in the alert's text: the first shows the
// general network message, the second the server's own. In both cases the text and the send button
// stay for another try.
TEST(RecordDetail, IosKeepsTheTypedTextAfterAFailureOrARefusalAndReloadsAnyway) {
    const struct {
        bool fail;
        const char* reply;
        const char* alert;
    } cases[] = {{true, "", R"(alert "提示" "网络错误，请检查连接后重试")"},
                 {false, R"({"status":0,"message":"评论已关闭"})", R"(alert "提示" "评论已关闭")"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.alert);
        Session s = openDetail(sim::Os::Ios);
        s.type("辛苦了");
        // The outcome has to be set before the tap, since the tap sends the request.
        if (c.fail) s.replyFail();
        else s.reply(c.reply);
        s.tap("发表");
        EXPECT_EQ(s.alerts(), (std::vector<std::string>{c.alert}));
        s.done();
        EXPECT_EQ(s.detailLoads().size(), 2u);
        EXPECT_TRUE(s.shows("辛苦了"));
        EXPECT_TRUE(s.shows("发表"));
    }
}

// Tapping the caption 时间： stands for a tap on the background. It ends the editing without sending,
// and the count takes the place of the send button again.
TEST(RecordDetail, IosBackgroundTapDiscardsTheTextAndSmallScreensMoveUpWhileEditing) {
    // Heights on both sides of the limit: at 480 the scroll view moves from 64 to -10 while
    // editing, at 568 it stays at 64. Afterwards both are at 64.
    for (int screenHeight : {568, 480}) {
        SCOPED_TRACE(screenHeight);
        setTimeZone("CST-8");
        Session s(sim::Os::Ios);
        s.now("2015-03-05 09:00").user("1001", "张三");
        // The session is put together by hand here so that the screen height is in place before
        // the detail is opened and laid out.
        s.host().settings().screenHeight = screenHeight;
        s.record(kAttendance, 11, record());
        s.open(10005, Json{{"contentId", 11}});
        auto* scroll = s.first<ios::ScrollView>();
        ASSERT_NE(scroll, nullptr);
        s.type("随便写写");
        EXPECT_EQ(scroll->frame().y, screenHeight <= 480 ? -10 : 64);
        s.tap("时间：");
        EXPECT_FALSE(s.shows("随便写写"));
        EXPECT_FALSE(s.shows("发表"));
        EXPECT_TRUE(s.shows("(2)"));
        EXPECT_EQ(scroll->frame().y, 64);
        EXPECT_TRUE(s.requests().empty());
    }
}

TEST(RecordDetail, IosALongAddressPushesTheCommentBarDown) {
    // Returns the position as a plain number, because the label and its parent belong to the
    // session, which ends with the call.
    auto barTop = [](const Json& r) {
        Session s = openDetail(sim::Os::Ios, r);
        return s.findAs<ios::Label>("评论")->superview()->frame().y;
    };
    Json longAddress = record();
    // 90 narrow letters and 21 wide characters force the address onto several lines. The bar's
    // position is compared with that for the ten-character address, so the test depends on no
    // exact line height.
    longAddress["address"] = std::string(90, 'a') + "上海市徐汇区漕溪北路一二三四五六七八九十号";
    EXPECT_GT(barTop(longAddress), barTop(record()) + 30);
}

// On Android a tap into the field is enough to show the send button, even with no text in it. The
// refused empty comment makes no request and no reload.
TEST(RecordDetail, AndroidRefusesAnEmptyCommentSendsAnyOtherAndReloadsOnItsCommand) {
    Session s = openDetail(sim::Os::Android);
    EXPECT_FALSE(s.shows("发表"));
    s.type("");
    EXPECT_TRUE(s.shows("发表"));
    EXPECT_FALSE(s.shows("  评论( 2 )"));
    s.tap("发表");
    EXPECT_EQ(s.toasts(), (std::vector<std::string>{R"(toast "评论内容不能为空！")"}));
    EXPECT_TRUE(s.requests().empty());

    // Two blanks pass the check and go out as %20%20, so the text is neither trimmed before the
    // check nor before sending.
    s.type("  ");  // blanks are not empty
    s.tap("发表");
    s.type("辛苦了");
    s.tap("发表");
    // The "date" field is the moment of sending. The session's clock stands at 09:00 throughout,
    // so both requests carry the same value.
    std::string now = std::to_string(march(5, 9, 0));
    EXPECT_EQ(s.requestLines(),
              (std::vector<std::string>{
                  "request item_edit - ticket=***&func=companyattendancerecord&date=" + now + "&descr=%20%20&itemid=11",
                  "request item_edit - ticket=***&func=companyattendancerecord&date=" + now + "&descr=辛苦了&itemid=11"}));
    EXPECT_EQ(s.lastRequest().command, command::kReplyDone);
    EXPECT_EQ(s.lastRequest().companyId, "1");
    EXPECT_FALSE(s.shows("辛苦了"));
    EXPECT_TRUE(s.shows("发表"));  // the bar stays in editing
    // The opening and the two comments that were sent; the refused one adds no load.
    EXPECT_EQ(s.detailLoads().size(), 3u);
}

TEST(RecordDetail, AndroidTextAbandonedWhenTheFocusMovesAwayIsGone) {
    Session s = openDetail(sim::Os::Android);
    s.type("随便写写");
    s.tap("时间：");
    EXPECT_FALSE(s.shows("随便写写"));
    EXPECT_FALSE(s.shows("发表"));
    EXPECT_TRUE(s.shows("  评论( 2 )"));
}

// Every field has a wrong type or is null, and the comment array mixes a number, a null and an
// object without "descr". The test asks only that the screen opens and stays on top.
TEST(RecordDetail, AMalformedRecordDrawsWithoutCrashing) {
    const Json bad = Json{{"itemid", nullptr}, {"Time", "x"}, {"workType", 9}, {"address", nullptr}, {"remark", 3},
                          {"totalEstimate", "many"}, {"itemlist", Json::array({1, nullptr, {{"othername", 5}}})},
                          {"userId", "me"}};
    for (sim::Os os : {sim::Os::Ios, sim::Os::Android}) {
        Session s = openDetail(os, bad);
        EXPECT_EQ(s.topPlugin(), 10005);
    }
}

Json employeeRows() {
    return Json::array({
        {{"id", 41}, {"Time", march(5, 8, 55)}, {"workType", "1"}, {"status", 4}, {"address", "机场"}, {"totalEstimate", 3},
         {"userId", 1002}, {"username", "李四"}},
    });
}

// The user id arrives as a JSON number and must appear in the load as 1002, without a fraction.
// Coming back from the opened record loads the list a second time.
TEST(EmployeeRecords, IosLoadsTheEmployeeNamedAsAWholeNumberAndOpensARecord) {
    Session s = standardSession(sim::Os::Ios);
    s.rows(kAttendance, 0, employeeRows());
    s.open(10027, Json{{"userid", 1002}, {"type", "someone"}}, std::string("李四的考勤"));
    EXPECT_EQ(s.listLoads(), (std::vector<std::string>{"load list companyattendancerecord 0 &userid=1002&type=someone"}));
    EXPECT_EQ(s.findAs<ios::Label>("上班")->textColor().hex(), "#999999");
    EXPECT_EQ(s.findAs<ios::Label>("机场")->numberOfLines(), 0);  // the address takes the lines it needs
    EXPECT_TRUE(s.shows("(3)"));
    EXPECT_TRUE(s.shows("评论"));
    EXPECT_NE(s.dump().find("image=normal.png"), std::string::npos);
    s.tapRow(0);
    // "contentId" is the tapped row's "id", 41, and the title is built from the row's "username".
    EXPECT_EQ(s.opens().back(), R"(open 10005 "李四的考勤记录" {"contentId":41,"function":0,"functionExt":10005})");
    s.back();
    EXPECT_EQ(s.listLoads().size(), 2u);
}

// Of the text "7&type=all" only the leading 7 is used, and the blank and the ampersand in the type
// are encoded. Neither value can therefore add a parameter of its own to the load.
TEST(EmployeeRecords, IosPutsOnlyAWholeNumberAndAnEncodedTypeIntoTheLoad) {
    Session s = standardSession(sim::Os::Ios);
    s.open(10027, Json{{"userid", "7&type=all"}, {"type", "a b&c"}});
    EXPECT_EQ(s.listLoads(), (std::vector<std::string>{"load list companyattendancerecord 0 &userid=7&type=a%20b%26c"}));
}

// Android takes the category from the opening and the name in its title from the loaded rows, so
// without rows the title stays empty.
TEST(EmployeeRecords, AndroidLoadsTheOpeningCategoryAndTitlesItselfFromTheRows) {
    {
        Session empty = standardSession(sim::Os::Android);
        empty.open(10027, Json{{"category", 55}, {"contentId", 0}});
        EXPECT_EQ(empty.listLoads(), (std::vector<std::string>{"load list companyattendancerecord 55 &type=someone"}));
        EXPECT_EQ(empty.screenTitle(), "");
    }
    Session s = standardSession(sim::Os::Android);
    Json rows = employeeRows();
    rows[0]["username"] = "张三";  // the user's own records too
    // A row without "Time" is not drawn, though it has an address.
    rows.push_back({{"id", 42}, {"address", "无时间"}});
    s.rows(kAttendance, 55, rows);
    s.open(10027, Json{{"category", 55}, {"contentId", 0}});
    EXPECT_EQ(s.screenTitle(), "张三的考勤");
    EXPECT_EQ(s.findAs<android::TextView>("上班")->getTextColor()->hex(), "#333333");
    EXPECT_TRUE(s.shows("(3)"));
    EXPECT_FALSE(s.shows("无时间"));
    s.command(command::kRefresh);  // takes no commands
    EXPECT_EQ(s.listLoads().size(), 1u);
    s.tapRow(0);
    EXPECT_EQ(s.opens().back(), R"(open 10005 "" {"category":0,"contentId":41,"function":0,"functionExt":10005})");
}

}  // namespace
