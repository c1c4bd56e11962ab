// The application detail (10010) on both front-ends: header, icons, decision boxes, the panel
// of the approver whose turn it is, the held opinion, the decision and what follows it.
#include "GeneralSupport.h"
#include "host/android/Activity.h"
#include "host/android/TextView.h"
#include "host/ios/Label.h"
#include "host/ios/VMViewController.h"
#include "host/sim/Host.h"

using namespace vm;
using namespace vm::harness;

namespace {

// The record is put in place before the opening, because opening loads it. It is filed under 5001
// whatever id the record itself carries.
Session openDetail(sim::Os os, const Json& record) {
    Session s = generalSession(os);
    s.record(kApply, 5001, record);
    s.open(10010, Json{{"contentId", 5001}}, "审批详情");
    return s;
}

// Works on its own copy, so calls can be nested and the caller's record stays as it was. A
// discarded value removes the key, while null is written as a null.
Json with(Json record, const std::string& key, const Json& value) {
    if (value.is_discarded()) record.erase(key);
    else record[key] = value;
    return record;
}
// Differs from nullptr, so a case can tell a missing key from one that is present but null.
const Json kAbsent = Json::value_t::discarded;

// Gives both front-ends one entry to their widget tree: the top activity if there is one,
// otherwise the view of the top iOS controller.
ui::Widget& root(Session& s) {
    if (s.host().topActivity()) return *s.host().topActivity();
    return *s.host().topIosController()->view();
}

// The decision boxes, top to bottom, as their texts.
std::vector<std::string> boxes(Session& s) {
    // A box is found by its state line, which must be shown and start with the label; iOS has four
    // spaces inside it and Android two. The texts of the line's parent then make up the box,
    // joined as in "状  态：已通过|审批人：王五|批复意见：同意|留言：".
    std::vector<std::string> out;
    ui::forEachInTree(root(s), [&](ui::Widget& w) {
        std::string t = w.shownText();
        if (w.isShown() && (t.rfind("状    态：", 0) == 0 || t.rfind("状  态：", 0) == 0)) out.push_back(shownTexts(*w.parent()));
    });
    return out;
}

// The agree button must be visible, while for the disagree button it is enough to be found.
bool panelShown(Session& s) {
    ui::Widget* agree = s.find("同意");
    return agree && agree->isShown() && s.find("不同意");
}

TEST(ApplicationDetail, TheHeaderBodyAndPriorityLineOnBothFrontEnds) {
    Session ios = openDetail(sim::Os::Ios, applicationRecord());
    // Compares the whole list, so a second load during the opening would fail as well.
    EXPECT_EQ(ios.detailLoads(), std::vector<std::string>{"load detail companyapply 5001"});
    EXPECT_TRUE(ios.shows("审批详情"));
    for (const char* t : {"采购笔记本电脑", "李四", "2015.03.05", "09:00", "部门新进两名员工，需要采购两台笔记本电脑", "优先级:"})
        EXPECT_TRUE(ios.shows(t)) << t;
    EXPECT_NE(ios.dump().find("url=http://10.0.0.2/userFaceImage.jsp?uid=1002&subnail=1"), std::string::npos);
}

TEST(ApplicationDetail, TheAndroidHeaderBodyAndPriorityLine) {
    Session s = openDetail(sim::Os::Android, applicationRecord());
    // Android joins sender and time into one text and writes the date with dashes, where iOS has
    // separate texts and dots. The colon after the priority label is also the full-width one here.
    for (const char* t : {"流程审批详情", "采购笔记本电脑", "李四  2015-03-05 09:00", "部门新进两名员工，需要采购两台笔记本电脑", "优先级："})
        EXPECT_TRUE(s.shows(t)) << t;
    EXPECT_NE(s.dump().find("url=http://10.0.0.2/userFaceImage.jsp?uid=1002&subnail=1"), std::string::npos);
    EXPECT_TRUE(s.get("优先级：").showsImage("light.png"));
}

// On iOS state 0 waits, 1 has passed and anything else, even a missing state, shows the fail icon.
// Priority 3 or none gives no icon on iOS, while Android shows light for 3 and gray for none.
// Numbers sent as text count like numbers.
TEST(ApplicationDetail, IconsByStateAndPriorityOnEachFrontEnd) {
    struct Case {
        const char* name;
        Json state, priority;
        std::vector<std::string> ios;   // the state icon, then the priority icon
        std::string android;            // the priority icon
    } cases[] = {
        {"waitingNormal", 0, 0, {"wait.png", "gray.png"}, "gray.png"},
        {"passedUrgent", 1, 1, {"pass.png", "light.png"}, "light.png"},
        {"notPassedText", "2", "1", {"fail.png", "light.png"}, "light.png"},
        {"others", 7, 3, {"fail.png"}, "light.png"},
        {"absent", kAbsent, kAbsent, {"fail.png"}, "gray.png"},
    };
    for (auto& c : cases) {
        Json record = with(with(applicationRecord(), "applystatus", c.state), "priority", c.priority);
        {
            // The inner block ends the iOS session before the Android one starts.
            Session s = openDetail(sim::Os::Ios, record);
            EXPECT_EQ(shownImages(root(s), kCodeImages), c.ios) << c.name;
        }
        Session s = openDetail(sim::Os::Android, record);
        EXPECT_EQ(shownImages(root(s), kCodeImages), std::vector<std::string>{c.android}) << c.name;
    }
}

// Status 1 reads as passed and 0 as not passed on both. An unknown 7 leaves the state blank on iOS
// but reads as passed on Android.
TEST(ApplicationDetail, ABoxPerReplyEntryRebuiltOnEveryLoad) {
    Json entries = Json::array({{{"replystatus", "1"}, {"approverName", "王五"}, {"replyBody", "同意"}},
                                {{"replystatus", "0"}, {"approverName", "赵六"}, {"replyBody", "预算超了"}},
                                {{"replystatus", "7"}, {"approverName", "钱七"}, {"replyBody", ""}}});
    struct Case {
        sim::Os os;
        std::vector<std::string> boxes;
    } cases[] = {
        {sim::Os::Ios, {"状    态：已通过|审批人：王五|批复意见：同意", "状    态：未通过|审批人：赵六|批复意见：预算超了",
                        "状    态：|审批人：钱七|批复意见："}},
        {sim::Os::Android, {"状  态：已通过|审批人：王五|批复意见：同意|留言：", "状  态：未通过|审批人：赵六|批复意见：预算超了|留言：",
                            "状  态：已通过|审批人：钱七|批复意见：|留言："}},
    };
    for (auto& c : cases) {
        Session s = openDetail(c.os, with(applicationRecord(), "replylist", entries));
        EXPECT_EQ(boxes(s), c.boxes);
        // A decision reloads the record: the boxes are those of the reloaded one, once each.
        s.record(kApply, 5001, with(applicationRecord(), "replylist", Json::array({entries[1]})));
        s.tap("同意");
        // The reloaded record holds just the second entry, so one box is expected; boxes added to
        // the old ones would give four.
        EXPECT_EQ(boxes(s), std::vector<std::string>{c.boxes[1]});
        s.record(kApply, 5001, with(applicationRecord(), "replylist", kAbsent));
        s.tap("同意");
        // A record without a reply list must clear the boxes of the load before it.
        EXPECT_TRUE(boxes(s).empty());
    }
}

// The session's user is 1001, and the id matches as a number or as text. Another id, a missing key
// and null each keep the panel hidden.
TEST(ApplicationDetail, OnlyTheUserNamedAsCurrentApproverSeesThePanel) {
    struct Case {
        const char* name;
        Json nowApprover;
        bool shown;
    } cases[] = {
        {"number", 1001, true}, {"text", "1001", true}, {"another", 1002, false}, {"absent", kAbsent, false}, {"null", nullptr, false},
    };
    for (auto os : {sim::Os::Ios, sim::Os::Android})
        for (auto& c : cases) {
            Session s = openDetail(os, with(applicationRecord(), "nowapproverID", c.nowApprover));
            EXPECT_EQ(panelShown(s), c.shown) << sim::osName(os) << " " << c.name;
        }
}

// ---- iOS: the held opinion and the decision

TEST(ApplicationDetailIos, TheHeldOpinionIsEditedInTheWriterAndSentWithTheDecision) {
    // Leaving the writer by the back button drops the typed text, and confirming keeps it. The
    // hint stays away after the first visit even though that one was abandoned.
    Session s = openDetail(sim::Os::Ios, applicationRecord());
    EXPECT_TRUE(s.shows("批复意见"));
    EXPECT_TRUE(s.shows("预算内"));
    s.tap("预算内");
    EXPECT_EQ(ui::focusedWidget()->shownText(), "预算内");   // the writer, keyboard up
    s.type("改了又放弃");
    s.tap("返回");
    EXPECT_TRUE(s.shows("预算内"));
    EXPECT_FALSE(s.shows("批复意见"));   // the hint has gone for good
    s.tap("预算内");
    s.type("同意采购");
    s.tap("确定");
    EXPECT_TRUE(s.shows("同意采购"));
    // The held opinion is not a reply yet, so no box has been added.
    EXPECT_EQ(boxes(s).size(), 1u);
    // Drops what the opening recorded, so the comparison below sees the decision's request alone.
    s.clearEvents();
    s.tap("不同意");
    EXPECT_EQ(s.requestLines(), std::vector<std::string>{"request item_edit func=companyapply itemid=5001&opinion=no&replyBody=同意采购"});
}

TEST(ApplicationDetailIos, AgreeingWithoutWritingSendsTheRecordsOwnOpinionOrNone) {
    // With no opinion in the record the replyBody field is still sent, just empty.
    for (auto [replyBody, sent] : {std::pair{Json("预算内"), "预算内"}, std::pair{kAbsent, ""}}) {
        Session s = openDetail(sim::Os::Ios, with(applicationRecord(), "replyBody", replyBody));
        s.tap("同意");
        EXPECT_EQ(s.requestLines(), std::vector<std::string>{"request item_edit func=companyapply itemid=5001&opinion=yes&replyBody=" +
                                                            std::string(sent)});
    }
}

TEST(ApplicationDetailIos, ADecisionHidesThePanelAndOnlyASuccessReloads) {
    for (auto& c : replyOutcomes("已被他人审批")) {
        Session s = openDetail(sim::Os::Ios, applicationRecord());
        s.tap("预算内");
        s.type("尽快采购");
        s.tap("确定");
        // The server has moved on: the next approver's turn, one more box.
        Json next = with(applicationRecord(), "nowapproverID", 1003);
        next["replylist"].push_back({{"replystatus", "1"}, {"approverName", "张三"}, {"replyBody", "尽快采购"}});
        next["replyBody"] = "";
        // Stored before the decision, so that a reload after it finds the next approver's version.
        s.record(kApply, 5001, next);
        s.clearEvents();
        answer(s, c);
        // Taps the widget directly and leaves the work pending until idle(), so the two checks in
        // between see the request still running.
        ui::tapTarget(&s.get("同意"))->tap();
        EXPECT_FALSE(panelShown(s)) << c.name;                       // hidden at the tap
        EXPECT_TRUE(s.host().topIosController()->isProgressShown());
        s.idle();
        EXPECT_FALSE(s.host().topIosController()->isProgressShown());
        EXPECT_EQ(s.alerts(), c.alerts) << c.name;
        // An accepted decision loads the record once more. A refused one loads nothing, so the
        // screen keeps what it had.
        EXPECT_EQ(s.detailLoads().size(), c.accepted ? 1u : 0u) << c.name;
        // The detail stays open after either outcome and notifies no one.
        EXPECT_TRUE(s.closes().empty());
        EXPECT_TRUE(s.notifications().empty());
        if (c.accepted) {
            // The panel stays hidden because the reloaded record names 1003, not the user 1001.
            // The one box from before and the one added make two.
            EXPECT_FALSE(panelShown(s));
            EXPECT_EQ(boxes(s).size(), 2u);
        } else {
            // After a refusal the panel comes back with the written opinion, so the user can try
            // again without retyping.
            EXPECT_TRUE(panelShown(s)) << c.name;
            EXPECT_TRUE(s.shows("尽快采购")) << c.name;
            EXPECT_EQ(boxes(s).size(), 1u);
        }
    }
}

// ---- Android: the decision

TEST(ApplicationDetailAndroid, ADecisionSendsTheInputUnderItsProgressAndReloadsOn10004) {
    for (auto [button, opinion] : {std::pair{"同意", "yes"}, std::pair{"不同意", "no"}}) {
        // Android takes the id it sends from the record, so the record is given one here, as text.
        Session s = openDetail(sim::Os::Android, with(applicationRecord(), "itemid", "5001"));
        s.fill("批复意见", "请尽快");
        Json next = with(applicationRecord(), "nowapproverID", "1003");
        next["replylist"].push_back({{"replystatus", "1"}, {"approverName", "张三"}, {"replyBody", "请尽快"}});
        s.record(kApply, 5001, next);
        s.clearEvents();
        ui::tapTarget(&s.get(button))->tap();
        EXPECT_EQ(s.host().topActivity()->progressText(), "提示: 提交批复意见");
        // Unlike iOS, Android leaves the panel in place during the request and hides it when the
        // reloaded record names another approver.
        EXPECT_TRUE(panelShown(s));   // unchanged while it runs
        s.idle();
        EXPECT_EQ(s.requestLines(), std::vector<std::string>{"request item_edit - func=companyapply&ticket=***&itemid=5001"
                                                            "&opinion=" + std::string(opinion) + "&replyBody=请尽快"});
        EXPECT_EQ(s.detailLoads(), std::vector<std::string>{"load detail companyapply 5001"});
        EXPECT_FALSE(panelShown(s));
        EXPECT_EQ(boxes(s).size(), 2u);
        // The reload does not clear the input, even though the panel around it is now hidden.
        EXPECT_EQ(s.first<android::EditText>()->getText(), "请尽快");
        EXPECT_TRUE(s.toasts().empty());
    }
}

// Of three taps before idle() the first wins: one request goes out, with opinion yes, and the
// later no is dropped rather than queued.
TEST(ApplicationDetailAndroid, ASecondTapWhileADecisionIsUnderWayPostsNothing) {
    Session s = openDetail(sim::Os::Android, with(applicationRecord(), "itemid", "5001"));
    s.clearEvents();
    ui::tapTarget(&s.get("同意"))->tap();
    ui::tapTarget(&s.get("同意"))->tap();
    ui::tapTarget(&s.get("不同意"))->tap();
    s.idle();
    EXPECT_EQ(s.requestLines(), std::vector<std::string>{"request item_edit - func=companyapply&ticket=***&itemid=5001"
                                                        "&opinion=yes&replyBody="});
    // Once it has ended, the next decision goes out.
    s.tap("不同意");
    // The events were not cleared in between, so the two lines are the first decision and this
    // one.
    EXPECT_EQ(s.requestLines().size(), 2u);
}

// Commands 110 and 690 must not load anything, while 10004 reloads the record. The new one is
// still filed under 5001 but carries id 5009, and the decision must send that id instead of the
// one the screen was opened with.
TEST(ApplicationDetailAndroid, OtherCommandsAreIgnoredAndADecisionCarriesTheLastRecordsId) {
    Session s = openDetail(sim::Os::Android, applicationRecord());
    s.clearEvents();
    s.command(110);
    s.command(690, std::string("1"), Json{{"userlist", "1002_"}});
    EXPECT_TRUE(s.detailLoads().empty());
    s.record(kApply, 5001, applicationRecord(5009));
    s.command(10004, std::string("1"));
    s.clearEvents();
    s.tap("同意");
    // The fields start with func and ticket, so index 2 is itemid.
    EXPECT_EQ(s.requests().front().fields[2].second, "5009");
}

}  // namespace
