// The minutes detail (10030) on Android: the loading text, the view by tab and published state
// compared as texts, the reading panel, archiving, and the draft form with its picks, date-time
// dialog, checks, publishing and deleting; each request ends on its completion command.
#include "MeetingSupport.h"
#include "host/android/Activity.h"
#include "host/android/AlertDialog.h"
#include "host/android/ColumnView.h"
#include "host/android/Commands.h"
#include "host/sim/Host.h"

namespace command = vm::android::command;

using namespace vm;
using namespace vm::harness;

namespace {

// Drives the Android minutes detail in a simulated session, from the choice of view to the
// requests that archive, publish or delete. openDetail stores a record under item 61 and opens the
// screen on it; the tests then use the screen and read the toasts, request lines and closes
// recorded by the session. Archiving, deleting and publishing pass through a confirmation dialog
// first. The request is carried out when the session goes idle, so what happens between the press
// and the reply can be looked at separately.
Session openDetail(const Json& record, int category = 0) {
    Session s = standardSession(sim::Os::Android);
    s.record(kMeeting, 61, record);
    s.open(10030, Json{{"contentId", 61}, {"category", category}});
    return s;
}

// The archive button is the right button of the title bar. The cast is used unchecked, so the
// detail must be the top activity when this is called.
android::Button& archiveButton(Session& s) {
    return *dynamic_cast<android::FunctionEmptyView*>(s.host().topActivity()->columnView().get())->getTitleBar()->right();
}

// The texts of the row of a caption; the detail's captions end in blanks.
std::string row(Session& s, const std::string& caption) { return rowOf(s, caption + "    "); }

// Number and text are treated alike here, so 0 and "0" both give the draft form. On tab 0 the
// state decides between draft and reading, while tabs 1 and 2 show the reading panel, even with
// state 0 on tab 1. A combination that fits none, a null tab included, leaves the loading text
// standing.
TEST(MeetingDetailAndroid, TheTabAndTheStateComparedAsTextsChooseTheView) {
    struct Case {
        const char* name;
        Json fields;
        const char* shows;   // a text only that view shows
        bool archive;
    } cases[] = {
        {"draft of tab 0", {{"meetingstatus", 0}}, "删除", false},
        {"draft of tab 0 as texts", {{"pcatid", "0"}, {"meetingstatus", "0"}}, "删除", false},
        {"published, tab 0", {}, "全体人员", true},
        {"another state, tab 0", {{"meetingstatus", 2}}, "正在加载数据...", false},
        {"tab 1, any state", {{"pcatid", 1}, {"meetingstatus", 0}}, "全体人员", true},
        {"tab 2", {{"pcatid", 2}}, "全体人员", false},
        {"tab 3", {{"pcatid", 3}}, "正在加载数据...", false},
        {"null tab", {{"pcatid", nullptr}}, "正在加载数据...", false},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        Session s = openDetail(minutes(c.fields));
        EXPECT_TRUE(s.shows("会议纪要详情"));
        EXPECT_TRUE(s.shows(c.shows));
        // Checked in both directions: the loading text must also be gone once a view has been
        // chosen.
        EXPECT_EQ(s.shows("正在加载数据..."), std::string(c.shows) == "正在加载数据...");
        EXPECT_EQ(archiveButton(s).isShown(), c.archive);
        // The caption is there even while the button is hidden; the views differ in its visibility
        // alone.
        EXPECT_EQ(archiveButton(s).getText(), "归档");
    }
}

TEST(MeetingDetailAndroid, TheLoadingTextStandsUntilTheRecordArrives) {
    Session s = standardSession(sim::Os::Android);
    // No record is stored under item 99, so the screen stays in the state it opens in.
    s.open(10030, Json{{"contentId", 99}, {"category", 0}});
    EXPECT_TRUE(s.shows("正在加载数据..."));
    EXPECT_FALSE(archiveButton(s).isShown());
}

TEST(MeetingDetailAndroid, TheReadingPanelShowsTheServersNamesAndTakesEmptyRowsOut) {
  {
    // A null recorder empties the value but leaves the row, in contrast to the rows taken out
    // below.
    Session s = openDetail(minutes({{"recorderName", nullptr}}));
    for (auto [caption, texts] :
         {std::pair{"会议主题：", "会议主题：    |周例会"}, {"会议提要：", "会议提要：    |进度"},
          {"会议决议：", "会议决议：    |照办"}, {"会议时间", "会议时间    |2015-03-07 09:05"},
          {"会议地点：", "会议地点：    |三楼会议室"}, {"会议主持", "会议主持    |张三总"}, {"会议记录", "会议记录    "},
          {"参与人员", "参与人员    |全体人员"}, {"缺席人员", "缺席人员    |钱七,"}, {"发送到", "发送到    |李四,王五,"}})
        EXPECT_EQ(row(s, caption), texts) << caption;
  }
    // Null and empty text count the same for the absent members. Their row and that of an empty
    // summary disappear, while an empty decision and a null host keep their captions.
    for (const Json& absent : {Json(nullptr), Json("")}) {
        Session t = openDetail(minutes({{"absentName", absent}, {"meetingSummary", ""}, {"meetingDecision", ""},
                                        {"compereName", nullptr}}));
        EXPECT_FALSE(t.shows("缺席人员    "));
        EXPECT_FALSE(t.shows("会议提要：    "));
        EXPECT_EQ(row(t, "会议决议："), "会议决议：    ");
        EXPECT_EQ(row(t, "会议主持"), "会议主持    ");
    }
}

TEST(MeetingDetailAndroid, ArchivingAsksPostsTheTabThenTheItemAndClosesOn10026) {
    struct Case {
        Json fields;
        const char* request;
    } cases[] = {
        {{}, "request item_edit - func=companymeeting&ticket=***&pcatid=0&itemid=61"},
        {{{"pcatid", 1}}, "request item_edit - func=companymeeting&ticket=***&pcatid=1&itemid=61"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.request);
        Session s = openDetail(minutes(c.fields));
        s.tapBar(true);
        EXPECT_TRUE(s.shows("确定归档吗？"));
        s.cancel();
        EXPECT_TRUE(s.requestLines().empty());
        s.tapBar(true);
        // Presses the dialog's button directly rather than through done(), so that the checks
        // below see the screen before the request has been carried out.
        dynamic_cast<android::AlertDialog*>(s.host().overlays().back().root.get())->pressPositive();
        EXPECT_FALSE(s.host().topActivity()->isProgressShown());
        EXPECT_TRUE(s.toasts().empty());   // nothing is said before the request has gone through
        s.idle();
        // The tab comes from the record and precedes the item in the request. The line also proves
        // that the cancelled first attempt sent nothing.
        EXPECT_EQ(s.requestLines(), (std::vector<std::string>{c.request}));
        EXPECT_EQ(s.lastRequest().command, command::kArchiveDone);
        EXPECT_EQ(s.toasts(), (std::vector<std::string>{R"(toast "归档成功！")"}));
        EXPECT_EQ(s.closes(), (std::vector<std::string>{"close 10030"}));
    }
}

// Deletion and archive say they succeeded only when their completion command reports it.
TEST(MeetingDetailAndroid, AFailedDeleteOrArchiveShowsOnlyTheHostsToastAndStillCloses) {
    struct Case {
        Json record;
        const char* control;
        const char* request;
    } cases[] = {
        {draft(), "删除", "request item_delete - func=companymeeting&ticket=***&itemid=61"},
        {minutes(), "", "request item_edit - func=companymeeting&ticket=***&pcatid=0&itemid=61"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.request);
        Session s = openDetail(c.record);
        // Queued ahead of the tap, so that the one request of this case meets the failure.
        s.server().queueFailure();
        // An empty control name stands for the title bar button, which archives; otherwise the
        // named button of the draft form is tapped.
        if (*c.control) s.tap(c.control);
        else s.tapBar(true);
        s.done();
        EXPECT_EQ(s.requestLines(), (std::vector<std::string>{c.request}));
        // Comparing the whole list rules out a success toast beside the network error.
        EXPECT_EQ(s.toasts(), (std::vector<std::string>{R"(toast "网络错误，请检查连接后重试")"}));
        EXPECT_EQ(s.closes(), (std::vector<std::string>{"close 10030"}));
    }
}

TEST(MeetingDetailAndroid, DeletingADraftAsksPostsTheItemAndClosesOn10023) {
    Session s = openDetail(draft());
    s.tap("删除");
    EXPECT_TRUE(s.shows("确定删除吗？"));
    s.done();
    EXPECT_EQ(s.requestLines(), (std::vector<std::string>{"request item_delete - func=companymeeting&ticket=***&itemid=61"}));
    EXPECT_EQ(s.lastRequest().command, command::kDraftDone);
    EXPECT_EQ(s.toasts(), (std::vector<std::string>{R"(toast "删除成功！")"}));
    EXPECT_EQ(s.closes(), (std::vector<std::string>{"close 10030"}));
}

// The host is posted as the displayed name 张三总 and the participants as their displayed text,
// whereas recipients, recorder and absent members go out as ids. The time 1425690300 is 2015-03-07
// 09:05 China time.
TEST(MeetingDetailAndroid, PublishingAnUntouchedDraftPostsTheItemFirstAndTheShownNames) {
    Session s = openDetail(draft());
    EXPECT_EQ(row(s, "会议主持"), "会议主持    |张三总");
    s.tap("发布");
    EXPECT_TRUE(s.shows("确定提交吗？"));
    dynamic_cast<android::AlertDialog*>(s.host().overlays().back().root.get())->pressPositive();
    // The progress text is up as soon as the dialog is confirmed; archiving shows none at this
    // point.
    EXPECT_EQ(s.host().topActivity()->progressText(), "提示: 发送中……");
    s.idle();
    EXPECT_EQ(s.requestLines(), (std::vector<std::string>{
                                    "request item_add - func=companymeeting&ticket=***&itemid=61&toUserId=1002,1003,"
                                    "&title=周例会&time=1425690300&address=三楼会议室&compereId=张三总&recorderId=1004,"
                                    "&participantsId=全体人员&absentId=1005,&meetingSummary=进度&meetingDecision=照办&status=1"}));
    EXPECT_EQ(s.lastRequest().command, command::kPublishDone);
    // Publishing goes through without a toast, unlike deleting and archiving.
    EXPECT_TRUE(s.toasts().empty());
    EXPECT_EQ(s.closes(), (std::vector<std::string>{"close 10030"}));
}

// Each case changes one field of a draft that would otherwise pass. The recipients are judged by
// their names, so ids alone are not enough. The decision is measured in bytes: 2000 Chinese
// characters of three UTF-8 bytes make 6000, which passes, and one byte more is refused. The
// summary has no such limit here.
TEST(MeetingDetailAndroid, TheDraftsChecksRunInOrder) {
    struct Case {
        const char* name;
        Json fields;
        std::function<void(Session&)> change;
        const char* toast;   // nullptr: passes to the confirmation
    } cases[] = {
        {"names null though ids stand", {{"toUserName", nullptr}}, nullptr, "发送到不能为空！"},
        {"no topic", {{"title", ""}}, nullptr, "会议主题不能为空！"},
        {"no time", {{"time", nullptr}}, nullptr, "会议时间不能为空！"},
        {"a time chosen", {{"time", nullptr}}, [](Session& s) { s.tapValue("会议时间"); s.done(); }, nullptr},
        {"null host", {{"compereName", nullptr}}, nullptr, "会议主持不能为空！"},
        {"a host typed", {{"compereName", nullptr}}, [](Session& s) { s.fill("会议主持", "李总"); }, nullptr},
        {"no participants", {{"participantsName", ""}}, nullptr, "参与人员不能为空！"},
        {"no decision", {{"meetingDecision", ""}}, nullptr, "会议决议不能为空！"},
        {"decision of 6000 bytes", {{"meetingDecision", textOfBytes(6000)}}, nullptr, nullptr},
        {"decision of 6001 bytes", {{"meetingDecision", textOfBytes(6001)}}, nullptr, "会议长度大于2000"},
        {"a summary of any length", {{"meetingSummary", textOfBytes(9000)}}, nullptr, nullptr},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        Session s = openDetail(draft(c.fields));
        if (c.change) c.change(s);
        // Drops the events of the preparing change, so that the toasts below stem from the publish
        // button.
        s.clearEvents();
        s.tap("发布");
        if (c.toast) EXPECT_EQ(s.toasts(), (std::vector<std::string>{std::string("toast \"") + c.toast + "\""}));
        else EXPECT_TRUE(s.shows("确定提交吗？"));
        // A refused draft opens no dialog, so there is something to cancel only where the checks
        // have passed.
        if (!s.host().overlays().empty()) s.cancel();
        EXPECT_TRUE(s.requestLines().empty());
    }
}

TEST(MeetingDetailAndroid, PicksAndTheDateTimeDialogChangeWhatIsPublished) {
    Session s = openDetail(draft());
    // Picking oneself as recipient is refused and the stored recipients stay, so the request at
    // the end still carries 1002 and 1003.
    pickByValue(s, "发送到", Json::array({member("1001", "张三")}));
    EXPECT_EQ(s.toasts(), (std::vector<std::string>{R"(toast "发送到不能为本人！")"}));
    EXPECT_EQ(row(s, "发送到"), "发送到    |李四,王五,");
    s.tapValue("参与人员", 1);
    // The participants' picker opens with nobody ticked although the row has a text, since picks
    // are added to that text.
    EXPECT_EQ(s.host().androidPicker()->ticked, "");
    s.membersNone();
    // The user is refused as a recipient but accepted as the recorder.
    pickByValue(s, "会议记录", Json::array({member("1001", "张三")}));
    pickByValue(s, "参与人员", Json::array({member("1003", "王五")}), 1);
    pickByValue(s, "会议主持", Json::array({member("1002", "李四")}), 1);
    // The dialog first opens at the moment the screen was built, not at the minutes' time.
    s.tapValue("会议时间");
    s.done();
    EXPECT_EQ(row(s, "会议时间"), "会议时间    |2015-03-05 09:00");
    s.tapValue("会议时间");
    s.date("2015-03-09 15:00");
    s.done();
    // A refresh command must not close the screen or open another one, and the picks made before
    // it are still published below.
    s.command(command::kRefresh);
    EXPECT_EQ(s.screenCount(), 1);
    s.tap("发布");
    s.done();
    EXPECT_EQ(s.lastRequest().field("toUserId"), "1002,1003,");
    EXPECT_EQ(s.lastRequest().field("recorderId"), "1001,");
    // Picked participants are appended without a separator: 全体人员 and 王五 give 全体人员王五. The host's
    // pick replaces the text instead.
    EXPECT_EQ(s.lastRequest().field("participantsId"), "全体人员王五");
    EXPECT_EQ(s.lastRequest().field("compereId"), "李四");
    // 1425884400 is 2015-03-09 15:00 China time, the moment chosen last.
    EXPECT_EQ(s.lastRequest().field("time"), "1425884400");
}

}  // namespace
