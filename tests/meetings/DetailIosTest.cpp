// The minutes detail (10030) on iOS: the view by tab and published state, the reading panel,
// archiving, and the draft form with its picks, editors, date sheets, checks, publishing and
// deleting.
#include "MeetingSupport.h"
#include "host/ios/AlertView.h"
#include "host/ios/Button.h"
#include "host/ios/FunctionDetailEmptyController.h"
#include "host/ios/MemberPicker.h"
#include "host/ios/ScrollView.h"
#include "host/ios/VMActionSheet.h"
#include "host/ios/VMViewController.h"
#include "host/sim/Host.h"

using namespace vm;
using namespace vm::harness;

namespace {

// Drives the iOS minutes detail in a simulated session and checks the choice of view, its layout
// and the requests it posts. openDetail stores a record under item 61 and opens the screen with
// the tab of the opener, which may differ from the tab in the record. The screen holds two scroll
// containers, one for reading and one for the draft form, and the helpers below tell by visibility
// which is in use. The tests then tap, pick and type, and read the alerts, request lines, closes
// and notifications the session has recorded. A failed or refused request keeps the screen open
// for another attempt.
Session openDetail(const Json& record, int listTab = 0, double iosVersion = 8.0) {
    Session s = standardSession(sim::Os::Ios);
    s.iosVersion(iosVersion);
    s.record(kMeeting, 61, record);
    s.open(10030, Json{{"contentId", 61}, {"pcatid", listTab}}, "会议纪要详情");
    return s;
}

// The shown one of the screen's two scroll containers: "reading", "draft" or "none".
std::string shownView(Session& s) {
    // Stays "none" when both containers are hidden.
    std::string out = "none";
    // The views are told apart by size: the reading panel has ten rows and the draft form more
    // than ten children. Adding a child to the reading panel would make it pass for the draft.
    for (auto* sv : s.findAll<ios::ScrollView>())
        if (sv->isShown()) out = sv->children().size() > 10 ? "draft" : "reading";
    return out;
}

// Null when neither view is shown. The callers use the result unchecked, so a view must have been
// chosen before.
ios::ScrollView* shownScroll(Session& s) {
    for (auto* sv : s.findAll<ios::ScrollView>())
        if (sv->isShown()) return sv;
    return nullptr;
}

// A missing button gives an empty text, which the cases use to say that no button is expected.
std::string barButton(Session& s) {
    auto b = s.host().topIosController()->navigationBar().rightButton();
    return b ? b->title() : "";
}

// Here the types matter, unlike on Android: a state stored as the text "1" shows neither view,
// while 0.0 counts as 0. A tab that is null, a text or outside the known ones is taken as tab 0,
// where the state then decides.
TEST(MeetingDetailIos, TheTabAndThePublishedStateChooseTheViewAndItsButtons) {
    struct Case {
        const char* name;
        Json fields;
        int listTab;
        const char* view;
        const char* bar;
        bool draftButtons;
    } cases[] = {
        {"published, tab 0", {}, 0, "reading", "归档", false},
        {"draft, tab 0", {{"meetingstatus", 0}}, 0, "draft", "", true},
        {"another state, tab 0", {{"meetingstatus", 2}}, 0, "none", "", false},
        {"a state as text, tab 0", {{"meetingstatus", "1"}}, 0, "none", "", false},
        {"a state as a number with no fraction, tab 0", {{"meetingstatus", 0.0}}, 0, "draft", "", true},
        {"tab 1, any state", {{"pcatid", 1}, {"meetingstatus", 0}}, 1, "reading", "归档", false},
        {"tab 2", {{"pcatid", 2}}, 2, "reading", "", false},
        {"the record's tab counts, not the opener's", {{"pcatid", 2}}, 1, "reading", "", false},
        {"null tab: tab 0", {{"pcatid", nullptr}, {"meetingstatus", 0}}, 1, "draft", "", true},
        {"tab 5: tab 0", {{"pcatid", 5}, {"meetingstatus", 0}}, 2, "draft", "", true},
        {"tab as text: tab 0", {{"pcatid", "1"}}, 1, "reading", "归档", false},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        Session s = openDetail(minutes(c.fields), c.listTab);
        // The record's tab wins over the opener's: a record of tab 2 opened from tab 1 has no
        // archive button.
        EXPECT_EQ(shownView(s), c.view);
        EXPECT_EQ(barButton(s), c.bar);
        EXPECT_EQ(s.shows("删除"), c.draftButtons);
        EXPECT_EQ(s.shows("发布"), c.draftButtons);
    }
}

TEST(MeetingDetailIos, NoRecordLeavesBothViewsHidden) {
    Session s = standardSession(sim::Os::Ios);
    s.open(10030, Json{{"contentId", 99}, {"pcatid", 0}}, "会议纪要详情");
    // The load is asked for even though nothing is stored under item 99; both views wait for its
    // result.
    EXPECT_EQ(s.detailLoads(), (std::vector<std::string>{"load detail companymeeting 99"}));
    EXPECT_EQ(shownView(s), "none");
    EXPECT_EQ(barButton(s), "");
}

TEST(MeetingDetailIos, TheReadingPanelShowsTheNamesAndTheHostText) {
    // One day is added to the stored time, which moves the date to Sunday 2015-03-08 and the
    // weekday along with it.
    Session s = openDetail(minutes({{"recorderName", nullptr}, {"time", kMarch7At0905 + 86400}}));
    for (auto [caption, texts] : {std::pair{"会议主题：", "会议主题：|周例会"}, {"会议提要：", "会议提要：|进度"},
                                  {"会议决议：", "会议决议：|照办"}, {"会议时间", "会议时间|2015-03-08|星期天|09:05"},
                                  {"会议地点：", "会议地点：|三楼会议室"}, {"会议主持", "会议主持|张三"},
                                  {"会议记录", "会议记录"}, {"参会人员", "参会人员|全体人员"},
                                  {"缺席人员", "缺席人员|钱七,"}, {"发送到", "发送到|李四,王五,"}})
        EXPECT_EQ(rowOf(s, caption), texts) << caption;
    // No row reacts to a tap.
    EXPECT_THROW(s.tap("周例会"), HarnessError);
}

// The rows start at y 10, are 44 high and follow each other every 54, so ten of them end at 10 + 9
// * 54 + 44 = 540. The expected positions below are worked out from these numbers.
TEST(MeetingDetailIos, AnEmptySummaryIsTakenOutAndALongOneGrows) {
  {
    Session s = openDetail(minutes({{"meetingSummary", ""}, {"meetingDecision", ""}}));
    EXPECT_FALSE(s.shows("会议提要："));
    // An empty decision keeps its row; with the summary gone it moves up from the third place to
    // the second.
    EXPECT_EQ(rowOf(s, "会议决议："), "会议决议：");
    EXPECT_DOUBLE_EQ(dynamic_cast<ios::View&>(*s.get("会议决议：").parent()).frame().y, 10 + 54);
    EXPECT_DOUBLE_EQ(shownScroll(s)->contentSize().height, 540 - 54);
  }
    Session t = openDetail(minutes({{"meetingSummary", std::string(200, 'x')}}));
    // The growth is measured and not fixed, as it depends on how the text wraps; the rows below
    // must move by the same amount.
    double growth = dynamic_cast<ios::View&>(*t.get("会议提要：").parent()).frame().height - 44;
    EXPECT_GT(growth, 0);
    EXPECT_DOUBLE_EQ(dynamic_cast<ios::View&>(*t.get("会议决议：").parent()).frame().y, 10 + 54 * 2 + growth);
    EXPECT_DOUBLE_EQ(shownScroll(t)->contentSize().height, 540 + growth);
}

TEST(MeetingDetailIos, TheReadingPanelScrollsDownToTheRecipientsRow) {
    const std::string longText(200, 'x');
    struct Case {
        const char* name;
        Json fields;
        // Zero means that the bottom edge is not known beforehand; such a case checks only that
        // the content ends where the recipients' row does.
        double recipientsBottom;
    } cases[] = {
        {"no grown row", {}, 540},
        {"summary taken out", {{"meetingSummary", ""}}, 540 - 54},
        {"summary and decision grown", {{"meetingSummary", longText}, {"meetingDecision", longText}}, 0},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        Session s = openDetail(minutes(c.fields));
        const ios::Rect to = dynamic_cast<ios::View&>(*s.get("发送到").parent()).frame();
        if (c.recipientsBottom > 0) {
            EXPECT_DOUBLE_EQ(to.bottom(), c.recipientsBottom);
        }
        // Content ending above this edge would leave part of the last row out of reach, and
        // content ending below it would scroll into empty space.
        EXPECT_DOUBLE_EQ(shownScroll(s)->contentSize().height, to.bottom());
    }
}

// The tap posts at once, with the item before the tab; Android asks first and sends the two the
// other way round.
TEST(MeetingDetailIos, ArchivingPostsTheItemAndTheTabWithoutAQuestion) {
    struct Case {
        Json fields;
        int listTab;
        const char* request;
    } cases[] = {
        {{}, 0, "request item_edit func=companymeeting itemid=61&pcatid=0"},
        {{{"pcatid", 1}}, 1, "request item_edit func=companymeeting itemid=61&pcatid=1"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.request);
        Session s = openDetail(minutes(c.fields), c.listTab);
        s.tapBar(true);
        EXPECT_EQ(s.requestLines(), (std::vector<std::string>{c.request}));
        EXPECT_EQ(s.closes(), (std::vector<std::string>{"close 10030"}));
        EXPECT_EQ(s.notifications(), (std::vector<std::string>{"notify companymeeting"}));
    }
}

// Two kinds of failure are tried in turn: no usable answer, which gives a fixed text, and an
// answer with status 0, whose own message is shown. The third attempt then succeeds on the same
// screen.
TEST(MeetingDetailIos, AFailedOrRefusedArchiveKeepsTheScreenAndItsOneBarButton) {
    Session s = openDetail(minutes());
    s.replyFail();
    s.tapBar(true);
    EXPECT_EQ(s.alerts().back(), "alert \"提示\" \"网络信号较差提交失败，请重新提交\"");
    s.choose(0);
    s.reply(R"({"status":0,"message":"已归档"})");
    s.tapBar(true);
    EXPECT_EQ(s.alerts().back(), "alert \"提示\" \"已归档\"");
    s.choose(0);
    EXPECT_TRUE(s.closes().empty());
    // The progress display must be gone after a failure, or the screen would seem to be still
    // working.
    EXPECT_FALSE(s.host().topIosController()->isProgressShown());
    // Drawn again, the screen still has one bar button.
    dynamic_cast<ios::FunctionDetailEmptyController*>(s.host().topIosController())->reloadData(true);
    s.idle();
    int buttons = 0;
    // Counts the button widgets in the bar itself, because rightButton() hands back one button and
    // would not reveal a second left over from drawing again.
    for (auto& child : s.host().topIosController()->navigationBar().children())
        if (dynamic_cast<ios::Button*>(child.get())) ++buttons;
    EXPECT_EQ(buttons, 1);
    s.tapBar(true);
    EXPECT_EQ(s.closes(), (std::vector<std::string>{"close 10030"}));
}

// ---- the draft form

TEST(MeetingDetailIos, TheDraftFormStartsWithTheStoredValuesAndNoHints) {
    // Null and empty values leave the bare captions in their rows.
    Session s = openDetail(draft({{"recorderName", nullptr}, {"meetingSummary", ""}}));
    EXPECT_EQ(rowOf(s, "发送到"), "发送到|李四,王五,");
    EXPECT_EQ(rowOf(s, "会议主题："), "会议主题：|周例会");
    EXPECT_EQ(rowOf(s, "会议时间"), "会议时间|2015-03-07|星期六|09:05");
    EXPECT_EQ(rowOf(s, "会议主持"), "会议主持|张三");
    EXPECT_EQ(rowOf(s, "会议记录"), "会议记录");
    EXPECT_EQ(rowOf(s, "参会人员"), "参会人员|全体人员");
    EXPECT_EQ(rowOf(s, "缺席人员"), "缺席人员|钱七,");
    EXPECT_EQ(rowOf(s, "会议提要："), "会议提要：");
    // Neither wording of the hint is up when the form opens, not even with an empty summary.
    EXPECT_FALSE(s.shows("必填"));
    EXPECT_FALSE(s.shows("可直接输入,也可勾选,必填"));
}

TEST(MeetingDetailIos, PublishingAnUntouchedDraftPostsItsValuesWithTheItemBeforeTheStatus) {
    // The absent members have a name but a null id; the field is still posted, with an empty
    // value.
    Session s = openDetail(draft({{"absentId", nullptr}}));
    s.tap("发布");
    EXPECT_EQ(s.alerts(), (std::vector<std::string>{"alert \"提示\" \"你确定提交吗？\""}));
    // Choice 0 declines, so the single request line below stems from the second attempt.
    s.choose(0);
    EXPECT_TRUE(s.requestLines().empty());
    s.tap("发布");
    s.done();
    EXPECT_EQ(s.requestLines(), (std::vector<std::string>{
                                    "request item_add func=companymeeting toUserId=1002,1003,&time=1425690300&title=周例会"
                                    "&address=三楼会议室&compereId=张三&recorderId=1004,&participantsId=全体人员&absentId="
                                    "&meetingSummary=进度&meetingDecision=照办&itemid=61&status=1"}));
    EXPECT_EQ(s.closes(), (std::vector<std::string>{"close 10030"}));
    EXPECT_EQ(s.notifications(), (std::vector<std::string>{"notify companymeeting"}));
}

// Recipients are judged by their ids here, so ids without names pass, the reverse of the Android
// form. The lengths are counted in bytes: 500 Chinese characters of three UTF-8 bytes make 1500
// for the summary, and 2000 make 6000 for the decision; one byte more is refused.
TEST(MeetingDetailIos, TheDraftsChecksRunInOrder) {
    struct Case {
        const char* name;
        Json fields;
        std::function<void(Session&)> change;
        const char* alert;   // nullptr: passes to the confirmation
    } cases[] = {
        {"no recipients' ids", {{"toUserId", ""}}, nullptr, "发送到不能为空"},
        {"ids without names pass", {{"toUserName", nullptr}}, nullptr, nullptr},
        {"no topic", {{"title", ""}}, nullptr, "请填写会议主题！"},
        {"no host", {{"compereId", ""}}, nullptr, "会议主持不能为空"},
        {"no participants", {{"participantsName", nullptr}}, nullptr, "参会人员不能为空"},
        {"summary of 1500 bytes", {{"meetingSummary", textOfBytes(1500)}}, nullptr, nullptr},
        {"summary of 1501 bytes", {{"meetingSummary", textOfBytes(1501)}}, nullptr, "会议提要字数不能超过500字"},
        {"no decision", {{"meetingDecision", ""}}, nullptr, "请填写会议决议！"},
        {"decision of 6000 bytes", {{"meetingDecision", textOfBytes(6000)}}, nullptr, nullptr},
        {"decision of 6001 bytes", {}, [](Session& s) { editText(s, "会议决议：", textOfBytes(6001)); }, "会议决议字数不能超过2000字"},
        {"an empty summary passes", {{"meetingSummary", ""}}, nullptr, nullptr},
        {"a host typed after emptying", {{"compereId", ""}}, [](Session& s) { s.fill("会议主持", "李总"); }, nullptr},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        Session s = openDetail(draft(c.fields));
        if (c.change) c.change(s);
        // Clears what the preparing change recorded, so that the one alert compared below belongs
        // to the publish button.
        s.clearEvents();
        s.tap("发布");
        // Either way a single alert appears, the refusal or the confirmation; a null message in
        // the case stands for the confirmation.
        EXPECT_EQ(s.alerts(), (std::vector<std::string>{std::string("alert \"提示\" \"") + (c.alert ? c.alert : "你确定提交吗？") + "\""}));
        // Choice 0 closes a refusal and declines the confirmation, so no case may send a request.
        s.choose(0);
        EXPECT_TRUE(s.requestLines().empty());
    }
}

TEST(MeetingDetailIos, PicksEditorsAndSheetsChangeWhatIsPublished) {
    Session s = openDetail(draft(), 0, 7.1);
    // The pickers open with the stored members ticked; the participants' with none.
    s.tap("发送到");
    EXPECT_EQ(s.host().iosPicker()->selectedUserList(), "1002,1003,");
    s.members(Json::array({member("1001", "张三")}));
    EXPECT_EQ(s.alerts().back(), "alert \"不可向自己发送\" \"\"");
    s.choose(0);
    // Picking oneself empties the recipients here, whereas the Android form keeps the earlier
    // ones; publishing is then refused until somebody else is picked.
    EXPECT_EQ(rowOf(s, "发送到"), "发送到");
    s.tap("发布");
    EXPECT_EQ(s.alerts().back(), "alert \"提示\" \"发送到不能为空\"");
    s.choose(0);
    pickByCaption(s, "发送到", Json::array({member("1006", "孙八")}));
    s.tap("会议记录");
    EXPECT_EQ(s.host().iosPicker()->selectedUserList(), "1004,");
    s.members(Json::array({member("1001", "张三")}));
    s.tap("缺席人员");
    EXPECT_EQ(s.host().iosPicker()->selectedUserList(), "1005,");
    // Confirming the picker with nobody chosen leaves the absent members as stored: the request
    // below still has 1005.
    s.membersNone();
    s.tapValue("参会人员", 1);
    EXPECT_EQ(s.host().iosPicker()->selectedUserList(), "");
    s.members(Json::array({member("1003", "王五")}));
    s.tapValue("会议主持", 1);
    s.members(Json::array({member("1002", "李四")}));
    editText(s, "会议提要：", "新的进度");
    s.tapValue("会议决议：");
    EXPECT_EQ(s.host().topScreen()->modals.back()->title(), "会议决议");
    s.type("不会留下");
    // The left bar button leaves the editor without saving, so the decision posted is still 照办.
    s.tapBar(false);
    // Below iOS 8 date and time are chosen in the plugin's own picker sheet.
    s.tap("2015-03-07");
    EXPECT_TRUE(s.shows("选择日期"));
    s.date("2015-03-09 00:00");
    s.done();
    // Finding 09:05 here shows that the new date has kept the old time. The next choice takes only
    // the time, which gives 2015-03-09 15:00, or 1425884400.
    s.tap("09:05");
    s.date("2015-01-01 15:00");
    s.done();
    EXPECT_EQ(rowOf(s, "会议时间"), "会议时间|2015-03-09|星期一|15:00");
    s.tap("发布");
    s.done();
    // The picked participant is appended with commas, 全体人员 becoming 全体人员,王五, while the picked host
    // replaces the stored one.
    EXPECT_EQ(fieldsOf(s.lastRequest()),
              (std::vector<std::string>{"toUserId=1006,", "time=1425884400", "title=周例会", "address=三楼会议室",
                                        "compereId=李四", "recorderId=1001,", "participantsId=全体人员,王五,",
                                        "absentId=1005,", "meetingSummary=新的进度", "meetingDecision=照办", "itemid=61",
                                        "status=1"}));
}

TEST(MeetingDetailIos, DeletingADraftAsksThenPostsTheItemInItsQueryAlone) {
    Session s = openDetail(draft());
    s.tap("删除");
    EXPECT_EQ(s.alerts(), (std::vector<std::string>{"alert \"提示\" \"你确定要删除草稿吗？\""}));
    s.choose(0);
    EXPECT_TRUE(s.requestLines().empty());
    // The first deletion is answered with status 0, so the server's message is shown and the draft
    // stays open for the second one.
    s.reply(R"({"status":0,"message":"草稿已不存在"})");
    s.tap("删除");
    s.done();
    EXPECT_EQ(s.alerts().back(), "alert \"提示\" \"草稿已不存在\"");
    s.choose(0);
    s.tap("删除");
    s.done();
    EXPECT_EQ(s.requestLines().back(), "request item_delete func=companymeeting&itemid=61");
    // The item travels in the query, so the body of the request must be empty.
    EXPECT_TRUE(s.lastRequest().fields.empty());
    // One close after two deletions proves that the refused one did not close the screen.
    EXPECT_EQ(s.closes(), (std::vector<std::string>{"close 10030"}));
    EXPECT_EQ(s.notifications(), (std::vector<std::string>{"notify companymeeting"}));
}

// The numbers are the top edge of the form; 64 is its resting place. On the 568 screen the host's
// row needs no shift, while the participants' row moves the form up to -8. The 480 screen needs a
// shift for both.
TEST(MeetingDetailIos, TheDraftFormMovesForTheKeyboardOfHostAndParticipants) {
    struct Case {
        int screenHeight;
        double host, participants;
    } cases[] = {{480, -20, -100}, {568, 64, -8}};
    for (auto& c : cases) {
        SCOPED_TRACE(c.screenHeight);
        Session s = standardSession(sim::Os::Ios);
        // The height has to be in place before the screen opens, which is why the session is built
        // here and not by openDetail.
        s.host().settings().screenHeight = c.screenHeight;
        s.record(kMeeting, 61, draft());
        s.open(10030, Json{{"contentId", 61}, {"pcatid", 0}}, "会议纪要详情");
        s.tapValue("会议主持");
        EXPECT_DOUBLE_EQ(shownScroll(s)->frame().y, c.host);
        s.tapValue("参会人员");
        EXPECT_DOUBLE_EQ(shownScroll(s)->frame().y, c.participants);
        // A tap on the form itself ends the input: the form returns to its place and no field
        // keeps the focus.
        s.tapWidget(shownScroll(s));
        EXPECT_DOUBLE_EQ(shownScroll(s)->frame().y, 64);
        EXPECT_EQ(ui::focusedWidget(), nullptr);
    }
}

}  // namespace
