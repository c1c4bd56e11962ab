// Signing in: the sign button, the chooser, the sign form with its location and the sign-in
// request of the attendance list (10004) on both front-ends, and the stand-alone sign-in (10006).
#include "Support.h"
#include "host/android/Commands.h"
#include "host/android/Layouts.h"
#include "host/android/TextView.h"
#include "host/ios/Button.h"
#include "host/ios/Label.h"

namespace command = vm::android::command;

using namespace vm;
using namespace vm::harness;

namespace {

// The two moments most cases tell apart: 09:00, when the session starts and the form is opened,
// and 09:05, when the fix arrives. In a request they read 1425517200 and 1425517500.
long long at0900() { return march(5, 9, 0); }
long long at0905() { return march(5, 9, 5); }

// The two builders hold the fixed start of each front-end's request. iOS sends no ticket; Android
// sends one, which the log prints as ***. The field order after it also differs, so each test
// spells its fields out.
std::string iosSignIn(const std::string& fields) { return "request item_add func=companyattendancerecord " + fields; }
std::string androidSignIn(const std::string& fields) {
    return "request item_add - ticket=***&func=companyattendancerecord&" + fields;
}

void openIosForm(Session& s, const std::string& choice) {
    s.tap("打卡");
    s.tap(choice);
}

// The chooser's cells carry the tags 401 to 404 (sign types 1 to 4).
void openAndroidForm(Session& s, int type) {
    s.tap("打卡");
    // The type must be 1 to 4: tag 400 belongs to the overlay around the cells, and a tap on it
    // closes the chooser.
    s.tapTag(400 + type);
}

// The whole iOS path: choose a type, receive a fix, enter a remark, send. On success the form goes
// away and the list reloads, but the screen itself stays open, whereas Android closes it.
TEST(IosSignIn, AStartOfWorkWithALocationAndARemarkIsSentAndTheListReloads) {
    Session s = standardSession(sim::Os::Ios);
    s.open(10004);
    openIosForm(s, "上班");
    EXPECT_TRUE(s.shows("2015-03-05"));
    EXPECT_TRUE(s.shows("09:00:00"));
    // The clock moves before the fix is delivered, because "submitTime" is taken when the fix
    // arrives. Here it becomes 09:05 although the form was opened at 09:00.
    s.now("2015-03-05 09:05");
    s.location("上海市徐汇区漕溪北路", 31.2304, 121.4737);
    EXPECT_TRUE(s.shows("上海市徐汇区漕溪北路"));
    s.fill("备注：", "早会");
    // The button of the remark editor, which sends straight away; 确认打卡 on the form is not needed
    // after it.
    s.tap("确定");
    EXPECT_EQ(s.requestLines(),
              (std::vector<std::string>{iosSignIn("type=1&address=上海市徐汇区漕溪北路&latitude=31.2304&longitude=121.4737&submitTime=" +
                                                  std::to_string(at0905()) + "&remark=早会")}));
    EXPECT_TRUE(s.alerts().empty());
    EXPECT_FALSE(s.shows("确认打卡"));
    EXPECT_EQ(s.listLoads().back(), "load list companyattendancerecord 0 &type=personal");
    EXPECT_EQ(s.listLoads().size(), 2u);
    EXPECT_EQ(s.topPlugin(), 10004);
}

// Shows which values a fix replaces and when. A fix sets address, coordinates and time together;
// without one, the coordinates stay empty and the time is that of the opening.
TEST(IosSignIn, TheLocationFlowByWhenAndWhatTheFixBrings) {
    const struct {
        const char* name;
        // "before" runs on the list, before the form exists; "after" runs with the form open and
        // the clock at 09:05. Either may be null and is then skipped.
        std::function<void(Session&)> before, after;
        std::string fields;
        const char* address;
    } cases[] = {
        {"fix after opening", nullptr, [](Session& s) { s.location("漕溪北路", 31.2304, 121.4737); },
         "type=1&address=漕溪北路&latitude=31.2304&longitude=121.4737&submitTime=" + std::to_string(at0905()), "漕溪北路"},
        {"fix before opening", [](Session& s) { s.location("旧地址", 30.5, 120.5); }, nullptr,
         "type=1&address=&latitude=&longitude=&submitTime=" + std::to_string(at0900()), nullptr},
        {"fix without an address", nullptr, [](Session& s) { s.locationWithoutAddress(31.5, 121.25); },
         "type=1&address=&latitude=31.5&longitude=121.25&submitTime=" + std::to_string(at0905()), nullptr},
        {"no fix", nullptr, [](Session& s) { s.locationNone(); },
         "type=1&address=&latitude=&longitude=&submitTime=" + std::to_string(at0900()), nullptr},
        {"a fix, then a notification without one", nullptr,
         [](Session& s) {
             // The notification at 09:10 brings no fix and so changes nothing: address,
             // coordinates and the time 09:05 remain those of the first.
             s.location("漕溪北路", 31.2304, 121.4737);
             s.now("2015-03-05 09:10");
             s.locationNone();
         },
         "type=1&address=漕溪北路&latitude=31.2304&longitude=121.4737&submitTime=" + std::to_string(at0905()), "漕溪北路"},
        {"a second fix replaces every value",
         nullptr,
         [](Session& s) {
             // The second fix has no address, and the first one's address is dropped instead of
             // being kept beside coordinates it does not belong to.
             s.location("第一处", 31.1, 121.1);
             s.locationWithoutAddress(31.2, 121.2);
         },
         "type=1&address=&latitude=31.2&longitude=121.2&submitTime=" + std::to_string(at0905()), nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Session s = standardSession(sim::Os::Ios);
        s.open(10004);
        if (c.before) c.before(s);
        openIosForm(s, "上班");
        s.now("2015-03-05 09:05");
        if (c.after) c.after(s);
        if (c.address) {
            EXPECT_TRUE(s.shows(c.address));
        }
        s.tap("确认打卡");
        EXPECT_EQ(s.requestLines(), (std::vector<std::string>{iosSignIn(c.fields + "&remark=")}));
    }
}

// The time shown and the time sent can differ. Types 1 and 4 go on showing the opening time 09:00,
// types 2 and 3 show the 09:05 of the fix, yet all four send 09:05.
TEST(IosSignIn, EachTypeShowsItsTitleAndTheRightMomentAndSendsTheTimeOfTheLatestRefresh) {
    const struct {
        const char* choice;
        int type;
        const char* shownTime;
    } cases[] = {{"上班", 1, "09:00:00"}, {"下班", 2, "09:05:00"}, {"其他", 3, "09:05:00"}, {"出差", 4, "09:00:00"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.choice);
        Session s = standardSession(sim::Os::Ios);
        s.open(10004);
        openIosForm(s, c.choice);
        EXPECT_TRUE(s.shows(c.choice));
        s.now("2015-03-05 09:05");
        s.location("漕溪北路", 31.2304, 121.4737);
        EXPECT_TRUE(s.shows(c.shownTime));
        s.now("2015-03-05 09:30");  // waiting before confirming changes nothing
        s.tap("确认打卡");
        EXPECT_EQ(s.lastRequest().field("type"), std::to_string(c.type));
        EXPECT_EQ(s.lastRequest().field("submitTime"), std::to_string(at0905()));
    }
}

// No failure may cost the user the form. A reply that is not the expected JSON is treated like a
// failed transfer and shows the same network message.
TEST(IosSignIn, ARefusalOrAFailedTransferAlertsAndKeepsTheFormWithItsValues) {
    const struct {
        const char* name;
        bool fail;
        const char* reply;
        const char* alert;
    } cases[] = {
        {"refused", false, R"({"status":0,"message":"今天已打过卡"})", R"(alert "提示" "今天已打过卡")"},
        {"failed", true, "", R"(alert "提示" "网络错误，请检查连接后重试")"},
        {"no envelope", false, "<html>", R"(alert "提示" "网络错误，请检查连接后重试")"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Session s = standardSession(sim::Os::Ios);
        s.open(10004);
        openIosForm(s, "下班");
        s.location("漕溪北路", 31.2304, 121.4737);
        if (c.fail) s.replyFail();
        else s.reply(c.reply);
        s.tap("确认打卡");
        EXPECT_EQ(s.alerts(), (std::vector<std::string>{c.alert}));
        s.done();
        EXPECT_TRUE(s.shows("确认打卡"));
        EXPECT_EQ(s.listLoads().size(), 1u);
        // The watch has stopped: a later fix and a later moment change nothing that is sent.
        s.now("2015-03-05 09:20");
        // This address and these coordinates must not reach the form. The second request has to
        // equal the first in every field, its time included.
        s.location("别处", 1, 2);
        EXPECT_TRUE(s.shows("漕溪北路"));
        s.tap("确认打卡");
        // Stops here if a request is missing, since the next line reads the second entry.
        ASSERT_EQ(s.requests().size(), 2u);
        EXPECT_EQ(s.requestLines()[1], s.requestLines()[0]);
        // No reply was set for the second attempt, so it succeeds and the form closes.
        EXPECT_FALSE(s.shows("确认打卡"));
    }
}

// The form's top edge depends on the system version: it goes from 0 to -200 under 8.0 and from 64
// to -140 under 7.1. Ending the editing does not bring it back to where it started, but to -2 and
// 0.
TEST(IosSignIn, RemarkEditingMovesTheFormUpAndItsConfirmSendsAtOnce) {
    for (double version : {8.0, 7.1}) {
        SCOPED_TRACE(version);
        Session s = standardSession(sim::Os::Ios);
        s.iosVersion(version);
        s.open(10004);
        openIosForm(s, "其他");
        auto* form = s.findAs<ios::Button>("确认打卡")->superview();
        EXPECT_EQ(form->frame().y, version >= 8 ? 0 : 64);
        s.fill("备注：", "外出拜访");
        EXPECT_EQ(form->frame().y, version >= 8 ? -200 : -140);
        EXPECT_FALSE(s.shows("备注："));
        EXPECT_FALSE(s.shows("确认打卡"));
        // While the remark is edited, 取消 and 确定 are the editor's buttons. The cancel here closes
        // the editor and leaves the form open with nothing sent.
        s.tap("取消");  // ends the editing only
        EXPECT_EQ(form->frame().y, version >= 8 ? -2 : 0);
        EXPECT_TRUE(s.shows("确认打卡"));
        EXPECT_FALSE(s.shows("备注："));
        EXPECT_TRUE(s.requests().empty());
        s.type("外出拜访客户");
        s.tap("确定");
        EXPECT_EQ(s.lastRequest().field("remark"), "外出拜访客户");
    }
}

// A cancelled form leaves nothing behind: the next one has an empty remark, its own opening time
// and its own location request.
TEST(IosSignIn, CancelHidesTheFormAndTheNextChoiceMakesAFreshOne) {
    Session s = standardSession(sim::Os::Ios);
    s.open(10004);
    openIosForm(s, "上班");
    s.fill("备注：", "草稿");
    s.tap("取消");
    // The first cancel ends the remark editing, the second closes the form.
    s.tap("取消");
    EXPECT_FALSE(s.shows("确认打卡"));
    s.location("迟到的定位", 31, 121);  // reaches no form
    EXPECT_FALSE(s.shows("迟到的定位"));
    // One request per form. The late fix has not caused another, and the next form raises the
    // count to 2.
    EXPECT_EQ(s.host().location().iosRequests, 1);
    s.now("2015-03-05 09:10");
    openIosForm(s, "出差");
    EXPECT_EQ(s.host().location().iosRequests, 2);
    EXPECT_TRUE(s.shows("09:10:00"));
    EXPECT_FALSE(s.shows("草稿"));
    s.tap("确认打卡");
    EXPECT_EQ(s.requestLines(),
              (std::vector<std::string>{iosSignIn("type=4&address=&latitude=&longitude=&submitTime=" +
                                                  std::to_string(march(5, 9, 10)) + "&remark=")}));
}

TEST(IosSignIn, ATapBesideTheChoicesClosesTheChooser) {
    Session s = standardSession(sim::Os::Ios);
    s.open(10004);
    s.tap("打卡");
    EXPECT_NE(s.findAs<ios::Button>("出差"), nullptr);
    // On iOS too, tag 400 is the area around the choices.
    s.tapTag(400);
    EXPECT_EQ(s.findAs<ios::Button>("出差"), nullptr);
    EXPECT_TRUE(s.shows("打卡"));
    EXPECT_TRUE(s.requests().empty());
}

// The Android path from the other tab of the list. Once the request completes, the screen closes
// instead of reloading its list.
TEST(AndroidSignIn, AStartOfWorkIsSentWithTheTicketAndTheScreenClosesWhenItCompletes) {
    Session s = standardSession(sim::Os::Android);
    s.open(10004);
    s.tap("员工考勤");
    openAndroidForm(s, 1);
    EXPECT_TRUE(s.shows(" 上班"));
    EXPECT_EQ(s.first<android::EditText>()->getImeOptions(), android::ime::ACTION_DONE);
    s.now("2015-03-05 09:05");
    s.location("上海市徐汇区漕溪北路", 31.2304, 121.4737);
    // Here the fix also moves the shown time for type 1, while the iOS form keeps showing the
    // opening time.
    EXPECT_TRUE(s.shows("  2015-03-05 09:05:00"));
    EXPECT_TRUE(s.shows("上海市徐汇区漕溪北路"));
    s.type("早会");
    // Waiting until 09:30 has no effect on what is sent; the time stays that of the fix.
    s.now("2015-03-05 09:30");
    s.tap("确定");
    EXPECT_EQ(s.requestLines(),
              (std::vector<std::string>{androidSignIn("type=1&address=上海市徐汇区漕溪北路&remark=早会&latitude=31.2304&longitude=121.4737&submitTime=" +
                                                      std::to_string(at0905()))}));
    EXPECT_EQ(s.lastRequest().companyId, "1");
    EXPECT_EQ(s.lastRequest().command, command::kSignInDone);
    EXPECT_EQ(s.closes(), (std::vector<std::string>{"close 10004"}));
}

// Without a fix Android sends an empty "submitTime", where iOS falls back to the opening time. A
// located form that is cancelled passes nothing on to the next one.
TEST(AndroidSignIn, EachOpeningStartsEmptyAndOnlyAResultWhileItIsOpenFillsIt) {
    const struct {
        const char* name;
        // Runs with a form of type 2 open and the clock at 09:05. The steps that cancel open a
        // form of type 2 again, so every case can end with the same confirm and the same type.
        std::function<void(Session&)> steps;
        std::string fields;
        const char* shows;
    } cases[] = {
        {"result while open", [](Session& s) { s.location("漕溪北路", 31.2304, 121.4737); },
         "address=漕溪北路&remark=&latitude=31.2304&longitude=121.4737&submitTime=" + std::to_string(at0905()), "漕溪北路"},
        {"result without an address", [](Session& s) { s.locationWithoutAddress(31.5, 121.25); },
         "address=&remark=&latitude=31.5&longitude=121.25&submitTime=" + std::to_string(at0905()), "no address"},
        {"no result", [](Session& s) { s.locationNone(); }, "address=&remark=&latitude=&longitude=&submitTime=", nullptr},
        {"reopened after a located opening",
         [](Session& s) {
             s.location("第一次", 31.1, 121.1);
             s.tap("取消");
             openAndroidForm(s, 2);
         },
         "address=&remark=&latitude=&longitude=&submitTime=", nullptr},
        {"the result of a cancelled opening",
         [](Session& s) {
             s.tap("取消");
             // The request of the cancelled form is still waiting, so this fix does arrive, but no
             // form is open to take it.
             s.location("取消之后", 31.2, 121.2);
             openAndroidForm(s, 2);
         },
         "address=&remark=&latitude=&longitude=&submitTime=", nullptr},
        {"a result while the chooser is closed",
         [](Session& s) {
             s.tap("取消");
             // Sends the result command directly, without a fix from the location source, to show
             // that the screen itself drops it while no form is open.
             s.command(command::kLocationResult, std::string("别处"));
             openAndroidForm(s, 2);
         },
         "address=&remark=&latitude=&longitude=&submitTime=", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Session s = standardSession(sim::Os::Android);
        s.open(10004);
        openAndroidForm(s, 2);
        s.now("2015-03-05 09:05");
        c.steps(s);
        if (c.shows) {
            EXPECT_TRUE(s.shows(c.shows));
        } else {
            // None of the addresses that belonged to an earlier or closed form may appear.
            EXPECT_FALSE(s.shows("第一次") || s.shows("取消之后") || s.shows("别处"));
        }
        s.tap("确定");
        EXPECT_EQ(s.requestLines().back(), androidSignIn("type=2&" + c.fields));
    }
}

// Each opening of the sign form asks for a fix; the screen, kept open, holds one request (the
// latest), so that the fix that comes reaches it once.
TEST(AndroidSignIn, AFormOpenedAgainAndAgainWaitsForOneFix) {
    Session s = standardSession(sim::Os::Android);
    s.open(10004);
    // Five cancelled openings and a sixth that stays open make six requests for a fix, of which
    // one may be left waiting.
    for (int i = 0; i < 5; ++i) {
        openAndroidForm(s, 1);
        s.tap("取消");
    }
    openAndroidForm(s, 1);
    EXPECT_EQ(s.host().location().androidPending.size(), 1u);
    s.location("漕溪北路", 31.2304, 121.4737);
    EXPECT_TRUE(s.shows("漕溪北路"));
    EXPECT_TRUE(s.host().location().androidPending.empty());
}

// One overlay view serves both the chooser and the form. Its background tells them apart:
// #00000050 while choosing, #2D2D2DC8 while signing.
TEST(AndroidSignIn, TheOverlayMovesBetweenClosedChoosingAndSigning) {
    Session s = standardSession(sim::Os::Android);
    s.open(10004);
    // The overlay is hidden at this point, so it is looked up by its tag among all views, not just
    // the visible ones. The same pointer is used through all the changes below.
    auto* overlay = dynamic_cast<android::View*>(s.findTagAnywhere(400));
    ASSERT_NE(overlay, nullptr);
    EXPECT_FALSE(overlay->isShown());
    // The overlay starts below the tab row (the captions and their underlines), which stays uncovered.
    ui::Widget* list = s.find("我的考勤")->parent()->parent();
    // Both the index and the cast throw when the layout differs, so a changed tab row fails the
    // test instead of being misread.
    auto headerHeight = [&](std::size_t i) {
        return dynamic_cast<android::View&>(*list->children().at(i)).getLayoutParams()->height;
    };
    EXPECT_EQ(overlay->getLayoutParams()->topMargin, headerHeight(0) + headerHeight(1));

    s.tap("打卡");
    EXPECT_TRUE(s.shows("  出差"));
    EXPECT_EQ(overlay->backgroundColor()->hex(), "#00000050");
    // While choosing, a tap on the area outside the cells closes the overlay; while signing, the
    // same tap does nothing.
    s.tapTag(400);
    EXPECT_FALSE(overlay->isShown());
    EXPECT_TRUE(s.shows("打卡"));

    openAndroidForm(s, 2);
    EXPECT_TRUE(s.shows(" 下班"));
    EXPECT_FALSE(s.shows("打卡"));
    EXPECT_EQ(overlay->backgroundColor()->hex(), "#2D2D2DC8");
    s.tapTag(400);  // the dimmed area leaves the form open
    EXPECT_TRUE(s.shows(" 下班"));
    s.type("写了一半");
    s.tap("取消");
    openAndroidForm(s, 4);  // the latest choice is the one sent; the remark starts empty
    EXPECT_TRUE(s.shows(" 出差"));
    EXPECT_FALSE(s.shows("写了一半"));
    // Kept as a starting value, because only the one load caused by the refresh is of interest.
    std::size_t loads = s.listLoads().size();
    // A refresh also closes an open form, and the sign button returns.
    s.command(command::kRefresh);
    EXPECT_FALSE(overlay->isShown());
    EXPECT_TRUE(s.shows("打卡"));
    EXPECT_EQ(s.listLoads().size(), loads + 1);
    openAndroidForm(s, 4);
    s.tap("确定");
    EXPECT_EQ(s.lastRequest().field("type"), "4");
}

// The content id is read as the sign type. An unknown one such as 7 shows the caption of type 1
// but has no title, and confirming neither sends a request nor closes the screen.
TEST(StandAloneSignIn, TheTypeComesFromTheContentIdAndOnlyTheFourTypesAreSent) {
    const struct {
        int contentId;
        const char* caption;
        const char* title;
        bool sends;
    } cases[] = {{1, " 上班", "上班打卡", true}, {2, " 下班", "下班打卡", true}, {3, " 其他", "其他", true},
                 {4, " 出差", "出差", true},      {7, " 上班", "", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.contentId);
        Session s = standardSession(sim::Os::Android);
        s.open(10006, Json{{"contentId", c.contentId}});
        EXPECT_TRUE(s.shows(c.caption));
        EXPECT_EQ(s.screenTitle(), c.title);
        // Since the content id names no record, opening the screen loads nothing.
        EXPECT_TRUE(s.detailLoads().empty());
        s.tap("确定");
        if (c.sends) {
            // This request has no "submitTime" field at all, whereas the form of the list sends
            // the field even when it is empty.
            EXPECT_EQ(s.requestLines(), (std::vector<std::string>{androidSignIn(
                                            "type=" + std::to_string(c.contentId) + "&address=&remark=&latitude=&longitude=")}));
            EXPECT_EQ(s.lastRequest().command, command::kMessageDone);
            EXPECT_EQ(s.closes(), (std::vector<std::string>{"close 10006"}));
        } else {
            EXPECT_TRUE(s.requests().empty());
            EXPECT_EQ(s.topPlugin(), 10006);
        }
    }
}

// The shown time stays at 09:00 when the fix arrives at 09:05. "no address" is only displayed; the
// request carries an empty address next to the coordinates.
TEST(StandAloneSignIn, TheLocationFillsTheAddressAndTheMapButNotTheOpeningTime) {
    Session s = standardSession(sim::Os::Android);
    s.open(10006, Json{{"contentId", 2}});
    s.now("2015-03-05 09:05");
    s.locationWithoutAddress(20.25, 100.5);
    EXPECT_TRUE(s.shows("  2015-03-05 09:00:00"));
    EXPECT_TRUE(s.shows("  no address"));
    std::vector<std::string> urls;
    // Gathers the address of every image that has one. The comparison then also proves that the
    // map is the only such image.
    for (auto* image : s.findAll<android::ImageView>())
        if (!image->imageUrl().empty()) urls.push_back(image->imageUrl());
    // The map takes the longitude first: latitude 20.25 and longitude 100.5 become
    // center=100.5,20.25.
    EXPECT_EQ(urls, (std::vector<std::string>{s.host().settings().mapBase +
                                              "staticimage?center=100.5,20.25&width=200&height=120&zoom=14"}));
    EXPECT_EQ(s.first<android::EditText>()->getImeOptions(), android::ime::ACTION_DONE);
    s.type("到达");
    s.tap("确定");
    EXPECT_EQ(s.requestLines(),
              (std::vector<std::string>{androidSignIn("type=2&address=&remark=到达&latitude=20.25&longitude=100.5")}));
    EXPECT_FALSE(s.lastRequest().has("submitTime"));
}

TEST(StandAloneSignIn, IosShowsItsFixedRowsAndSendsNothing) {
    Session s = standardSession(sim::Os::Ios);
    s.open(10006);
    // The date is fixed text: it reads 2014-12-19 although the session's clock stands in March
    // 2015.
    for (const char* text : {"请假类型", "事假", "开始时间", "2014-12-19", "09:00"}) EXPECT_TRUE(s.shows(text)) << text;
    EXPECT_NE(s.dump().find("image=xiangxi.png"), std::string::npos);
    EXPECT_TRUE(s.detailLoads().empty());
    EXPECT_TRUE(s.requests().empty());
}

}  // namespace
