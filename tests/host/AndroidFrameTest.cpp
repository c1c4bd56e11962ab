// The Android host contract, driven through the frame test plugins 10008 (list) and 10010 (detail).
#include <gtest/gtest.h>

#include "common/android/Dialogs.h"
#include "host/android/Activity.h"
#include "host/android/AlertDialog.h"
#include "host/android/ColumnView.h"
#include "host/android/Commands.h"
#include "host/android/ImageTable.h"
#include "host/testing/Session.h"

namespace command = vm::android::command;

using namespace vm;
using namespace vm::harness;

namespace {

// Runs the Android host through sessions on the test package, whose list and detail turn what the
// host delivers into visible text. A test first sets up rows, records or a reply, then opens a
// screen and taps or sends a command, and last reads the recorded lines. A reply or a failure must
// be set up before the tap that sends, because the checks right after the tap expect the end of
// the task. Calls made straight on the host or a view, past the session's own steps, are followed
// by idle where their effects are awaited.
const Json kRows = Json::array({{{"id", 1}, {"title", "甲"}}, {{"id", 2}, {"title", "乙"}}, {{"id", 3}, {"title", "丙"}}});

// Null when the top screen shows no list, as on the detail. It looks at whatever screen is on top
// now, so the tests ask again instead of keeping the pointer across openings.
android::FunctionListView* listView(Session& s) {
    return dynamic_cast<android::FunctionListView*>(s.host().topActivity()->columnView().get());
}

TEST(AndroidOpening, AListOpenedWithACategoryLoadsThatCategoryAlthoughItsModuleSetsAnother) {
    Session s = standardSession(sim::Os::Android, VM_TEST_PACKAGE);
    // Category 0 has rows as well, so a load of the wrong category would bring real rows and not
    // just an empty list.
    s.rows("framelist", 0, kRows);
    s.rows("framelist", 42, Json::array({{{"id", 9}, {"title", "项目九"}}}));
    s.open(10008, Json{{"category", 42}});
    EXPECT_EQ(s.listLoads(), (std::vector<std::string>{"load list framelist 42 "}));
    EXPECT_TRUE(s.shows("项目九"));
    s.command(command::kRefresh);
    // A refresh has to keep the category of the opening and not fall back to the module's own.
    EXPECT_EQ(s.listLoads().back(), "load list framelist 42 ");
    listView(s)->setCategoryId(0);  // a tab chosen later counts
    listView(s)->reloadData(true);
    s.idle();
    EXPECT_EQ(s.listLoads().back(), "load list framelist 0 ");
}

TEST(AndroidRows, HoldersAreReusedAndFilledByPosition) {
    Session s = standardSession(sim::Os::Android, VM_TEST_PACKAGE);
    Json rows = Json::array();
    for (int i = 1; i <= 30; ++i) rows.push_back({{"id", i}, {"title", "行" + std::to_string(i)}});
    s.rows("framelist", 0, rows);
    // With page size 0 the thirty rows come in one load, so the scrolling below needs no further
    // page.
    s.host().settings().pageSize = 0;
    s.open(10008);
    auto list = listView(s)->getListView();
    EXPECT_EQ(list->holdersCreated(), 10);
    for (int i = 0; i < 30; ++i) s.scrollList(i);
    // Ten holders serve all thirty rows: scrolling refills them and makes no new one. Code that
    // fills a row must therefore set everything by position and not rely on what the holder held
    // before.
    EXPECT_EQ(list->holdersCreated(), 10);
    EXPECT_EQ(list->rowsBound(), 30);
    EXPECT_TRUE(s.shows("行30"));
}

TEST(AndroidRows, ARefreshWhileAFurtherPageWaitsLoadsPageOne) {
    Session s = standardSession(sim::Os::Android, VM_TEST_PACKAGE);
    Json rows = Json::array();
    for (int i = 1; i <= 45; ++i) rows.push_back({{"id", i}, {"title", "行" + std::to_string(i)}});
    s.rows("framelist", 0, rows);
    s.open(10008);
    // Row 19 is the last of the 20 on page one. The call goes straight to the list with no idle
    // after it, so page two is still on its way when the refresh comes.
    listView(s)->getListView()->scrollToRow(19);  // page two is asked for
    s.command(command::kRefresh);
    EXPECT_EQ(s.server().listLoads().back().page, 1);
    // 20 and not 40: the page that was waiting must not be added to the freshly loaded first one.
    EXPECT_EQ(listView(s)->getListView()->rowCount(), 20);
    EXPECT_TRUE(s.shows("行1"));
}

TEST(AndroidRows, ATapOpensTheDetailWithTheRecordFetchedAnew) {
    Session s = standardSession(sim::Os::Android, VM_TEST_PACKAGE);
    s.rows("framelist", 0, kRows);
    s.record("framelist", 2, Json{{"title", "乙一"}});
    s.open(10008);
    s.tapRow(1);
    EXPECT_EQ(s.opens().back(), R"(open 10010 "" {"category":1,"contentId":2,"function":0,"functionExt":10010})");
    EXPECT_TRUE(s.shows("乙一"));
    EXPECT_TRUE(s.shows("1"));  // the opening category comes back as "pcatid"
    s.back();
    s.record("framelist", 2, Json{{"title", "乙二"}});
    s.tapRow(1);  // the list drops the cached record first
    EXPECT_TRUE(s.shows("乙二"));
    // One load for each opening, so the second title came from the server and not from the cache.
    EXPECT_EQ(s.detailLoads().size(), 2u);
}

// The counterpart of the row tap: opened directly, nothing drops the cached record. The second
// opening shows the first title and loads nothing, although the server already holds a newer one.
TEST(AndroidDetail, AnOpeningWithoutTheDropShowsTheCachedRecord) {
    Session s = standardSession(sim::Os::Android, VM_TEST_PACKAGE);
    s.record("framelist", 5, Json{{"title", "一"}});
    s.open(10010, Json{{"contentId", 5}});
    s.back();
    s.record("framelist", 5, Json{{"title", "二"}});
    s.open(10010, Json{{"contentId", 5}});
    EXPECT_TRUE(s.shows("一"));
    EXPECT_EQ(s.detailLoads().size(), 1u);
}

TEST(AndroidTitleBar, TitleAndAddButton) {
    Session s = standardSession(sim::Os::Android, VM_TEST_PACKAGE);
    s.open(10008);
    auto bar = listView(s)->getTitleBar();
    EXPECT_EQ(bar->title()->getText(), "框架列表");
    // 0 is Android's View.VISIBLE.
    EXPECT_EQ(bar->right()->getVisibility(), 0);
    EXPECT_TRUE(bar->rightIsAdd());
    s.tapBar(true);
    EXPECT_EQ(s.topPlugin(), 10010);
}

TEST(AndroidCategory, TheFilterGetsTheCategoryRecordOfEveryLoadThatBringsOne) {
    Session s = standardSession(sim::Os::Android, VM_TEST_PACKAGE);
    s.rows("framelist", 0, kRows);
    // Only setTotal reaches the title, which is why the number behind it is 4.
    s.counts("framelist", 0, Json{{"setTotal", 4}, {"getTotal", 2}, {"endTotal", 1}});
    s.open(10008);
    EXPECT_EQ(listView(s)->getTitleBar()->title()->getText(), "框架列表 4");
}

TEST(AndroidTasks, TheCompletionCommandReachesTheScreenAndTheProgressGoes) {
    Session s = standardSession(sim::Os::Android, VM_TEST_PACKAGE);
    s.open(10010, Json{{"contentId", 5}});
    // No reply is set up, so the task ends with the default success.
    s.tap("保存");
    EXPECT_EQ(s.requestLines(), (std::vector<std::string>{"request item_edit - func=framelist&ticket=***&title="}));
    EXPECT_EQ(s.lastRequest().companyId, "1");
    EXPECT_EQ(s.lastRequest().command, command::kMessageDone);
    EXPECT_EQ(s.closes(), (std::vector<std::string>{"close 10010"}));  // 10006 finishes the screen
    EXPECT_TRUE(s.toasts().empty());
}

TEST(AndroidTasks, ATaskCompletesAfterItsScreenHasGoneAndNoFailureIsSilent) {
    struct Case {
        const char* name;
        bool fail;
        const char* reply;
        // A null status is neither success nor a refusal: the general network message is shown and
        // the reply's own text is dropped. Only status 0 brings the server's message to the user.
        std::vector<std::string> toasts;
    } cases[] = {
        {"success", false, R"({"status":1})", {}},
        {"failed", true, "", {R"(toast "网络错误，请检查连接后重试")"}},
        {"refused", false, R"({"status":0,"message":"已归档"})", {R"(toast "已归档")"}},
        {"statusOfNoKind", false, R"({"status":null,"message":"x"})", {R"(toast "网络错误，请检查连接后重试")"}},
    };
    for (auto& c : cases) {
        Session s = standardSession(sim::Os::Android, VM_TEST_PACKAGE);
        // The list lies beneath, so that a screen is left to look at once the detail has finished
        // itself.
        s.open(10008);
        s.open(10010);
        if (c.fail) {
            s.replyFail();
        } else {
            s.reply(c.reply);
        }
        s.tap("快存");  // sends, then finishes its screen at once
        EXPECT_EQ(s.topPlugin(), 10008) << c.name;
        // The toast comes although the screen that sent the request has gone, so a late failure
        // still reaches the user.
        EXPECT_EQ(s.toasts(), c.toasts) << c.name;
        EXPECT_EQ(s.requests().size(), 1u) << c.name;
    }
}

// What the frame detail shows of its last completion command 10025: "outcome <param1> <param2>".
std::string outcome(Session& s) {
    // The search is limited to position 0, which makes it a test of the prefix. An empty result
    // means that no completion command has reached the top screen.
    for (auto* t : s.findAll<android::TextView>())
        if (t->getText().rfind("outcome ", 0) == 0) return t->getText();
    return "";
}

// One way for a task to end, with the text the detail should show and the number of toasts. The
// table is run twice: with the screen still open, and after it has closed, when the toasts stay
// the same but no outcome may appear.
struct Ending {
    const char* name;
    bool fail;           // the transfer fails
    const char* reply;
    const char* outcome;
    std::size_t toasts;  // the host's own toasts, as before
};

// The outcome begins with 1 for status 1 and for the text "2", and with 0 for status 0 or a record
// without a status. The reply follows if it is a record. A failed transfer, a text that is not
// JSON and an array all give nil instead. Each outcome of 0 goes with one toast, each outcome of 1
// with none.
const Ending kEndings[] = {
    {"success", false, R"({"status":1,"message":""})", R"(outcome 1 {"message":"","status":1} message=)", 0},
    {"otherStatus", false, R"({"status":"2"})", R"(outcome 1 {"status":"2"} message=)", 0},
    {"refused", false, R"({"status":0,"message":"不行"})", R"(outcome 0 {"message":"不行","status":0} message=不行)", 1},
    {"failedTransfer", true, "", "outcome 0 nil", 1},
    {"notJson", false, "ok", "outcome 0 nil", 1},
    {"notARecord", false, "[1]", "outcome 0 nil", 1},
    {"recordWithoutStatus", false, R"({"ok":true})", R"(outcome 0 {"ok":true} message=)", 1},
};

TEST(AndroidTasks, TheCompletionCommandTellsHowTheTaskEnded) {
    for (const Ending& e : kEndings) {
        Session s = standardSession(sim::Os::Android, VM_TEST_PACKAGE);
        s.open(10010);
        if (e.fail) s.replyFail();
        else s.reply(e.reply);
        s.tap("发布");
        EXPECT_EQ(outcome(s), e.outcome) << e.name;
        EXPECT_EQ(s.toasts().size(), e.toasts) << e.name;
    }
}

TEST(AndroidTasks, ACompletionAfterItsScreenClosedReachesNoOtherScreen) {
    for (const Ending& e : kEndings) {
        Session s = standardSession(sim::Os::Android, VM_TEST_PACKAGE);
        s.open(10010);
        s.open(10010);  // the same plugin beneath, whose filter would show the outcome
        if (e.fail) s.replyFail();
        else s.reply(e.reply);
        s.tap("快存");  // sends, then finishes its screen at once
        EXPECT_EQ(s.screenCount(), 1) << e.name;
        EXPECT_EQ(s.lastRequest().command, command::kPublishDone) << e.name;
        // A completion sent to whatever screen is on top, or matched by plugin number, would show
        // up here. It has to stay tied to the screen that sent the request.
        EXPECT_EQ(outcome(s), "") << e.name;
        EXPECT_EQ(s.toasts().size(), e.toasts) << e.name;
    }
}

TEST(AndroidCommands, TheScreenBeneathGetsTheRefreshWhenTheUpperOneCloses) {
    Session s = standardSession(sim::Os::Android, VM_TEST_PACKAGE);
    s.rows("framelist", 0, kRows);
    s.open(10008);
    s.tapRow(0);
    s.back();
    EXPECT_EQ(s.listLoads().size(), 2u);  // 110 reloads the list
}

TEST(AndroidMemberPicker, Command690CarriesTheNamesAndTheIds) {
    Session s = standardSession(sim::Os::Android, VM_TEST_PACKAGE);
    s.open(10010);
    s.tap("成员");
    ASSERT_TRUE(s.host().androidPicker());
    EXPECT_EQ(s.host().androidPicker()->mode, 1);
    EXPECT_EQ(s.opens().back(), R"(open 105 "" {"function":105,"mode":1})");
    s.members(Json::array({{{"userid", 7}, {"nickname", "李四"}}, {{"userid", 9}, {"nickname", "王五"}}}));
    // The two parts are built differently: each id is followed by a comma, while the names have
    // commas only between them.
    EXPECT_TRUE(s.shows("7,9,|李四,王五"));
    s.tap("成员");  // opens with the members picked before ticked
    EXPECT_NE(s.dump().find("  member picker (mode 1)\n    ticked: 7,9,\n"), std::string::npos) << s.dump();
    s.membersNone();  // result code 0 keeps the previous selection
    EXPECT_TRUE(s.shows("7,9,|李四,王五"));
}

TEST(AndroidMemberPicker, APickerOfSeveralStartsWithTheIdsOfItsOpeningTicked) {
    struct Case {
        const char* name;
        bool multiple;
        // The ids are split at the commas, empty pieces are dropped, and each id left gets its
        // comma again: "5,,7" becomes "5,7,".
        const char* ticked;
        const char* shown;   // the dump's line under the picker; none when null
    } cases[] = {
        {"ids", true, "5,7,", "    ticked: 5,7,\n"},
        {"emptyPiecesDropped", true, "5,,7", "    ticked: 5,7,\n"},
        {"none", true, "", nullptr},
        {"singleChoice", false, "5,", nullptr},
    };
    for (auto& c : cases) {
        Session s = standardSession(sim::Os::Android, VM_TEST_PACKAGE);
        s.open(10010);
        common::MemberPick pick;
        pick.open(s.host().topActivity(), c.multiple, c.ticked);
        ASSERT_TRUE(s.host().androidPicker()) << c.name;
        // Mode 1 picks several members and mode 2 one. The single choice shows no ticks although
        // an id was passed to it.
        EXPECT_EQ(s.host().androidPicker()->mode, c.multiple ? 1 : 2) << c.name;
        if (c.shown) EXPECT_NE(s.dump().find(c.shown), std::string::npos) << c.name;
        else EXPECT_EQ(s.dump().find("ticked:"), std::string::npos) << c.name;
    }
}

TEST(AndroidOpening, AnOpeningForAResultOfAnotherPluginOpensItsScreenWithoutItemOrTab) {
    Session s = standardSession(sim::Os::Android, VM_TEST_PACKAGE);
    s.open(10010);
    s.clearEvents();
    // Asks for a result from a plugin that is not the member picker. It has to open an ordinary
    // screen, with zeros for item and tab, and must not put up a picker.
    s.host().topActivity()->startFunctionActivityForResult(0, 10008, 0, 0);
    s.idle();
    EXPECT_EQ(s.opens(), (std::vector<std::string>{R"(open 10008 "" {"category":0,"contentId":0,"function":0,"functionExt":10008})"}));
    EXPECT_EQ(s.topPlugin(), 10008);
    EXPECT_FALSE(s.host().androidPicker());
    EXPECT_TRUE(s.detailLoads().empty());
}

TEST(AndroidDialogs, ItemInputAndConfirmDialogs) {
    Session s = standardSession(sim::Os::Android, VM_TEST_PACKAGE);
    s.open(10010);
    s.tap("级别");
    auto* dialog = s.first<android::AlertDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->title(), "请选择级别");
    // -1 means that no entry is checked, as nothing has been chosen yet.
    EXPECT_EQ(dialog->checkedItem(), -1);
    s.choose(2);
    EXPECT_TRUE(s.shows("高"));
    s.tap("级别");
    // Entries count from 0, so choose(2) took the third one, and the dialog opens again with it
    // checked.
    EXPECT_EQ(s.first<android::AlertDialog>()->checkedItem(), 2);
    s.cancel();
    s.tap("输入");
    s.type("标题一");
    s.done();
    EXPECT_TRUE(s.shows("标题一"));
    s.tap("删除");
    s.cancel();
    EXPECT_TRUE(s.toasts().empty());
    s.tap("删除");
    s.tap("确定");
    EXPECT_EQ(s.toasts(), (std::vector<std::string>{R"(toast "deleted")"}));
}

TEST(AndroidDialogs, DateTimeDialogFieldSeededStartsNowAndStoresTheSeconds) {
    Session s = standardSession(sim::Os::Android, VM_TEST_PACKAGE);
    s.open(10010);
    s.tap("删除");
    s.cancel();
    s.tap("日期");
    auto* dp = s.first<android::DatePicker>();
    auto* tp = s.first<android::TimePicker>();
    ASSERT_TRUE(dp && tp);
    // The field is still empty, so both pickers start at the session's clock, 2015-03-05 09:00.
    EXPECT_EQ(dp->getYear(), 2015);
    // Android counts months from 0, so March is 2.
    EXPECT_EQ(dp->getMonth(), 2);
    EXPECT_EQ(dp->getDayOfMonth(), 5);
    EXPECT_EQ(tp->getCurrentHour(), 9);
    EXPECT_TRUE(tp->is24HourView());
    s.date("2015-03-05 09:05");
    s.done();
    auto* field = dynamic_cast<android::TextView*>(s.find("2015-03-05 09:05"));
    ASSERT_NE(field, nullptr);
    // The tag holds seconds: 09:00 is 1425517200, and five minutes add 300, which gives
    // 1425517500. The shown text alone would not carry the value to be sent.
    EXPECT_EQ(field->getTag(), Json(1425517500));
    EXPECT_THROW(s.tap("2015-03-05 09:05"), HarnessError);  // the field has no listener
    s.tap("日期");
    EXPECT_EQ(s.first<android::TimePicker>()->getCurrentMinute(), 5);  // seeded from the field
    s.back();
    EXPECT_TRUE(s.host().overlays().empty());
}

TEST(AndroidPictures, TheChoosersPictureComesAsCommand630AndGoesIntoTheImageTable) {
    Session s = standardSession(sim::Os::Android, VM_TEST_PACKAGE);
    s.open(10010);
    s.command(command::kImageRequest);  // the image request: the screen opens the chooser
    s.picture("/tmp/photo-1.jpg");
    auto* table = s.first<android::ImageTable>();
    ASSERT_NE(table, nullptr);
    // Stops the test when there is no picture, since the next line reads element 0.
    ASSERT_EQ(table->getImageArray().size(), 1);
    EXPECT_EQ(table->getImageArray().get(0).getString("image"), "/tmp/photo-1.jpg");
}

TEST(AndroidUploads, TheEndOfAnUploadReachesItsScreenAsACommand) {
    struct Case {
        const char* button;
        const char* reply;   // "fail" a failed transfer; empty the default success
        // The command that arrived, then 1 for success or 0 for failure. Success has its own
        // command for each button, while the failures listed here all come as 670. The command
        // alone does not tell how the upload ended, since 670 comes with both 1 and 0.
        const char* ended;
    } cases[] = {
        {"上传", "", "upload ended 10053 1"},    // a new trace submitted
        {"存稿", "", "upload ended 10023 1"},    // stored as a draft
        {"重交", "", "upload ended 670 1"},      // a draft submitted again
        {"上传", "fail", "upload ended 670 0"},  // failed, after the toast
        {"重交", "fail", "upload ended 670 0"},
        {"存稿", R"({"status":0,"message":"已归档"})", "upload ended 670 0"},  // refused, after the toast
    };
    for (auto& c : cases) {
        Session s = standardSession(sim::Os::Android, VM_TEST_PACKAGE);
        s.open(10010);
        s.command(command::kImageRequest);
        s.picture("/tmp/photo-1.jpg");
        // Copied into a std::string so that the comparison with "fail" looks at the characters and
        // not at pointers.
        const std::string reply = c.reply;
        if (reply == "fail") s.replyFail();
        else if (!reply.empty()) s.reply(reply);
        s.tap(c.button);
        EXPECT_TRUE(s.shows(c.ended)) << c.button;
        // The progress has to go after a failure as well, or the screen would stay covered.
        EXPECT_FALSE(s.host().topActivity()->isProgressShown()) << c.button;
        EXPECT_EQ(s.lastRequest().files, (std::vector<std::string>{"/tmp/photo-1.jpg"})) << c.button;
        EXPECT_EQ(s.toasts().size(), reply.empty() ? 0u : 1u) << c.button;
    }
}

TEST(AndroidLocation, Command740WithAndWithoutAnAddress) {
    Session s = standardSession(sim::Os::Android, VM_TEST_PACKAGE);
    s.open(10010);
    s.tap("定位");
    s.location("上海市浦东新区", 31.2, 121.5);
    // The first coordinate is printed with six decimals, so 31.2 reads 31.200000.
    EXPECT_TRUE(s.shows("上海市浦东新区 31.200000"));
    s.tap("定位");
    s.locationWithoutAddress(30.5, 120.1);
    EXPECT_TRUE(s.shows("no address 30.500000"));
    s.tap("定位");
    s.locationNone();  // no fix: no command
    // The old text is still there, which shows that the request ended without a command.
    EXPECT_TRUE(s.shows("no address 30.500000"));
    s.location("迟到的结果", 1, 1);  // nothing pending any more
    EXPECT_FALSE(s.shows("迟到的结果 1.000000"));
}

// A screen has one location request at a time, and the request ends with its screen: asked
// again, it replaces the one before, so that one fix reaches the screen once; a screen left
// before its fix leaves no request behind.
TEST(AndroidLocation, ARequestEndsWhenItsScreenAsksAgainOrEnds) {
    Session s = standardSession(sim::Os::Android, VM_TEST_PACKAGE);
    // A reference and not a copy, so each size below is the host's present one.
    const auto& pending = s.host().location().androidPending;
    s.open(10010);
    for (int i = 0; i < 3; ++i) s.tap("定位");
    // Three taps leave one request, as each replaces the one before.
    EXPECT_EQ(pending.size(), 1u);
    s.open(10010);
    s.tap("定位");
    // The limit of one request holds for each screen: the lower one keeps its own while the upper
    // one asks.
    EXPECT_EQ(pending.size(), 2u);
    s.back();
    EXPECT_EQ(pending.size(), 1u);
    // The upper screen took its request along, so this fix answers the one of the screen that is
    // left and uses it up.
    s.location("上海市浦东新区", 31.2, 121.5);
    EXPECT_TRUE(s.shows("上海市浦东新区 31.200000"));
    EXPECT_TRUE(pending.empty());
    s.tap("定位");
    s.back();
    EXPECT_TRUE(pending.empty());
}

// Every open line has its close: a member picker that goes with the screen that opened it
// (closed by a command or a completion while the picker is up) is told closed, before the
// screen, on both front-ends.
TEST(MemberPickerLines, APickerThatGoesWithItsScreenIsToldClosedBeforeIt) {
    for (sim::Os os : {sim::Os::Ios, sim::Os::Android}) {
        // The loop runs the same checks twice, so the trace names the system in a failure message.
        SCOPED_TRACE(sim::osName(os));
        Session s = standardSession(os, VM_TEST_PACKAGE);
        s.open(10010);
        s.tap("成员");
        EXPECT_EQ(s.opens().back().rfind("open 105 ", 0), 0u) << s.opens().back();
        // The screen is closed from below while the picker is still unanswered. Nobody closes the
        // picker itself, so its close line has to come from the end of its screen.
        if (os == sim::Os::Ios) s.host().closeIos(s.host().topIosController());
        else s.host().topActivity()->finish();
        s.idle();
        EXPECT_EQ(s.closes(), (std::vector<std::string>{"close 105", "close 10010"}));
    }
}

TEST(AndroidModules, AFinishedScreenIsGoneAndWhatComesForItLaterDoesNothing) {
    Session s = standardSession(sim::Os::Android, VM_TEST_PACKAGE);
    // Lets the start of the session settle, so that the count taken next is a steady base.
    s.idle();
    const long long before = ui::Widget::liveCount();
    s.open(10010);
    s.tap("定位");  // a location fix under way
    s.open(10010);
    s.tap("成员");  // a member picker open over the second screen
    android::Activity* second = s.host().topActivity();
    second->finish();
    // The widget is tapped directly and its screen finished on the next line, with no idle
    // between, so the upload is still under way when the screen goes.
    ui::tapTarget(s.find("上传"))->tap();  // an upload whose end comes once its screen has gone
    s.host().topActivity()->finish();
    EXPECT_EQ(s.screenCount(), 0);
    s.location("迟到的结果", 1, 1);
    // False means that there was nobody to take the answer: the picker went with its screen. The
    // refresh below finds no screen either.
    EXPECT_FALSE(s.host().answerMemberPicker(Json::array({member("1002", "李四")})));
    EXPECT_FALSE(s.host().deliverCommandToTop(command::kRefresh, android::CommandParam::number(0), nullptr));
    // Gives the upload time to end, so that its completion meets a screen that no longer exists.
    s.idle();
    // The count of live widgets has to return to its base. A pending fix, picker or upload that
    // still held a screen or one of its views would keep it higher.
    EXPECT_EQ(ui::Widget::liveCount(), before);
}

TEST(AndroidModules, ModuleValuesLiveAsLongAsTheHost) {
    // The list's title carries its module's count of openings in its tag.
    auto openings = [](Session& s) { return listView(s)->getTitleBar()->title()->getTag(); };
    {
        Session s = standardSession(sim::Os::Android, VM_TEST_PACKAGE);
        s.open(10008);
        EXPECT_EQ(openings(s), Json(1));
        s.back();
        s.open(10008);
        // Only one screen exists at this point, so the count of 2 can come only from the module
        // and not from a first screen that stayed behind.
        EXPECT_EQ(s.host().screens().size(), 1u);
        EXPECT_EQ(s.host().screens().back().activity->pluginId(), 10008);
        EXPECT_EQ(openings(s), Json(2));  // a new screen, the same module
    }
    Session next = standardSession(sim::Os::Android, VM_TEST_PACKAGE);
    next.open(10008);
    EXPECT_EQ(openings(next), Json(1));  // a new host, a new module
}

}  // namespace
