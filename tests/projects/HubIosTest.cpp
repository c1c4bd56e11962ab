// The project hub (10036) on iOS: who sees which view and bar button, the rows and previews,
// the openings, and the actions: progress, members, archive and delete.
#include "ProjectSupport.h"
#include "host/ios/ImageView.h"
#include "host/ios/Label.h"
#include "host/ios/MemberPicker.h"
#include "host/ios/NotificationCenter.h"
#include "host/ios/TextInput.h"
#include "host/sim/Host.h"

using namespace vm;
using namespace projects;

namespace {

// The record is put on the simulated server before the open, because opening the hub is what loads
// it. "changes" replaces single fields of the default record, and the user id counts as much as
// the record does: with isMain 0, user 2002 gets the read-only view while 1001 gets none.
Session openHub(const Json& changes = Json::object(), const std::string& userid = "1001") {
    Session s = projectSession(sim::Os::Ios);
    s.user(userid, "某人");
    s.record(kProject, 8801, projectRecord(changes));
    s.open(10036, Json{{"contentId", 8801}, {"pcatid", 0}}, "项目详情");
    return s;
}

// "managing", "read-only" or "none": the view shown.
std::string shownView(Session& s) {
    // The hub's root view holds the managing view as child 0 and the read-only view as child 1.
    // This helper and shownViewRoot both rely on that order.
    auto& views = s.host().topIosController()->view()->children();
    if (views[0]->isShown()) return "managing";
    if (views[1]->isShown()) return "read-only";
    return "none";
}

// A missing button and a hidden one both give "", so the cases need not tell them apart.
std::string rightButton(Session& s) {
    auto b = s.host().topIosController()->navigationBar().rightButton();
    return b && b->isShown() ? b->title() : "";
}

// Falls back to the read-only view when neither is shown, so a caller must already expect one of
// them to be visible.
ui::Widget& shownViewRoot(Session& s) {
    auto& views = s.host().topIosController()->view()->children();
    return views[0]->isShown() ? *views[0] : *views[1];
}

// A null from find passes through the dynamic_cast as null, so it also ends as "none" and the
// comparison fails instead of the test crashing.
std::string colour(Session& s, const std::string& text) {
    auto* l = dynamic_cast<ios::Label*>(s.find(text));
    return l ? l->textColor().hex() : "none";
}

// The archived flag is weighed before the role: an archived project is read-only even for the
// person in charge, and a null isEnd counts as archived. Otherwise isMain 1, or isMain 0 with
// isproposer 1, manages; isMain 0 alone reads only if the user is a listed member; isMain 2 sees
// nothing, even as a proposer and member. The archive button needs a schedule of 100, given as a
// number or as text, and the delete button needs the person in charge or the proposer.
TEST(ProjectHubIos, WhoSeesWhichViewAndBarButton) {
    struct Case {
        const char* name;
        Json changes;
        const char* userid;
        const char* view;
        const char* button;
    } cases[] = {
        {"person in charge", Json::object(), "1001", "managing", ""},
        {"person in charge at 100", {{"schedule", 100}}, "1001", "managing", "归档"},
        {"proposer at 100", {{"isMain", "0"}, {"isproposer", "1"}, {"schedule", "100"}}, "1001", "managing", "归档"},
        {"member", {{"isMain", 0}}, "2002", "read-only", ""},
        {"member at 100", {{"isMain", 0}, {"schedule", 100}}, "3003", "read-only", ""},
        {"neither member nor in charge", {{"isMain", 0}}, "1001", "none", ""},
        {"another role value", {{"isMain", 2}, {"isproposer", 1}}, "2002", "none", ""},
        {"archived, person in charge", {{"isEnd", 1}, {"schedule", 100}}, "1001", "read-only", "删除"},
        {"archived, proposer", {{"isEnd", 1}, {"isMain", 0}, {"isproposer", 1}}, "1001", "read-only", "删除"},
        {"archived, missing flag", {{"isEnd", nullptr}}, "1001", "read-only", "删除"},
        {"archived, a plain member", {{"isEnd", 1}, {"isMain", 0}}, "2002", "read-only", ""},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        Session s = openHub(c.changes, c.userid);
        EXPECT_EQ(shownView(s), c.view);
        EXPECT_EQ(rightButton(s), c.button);
    }
}

// No record is stored for 8801 here, so both views must start hidden and the bar button must be
// absent until a load delivers something to judge by.
TEST(ProjectHubIos, NothingShowsBeforeTheRecordArrives) {
    Session s = projectSession(sim::Os::Ios);
    s.open(10036, Json{{"contentId", 8801}}, "项目详情");
    EXPECT_EQ(shownView(s), "none");
    EXPECT_EQ(rightButton(s), "");
}

TEST(ProjectHubIos, RowsPreviewsAndMembersOfTheManagingView) {
    Session s = openHub();
    // One joined string pins the order of the rows as well as their texts, and a widget that
    // should be hidden would show up as an extra part.
    EXPECT_EQ(shownTexts(shownViewRoot(s)),
              "新办公楼装修|负责人|张三|总进度|60%|任务板|(1)|李四 , 03/07-03/09 , 拆除旧隔断|进行中|动态墙|(1)|王五,图纸已确认|03/04|"
              "干系人|(2)|李四|王五|添加干系人");
    EXPECT_EQ(colour(s, "新办公楼装修"), "#45BDE4");
    EXPECT_EQ(colour(s, "进行中"), "#5DD07C");
    // Counts the visible images whose address carries uid=2002. The comparison adds 1 only for a
    // width above zero, so a portrait that was never laid out leaves the total short of 2.
    int round = 0;
    for (auto* iv : s.findAll<ios::ImageView>())
        if (iv->isShown() && iv->imageURL().find("uid=2002") != std::string::npos) round += iv->frame().width > 0;
    EXPECT_EQ(round, 2);  // the task preview's portrait and the member tile
}

TEST(ProjectHubIos, TaskStatusesAndEventTimes) {
    // Each case overlays one task and one event. An event of the current day shows its hour: 600
    // seconds before kNow reads 08:50. An older one shows month and day, and a null or absent time
    // shows no label. A status outside the known ones, such as 7, shows no label either.
    struct Case {
        Json task;
        Json event;
        const char* status;   // "" for none
        const char* colour;
        const char* time;
    } cases[] = {
        {{{"projectstatus", 0}}, {{"evolvetime", kNow - 600}}, "待进行", "#3CB5FB", "08:50"},
        {{{"projectstatus", "2"}}, {{"evolvetime", nullptr}}, "已完成", "#999999", ""},
        {{{"projectstatus", 3}}, {{"evolvetime", kMarch4At1430}}, "延期", "#FB5B47", "03/04"},
        {{{"projectstatus", 4}}, Json::object(), "待定", "#3CB5FB", ""},
        {{{"projectstatus", 7}}, Json::object(), "", "", ""},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.status);
        // Copied by value, since the record it is taken from is a temporary that is gone after
        // this statement. Starting from the default task keeps the preview text the same in each
        // case, so it can serve as the search key below.
        Json task = projectRecord()["projectlist"][0];
        for (auto& [k, v] : c.task.items()) task[k] = v;
        Json event{{"evolveuser", 3003}, {"evolveusername", "王五"}, {"evolvename", "图纸"}};
        for (auto& [k, v] : c.event.items()) event[k] = v;
        Session s = openHub({{"projectlist", Json::array({task})}, {"evolvelist", Json::array({event})}});
        auto* preview = s.get("李四 , 03/07-03/09 , 拆除旧隔断").parent();
        // The separator is expected only together with a status, so an empty but visible label
        // would fail the comparison.
        EXPECT_EQ(shownTexts(*preview), std::string("李四 , 03/07-03/09 , 拆除旧隔断") + (*c.status ? "|" : "") + c.status);
        // Without a status there is no label to look up, and a search for an empty text would
        // prove nothing.
        if (*c.status) {
            EXPECT_EQ(colour(s, c.status), c.colour);
        }
        EXPECT_EQ(shownTexts(*s.get("王五,图纸").parent()), std::string("王五,图纸") + (*c.time ? "|" : "") + c.time);
    }
}

// User 2002 stays in the read-only view after the member list is emptied only because the new
// record is also archived; an open project would show a non-member nothing. The counts remain (1),
// (1) and (2) beside empty lists, so they are not the lengths of those lists.
TEST(ProjectHubIos, AReloadShowsOnlyTheNewRecordAndTheReadOnlyViewHidesAnEmptyStrip) {
    Session s = openHub({{"isMain", 0}}, "2002");
    EXPECT_TRUE(s.shows("王五"));
    s.record(kProject, 8801, projectRecord({{"isEnd", 1}, {"member", ""}, {"memberName", ""}, {"projectlist", Json::array()},
                                            {"evolvelist", Json::array()}, {"eventName", "改名了"}}));
    // The new record is already on the server at this point, so the reload that the notification
    // starts picks it up, and idle lets it finish before the texts are read.
    ios::NotificationCenter::defaultCenter().postNotificationName(kProject);
    s.idle();
    EXPECT_EQ(shownTexts(shownViewRoot(s)), "改名了|负责人|张三|总进度|60%|任务板|(1)|动态墙|(1)|干系人|(2)");
}

TEST(ProjectHubIos, TheOpenings) {
    // A section's heading and its preview lead to the same screen with the same parameters. The
    // project's id travels as contentId to the basic information but as pcatid to the tasks and
    // events.
    struct Case {
        const char* tap;
        const char* open;
    } cases[] = {
        {"新办公楼装修", R"(open 10040 "项目基本信息" {"contentId":8801,"function":0,"functionExt":10040})"},
        {"任务板", R"(open 10042 "项目任务" {"function":0,"functionExt":10042,"isEnd":0,"pcatid":8801})"},
        {"李四 , 03/07-03/09 , 拆除旧隔断", R"(open 10042 "项目任务" {"function":0,"functionExt":10042,"isEnd":0,"pcatid":8801})"},
        {"动态墙", R"(open 10047 "项目动态" {"function":0,"functionExt":10047,"isEnd":0,"pcatid":8801})"},
        {"王五,图纸已确认", R"(open 10047 "项目动态" {"function":0,"functionExt":10047,"isEnd":0,"pcatid":8801})"},
    };
    // Both views must open the same screens, so the five taps run once in each, every time in a
    // new session.
    for (bool managing : {true, false}) {
        for (auto& c : cases) {
            SCOPED_TRACE(std::string(c.tap) + (managing ? " managing" : " read-only"));
            Session s = managing ? openHub() : openHub({{"isMain", 0}}, "2002");
            // Drops the opening of the hub itself, so that opens() holds only what the tap caused.
            s.clearEvents();
            s.tap(c.tap);
            EXPECT_EQ(s.opens(), (std::vector<std::string>{c.open}));
            // If no screen is registered for the target, the hub stays on top and the last log
            // line must say so. Calling rfind with position 0 tests for a prefix, so the rest of
            // the line is free.
            if (s.topPlugin() == 10036) {
                EXPECT_EQ(s.host().events().allLines().back().rfind("info no plugin 100", 0), 0u);
            }
        }
    }
}

// ---- progress

TEST(ProjectHubIos, TheProgressEditorChecksTheNumberThenPostsIt) {
    // The number pad types digits only; other texts arrive pasted.
    struct Case {
        const char* text;
        bool pasted;
        const char* alert;   // null: posted
        const char* posted;
    } cases[] = {
        {"100", false, nullptr, "100"},          {"0", false, nullptr, "0"},
        {"007", false, nullptr, "7"},            {"101", false, "进度不能超过100", ""},
        {"", false, "进度只能是数字", ""},        {"45.5", true, nullptr, "45.5"},
        {"-1", true, "进度不能小于0", ""},        {"5成", true, "进度只能是数字", ""},
    };
    // Both bounds are allowed: 0 and 100 are posted, 101 and -1 are refused. Leading zeros go, so
    // 007 is posted as 7, while 45.5 keeps its fraction. An empty text is refused as not being a
    // number, not read as 0.
    for (auto& c : cases) {
        SCOPED_TRACE(c.text);
        Session s = openHub();
        s.tap("60%");
        auto* area = s.first<ios::TextView>();
        // The row reads 60% but the editor gets the bare number, which could be posted as it
        // stands.
        EXPECT_EQ(area->text(), "60");
        EXPECT_EQ(area->keyboardType(), 1);
        EXPECT_TRUE(area->isFirstResponder());
        // setText puts the text in directly, past the number pad. Typing replaces the 60 already
        // there: the case "100" posts 100, not 60100.
        if (c.pasted) area->setText(c.text);
        else s.type(c.text);
        s.clearEvents();
        s.tap("确定");
        if (c.alert) {
            EXPECT_EQ(s.alerts(), (std::vector<std::string>{std::string("alert \"提示\" \"") + c.alert + "\""}));
            EXPECT_TRUE(s.requestLines().empty());
            // Dismissing the alert must lead back to the open editor with the refused text
            // untouched, so the user can correct it.
            s.choose(0);
            EXPECT_EQ(s.first<ios::TextView>()->text(), c.text);
        } else {
            EXPECT_EQ(s.requestLines(), (std::vector<std::string>{std::string("request item_edit func=companyevent itemid=8801&opinion=edit&schedule=") + c.posted}));
            // A success closes the editor and reloads the hub's own record. No notification goes
            // out, unlike after archive and delete.
            EXPECT_TRUE(s.host().topScreen()->modals.empty());
            EXPECT_EQ(s.detailLoads(), (std::vector<std::string>{"load detail companyevent 8801"}));
            EXPECT_TRUE(s.notifications().empty());
        }
    }
}

TEST(ProjectHubIos, ARefusedOrFailedProgressKeepsTheEditorAndItsText) {
    // One round loses the request on the network, the other gets an answer with status 0. The
    // first shows a fixed text, the second the server's own message.
    for (bool fail : {true, false}) {
        Session s = openHub();
        s.tap("60%");
        s.type("80");
        // The reply has to be set up before the confirming tap, because that tap sends the
        // request.
        if (fail) s.replyFail();
        else s.reply(R"({"status":0,"message":"项目已锁定"})");
        s.clearEvents();
        s.tap("确定");
        EXPECT_EQ(s.alerts().back(), fail ? "alert \"提示\" \"网络信号较差提交失败，请重新提交\"" : "alert \"提示\" \"项目已锁定\"");
        s.choose(0);
        EXPECT_FALSE(s.host().topScreen()->modals.empty());
        EXPECT_TRUE(s.detailLoads().empty());
        // The typed progress stays in the hub's record: the editor shows it when it opens again.
        s.tap("返回");
        // The row still reads 60%, since nothing was reloaded or redrawn, although the editor
        // behind it now starts with 80.
        s.tap("60%");
        EXPECT_EQ(s.first<ios::TextView>()->text(), "80");
    }
}

// ---- members

TEST(ProjectHubIos, TheMemberPickerStartsWithTheMembersAndPostsTheWholeNewList) {
    Session s = openHub();
    s.tap("添加干系人");
    ASSERT_NE(s.host().iosPicker(), nullptr);
    // Ids are joined with a comma after each one, the last included. The request below uses the
    // same form.
    EXPECT_EQ(s.host().iosPicker()->selectedUserList(), "2002,3003,");
    s.membersNone();  // nobody ticked: nothing is sent, the picker stays
    EXPECT_TRUE(s.requestLines().empty());
    ASSERT_NE(s.host().iosPicker(), nullptr);
    s.clearEvents();
    // The new choice drops 2002, keeps 3003 and adds 4004. The request carries the resulting list
    // and not the differences, so leaving an id out is what removes a member.
    s.members(Json::array({member("3003", "王五"), member("4004", "赵六")}));
    EXPECT_EQ(s.requestLines(), (std::vector<std::string>{"request item_edit func=companyevent itemid=8801&opinion=edit&member=3003,4004,"}));
    EXPECT_EQ(s.host().iosPicker(), nullptr);
    EXPECT_EQ(s.detailLoads(), (std::vector<std::string>{"load detail companyevent 8801"}));
    EXPECT_TRUE(s.notifications().empty());
}

// Here a failure does reload the record, unlike a failed progress edit, which leaves it alone.
// Both keep their input open for another try.
TEST(ProjectHubIos, AFailedOrRefusedMemberChangeReloadsAndKeepsThePicker) {
    struct Case {
        bool fail;
        const char* reply;
        const char* alert;
    } cases[] = {
        {true, "", "网络错误，请检查连接后重试"},
        {false, R"({"status":0,"message":"成员已满"})", "成员已满"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.alert);
        Session s = openHub();
        s.tap("添加干系人");
        if (c.fail) s.replyFail();
        else s.reply(c.reply);
        s.clearEvents();
        s.members(Json::array({member("3003", "王五")}));
        EXPECT_EQ(s.alerts(), (std::vector<std::string>{std::string("alert \"提示\" \"") + c.alert + "\""}));
        // Checked before the alert is dismissed: the reload does not wait for the user's answer.
        EXPECT_EQ(s.detailLoads(), (std::vector<std::string>{"load detail companyevent 8801"}));
        s.choose(0);
        EXPECT_NE(s.host().iosPicker(), nullptr);
    }
}

// The member picker, the progress editor and the delete question answer by the record as it
// now stands: a failed member change reloads a project that was handed over or archived
// meanwhile and leaves the picker open, and a change notification reloads such a record while
// the editor or the question is open; the answer that comes after sends nothing, and the picker
// or the editor closes.
TEST(ProjectHubIos, AnAnswerAfterALoadThatTookTheChangeAwaySendsNothing) {
    struct Case {
        const char* name;
        Json reloaded;
        const char* view;   // the view of the reloaded record
    } cases[] = {
        {"handed over", {{"isMain", 0}}, "none"},
        {"archived", {{"isEnd", 1}}, "read-only"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        {
            Session s = openHub();
            s.tap("添加干系人");
            // The failure keeps the picker open and triggers a reload, which then finds the record
            // replaced on the next line. Both must be in place before the members are sent.
            s.replyFail();
            s.record(kProject, 8801, projectRecord(c.reloaded));
            s.members(Json::array({member("3003", "王五")}));
            s.choose(0);
            ASSERT_NE(s.host().iosPicker(), nullptr);
            // The hub beneath has already changed its view while the picker is still open, which
            // is the state the second answer must cope with.
            EXPECT_EQ(shownView(s), c.view);
            s.clearEvents();
            s.members(Json::array({member("3003", "王五")}));
            EXPECT_TRUE(s.requestLines().empty());
            EXPECT_EQ(s.host().iosPicker(), nullptr);
        }
        {
            Session s = openHub();
            s.tap("60%");
            s.type("80");
            // Replaced while the editor is open with 80 typed in, so that the confirmation meets a
            // record that no longer allows the edit.
            s.record(kProject, 8801, projectRecord(c.reloaded));
            ios::NotificationCenter::defaultCenter().postNotificationName(kProject);
            s.idle();
            s.clearEvents();
            s.tap("确定");
            EXPECT_TRUE(s.requestLines().empty());
            EXPECT_TRUE(s.host().topScreen()->modals.empty());
        }
    }
    // The delete question of an archived project, answered once a load found it handed over.
    Session s = openHub({{"isEnd", 1}});
    // Presses the right bar button, which on an archived project is delete, and leaves its
    // question open.
    s.tapBar(true);
    // Still archived, but user 1001 is no longer in charge and is not the proposer, so the right
    // to delete is gone.
    s.record(kProject, 8801, projectRecord({{"isEnd", 1}, {"isMain", 0}}));
    ios::NotificationCenter::defaultCenter().postNotificationName(kProject);
    s.idle();
    s.clearEvents();
    s.done();
    EXPECT_TRUE(s.requestLines().empty());
    EXPECT_TRUE(s.closes().empty());
}

// ---- archive and delete

TEST(ProjectHubIos, ArchiveAndDeleteCloseTheHubAndNotify) {
    // Archiving is an edit that is sent at once; deleting is a request of its own and asks first.
    struct Case {
        Json changes;
        bool question;
        const char* request;
    } cases[] = {
        {{{"schedule", 100}}, false, "request item_edit func=companyevent itemid=8801&opinion=archive"},
        {{{"isEnd", 1}}, true, "request item_delete func=companyevent itemid=8801"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.request);
        Session s = openHub(c.changes);
        s.clearEvents();
        s.tapBar(true);
        if (c.question) {
            EXPECT_EQ(s.alerts(), (std::vector<std::string>{R"(alert "提示" "你确定删除吗？")"}));
            // Cancelling must send nothing and leave the button working, so the question is raised
            // a second time and then confirmed.
            s.cancel();
            EXPECT_TRUE(s.requestLines().empty());
            s.tapBar(true);
            s.done();
        }
        EXPECT_EQ(s.requestLines(), (std::vector<std::string>{c.request}));
        // The hub closes itself, and the notification is what makes the project list reload its
        // selected tab.
        EXPECT_EQ(s.closes(), (std::vector<std::string>{"close 10036"}));
        EXPECT_EQ(s.notifications(), (std::vector<std::string>{"notify companyevent"}));
    }
}

// A failure must neither close the hub nor notify, since the project is unchanged; the button
// stays so that the user can try again.
TEST(ProjectHubIos, AFailedArchiveLeavesTheHubWithItsButton) {
    Session s = openHub({{"schedule", 100}});
    s.replyFail();
    s.tapBar(true);
    EXPECT_EQ(s.alerts().back(), "alert \"提示\" \"网络信号较差提交失败，请重新提交\"");
    s.choose(0);
    EXPECT_EQ(s.topPlugin(), 10036);
    EXPECT_EQ(rightButton(s), "归档");
    EXPECT_TRUE(s.notifications().empty());
}

}  // namespace
