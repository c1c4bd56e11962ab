// The new progress event form (10048) on Android: the starting values, the checks, the request
// sent as the screen closes, the date-time dialog, the person in charge and the locate control.
#include "EventSupport.h"
#include "host/android/Activity.h"
#include "host/android/ColumnView.h"
#include "host/android/TextView.h"
#include "host/sim/Host.h"

using namespace vm;
using namespace progressevents;

namespace {

// Opens the form with the project as its category, which comes back at the end of the request as
// pcatid. The tests fill rows by their labels, publish with the right bar button, and read toasts
// or posted fields. Several checks go by position in the request: func, ticket, evolveName,
// evolveTime, address, isMilestone, mainUser, remarks, pcatid. Index 3 is thus the time and index
// 4 the place, and a change of order in the form breaks those checks.
Session openForm() {
    Session s = eventSession(sim::Os::Android);
    s.open(10048, Json{{"category", kProjectId}});
    return s;
}

// Found by position among the text inputs: index 1 is the place and index 2 the description. A new
// input above them would shift both.
std::string place(Session& s) { return s.findAll<android::EditText>()[1]->getText(); }

TEST(NewEventAndroid, StartsWithItsRowsNoMilestoneAndTheSignedInUserInCharge) {
    Session s = openForm();
    EXPECT_EQ(s.screenTitle(), "发布动态");
    EXPECT_EQ(shownTexts(*s.host().topActivity()->columnView()->getTitleBar()->right()), "发布");
    EXPECT_EQ(rowOf(s, "时间  "), "时间  |2015-03-05 09:00");
    EXPECT_EQ(rowOf(s, "负责人  "), "负责人  |张三");
    EXPECT_EQ(rowOf(s, "地点："), "地点：");
    EXPECT_EQ(s.findAll<android::EditText>()[2]->getHint(), "更多描述：");
    EXPECT_TRUE(shownImage(s, "unChecked.png"));
    EXPECT_FALSE(shownImage(s, "checked.png"));
}

TEST(NewEventAndroid, OnlyASubjectSendsTheDefaultsInOrderAndClosesAtOnce) {
    Session s = openForm();
    s.fill("主题：", " ");   // a blank counts as a subject
    s.tapBar(true);
    // The blank subject goes out encoded as %20, the time is the session's present in seconds, and
    // the empty place and description are sent as empty fields, not left out.
    EXPECT_EQ(s.requestLines(),
              std::vector<std::string>{"request item_add - func=companyevolve&ticket=***&evolveName=%20&evolveTime=1425517200"
                                       "&address=&isMilestone=0&mainUser=1001&remarks=&pcatid=9301"});
    EXPECT_EQ(closings(s, 10048), 1);
    EXPECT_TRUE(s.toasts().empty());
}

TEST(NewEventAndroid, TheChecksToastAndSendNothing) {
    Session s = openForm();
    s.tapBar(true);
    EXPECT_EQ(s.toasts(), std::vector<std::string>{"toast \"主题不能为空！\""});
    s.fill("主题：", "主体结构封顶");
    // A pick of a member without a name leaves the person in charge empty.
    s.tapValue("负责人  ");
    // The picked member has the id 2002 but an empty name, so the check goes by the name and not
    // by the id.
    s.members(Json::array({member("2002", "")}));
    s.tapBar(true);
    EXPECT_EQ(s.toasts().back(), "toast \"负责人不能为空！\"");
    EXPECT_TRUE(s.requestLines().empty());
    EXPECT_EQ(closings(s, 10048), 0);
}

TEST(NewEventAndroid, APickOfOneSendsItsIdWithACommaAndACancelledPickKeepsThePerson) {
    Session s = openForm();
    s.tapValue("负责人  ");
    ASSERT_TRUE(s.host().androidPicker());
    EXPECT_EQ(s.host().androidPicker()->mode, 2);
    s.membersNone();
    EXPECT_EQ(rowOf(s, "负责人  "), "负责人  |张三");
    // This result carries a name and an id, yet with "0" as its argument it must leave the row at
    // 张三.
    s.command(690, "0", Json{{"usernamelist", "李四,"}, {"userlist", "12_"}});
    EXPECT_EQ(rowOf(s, "负责人  "), "负责人  |张三");
    s.tapValue("负责人  ");
    s.members(Json::array({member("12", "李四")}));
    EXPECT_EQ(rowOf(s, "负责人  "), "负责人  |李四");
    s.fill("主题：", "主体结构封顶");
    s.tapImage("unChecked.png");
    s.fill("更多描述：", "十八层全部浇筑完成");
    s.tapBar(true);
    std::vector<std::string> f = postedFields(s);
    // The first five fields, through address, are skipped. A picked person is sent as "12," with a
    // trailing comma, while the untouched default in the earlier test goes out as plain 1001.
    EXPECT_EQ(std::vector<std::string>(f.begin() + 5, f.end()),
              (std::vector<std::string>{"isMilestone=1", "mainUser=12,", "remarks=十八层全部浇筑完成", "pcatid=9301"}));
}

TEST(NewEventAndroid, TheDateTimeDialogSavesTheLocalMomentAndReopensAtIt) {
    Session s = openForm();
    s.tapValue("时间  ");
    EXPECT_TRUE(s.shows("请选择日期/时间"));
    s.date("2014-03-05 08:07");
    s.done();
    EXPECT_EQ(rowOf(s, "时间  "), "时间  |2014-03-05 08:07");
    s.tapValue("时间  ");
    // A moment chosen in the dialog counts only after done; the cancel drops this one, and the
    // request below still carries the first choice.
    s.date("2015-01-01 00:00");
    s.cancel();
    EXPECT_EQ(rowOf(s, "时间  "), "时间  |2014-03-05 08:07");
    s.fill("主题：", "进场");
    s.tapBar(true);
    // 2014-03-05 08:07 in China Standard Time, in seconds. It lies 365 days and 53 minutes before
    // the session's present: 1425517200 - 31536000 - 3180 = 1393978020.
    EXPECT_EQ(postedFields(s)[3], "evolveTime=1393978020");
}

TEST(NewEventAndroid, OnlyTheFirstLocationResultAfterATapFillsThePlace) {
    // Taps do not add up: after two of them the first result fills the place and the later one is
    // ignored. When the fix has no street address, the row shows "no address" but the request
    // sends an empty one, so the shown text is not what gets posted.
    struct Case {
        const char* name;
        int taps;
        bool withAddress;
        const char* shown;
        const char* sent;
    } cases[] = {
        {"no tap pending", 0, true, "三号楼", "三号楼"},
        {"a tap, then a result", 1, true, "张江路88号", "张江路88号"},
        {"two taps, one fill", 2, true, "张江路88号", "张江路88号"},
        {"no street address", 1, false, "no address", ""},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        Session s = openForm();
        s.fill("地点：", "三号楼");
        for (int i = 0; i < c.taps; ++i) s.tapImage("addressImage.png");
        if (c.withAddress) s.location("张江路88号", 31.2, 121.6);
        else s.locationWithoutAddress(31.2, 121.6);
        EXPECT_EQ(place(s), c.shown);
        // A later result, with no tap pending, changes nothing.
        s.tapValue("时间  ");
        s.cancel();
        s.location("科苑路1号", 31.2, 121.6);
        EXPECT_EQ(place(s), c.shown);
        s.fill("主题：", "进场");
        s.tapBar(true);
        EXPECT_EQ(postedFields(s)[4], std::string("address=") + c.sent);
    }
}

TEST(NewEventAndroid, NoFixKeepsTheTapPendingForTheNextResult) {
    Session s = openForm();
    s.tapImage("addressImage.png");
    // A result without a fix leaves the place empty and does not block the control: a further tap
    // and a real fix fill it.
    s.locationNone();
    EXPECT_EQ(place(s), "");
    s.tapImage("addressImage.png");
    s.location("张江路88号", 31.2, 121.6);
    EXPECT_EQ(place(s), "张江路88号");
}

}  // namespace
