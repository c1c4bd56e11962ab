// The basic information view (10040) on both front-ends: the nine rows, "编辑" by the rule,
// the opening of the editor and the reloads.
#include "ProjectSupport.h"
#include "host/android/Activity.h"
#include "host/android/ColumnView.h"
#include "host/android/Commands.h"
#include "host/ios/Label.h"
#include "host/ios/VMViewController.h"
#include "host/ios/NotificationCenter.h"
#include "host/ios/ScrollView.h"
#include "host/sim/Host.h"

namespace command = vm::android::command;

using namespace vm;
using namespace projects;

namespace {

Session openView(sim::Os os, const Json& changes = Json::object()) {
    Session s = projectSession(os);
    // The record has to be in place before the open, which loads it. iOS is also given its title
    // here, while Android gets a category.
    s.record(kProject, 8801, projectRecord(changes));
    if (os == sim::Os::Ios) s.open(10040, Json{{"contentId", 8801}}, "项目基本信息");
    else s.open(10040, Json{{"category", 0}, {"contentId", 8801}});
    return s;
}

// The "编辑" button: "shown", "hidden" or "none".
std::string editButton(Session& s) {
    // On iOS a missing button and a hidden one are told apart by the pointer. Android's title bar
    // has its right button in either case, so there the text decides: any caption other than "编辑"
    // counts as "none".
    if (s.host().os() == sim::Os::Ios) {
        auto b = s.host().topIosController()->navigationBar().rightButton();
        return !b ? "none" : b->isShown() ? "shown" : "hidden";
    }
    auto b = s.host().topActivity()->columnView()->getTitleBar()->right();
    return b->getText() != "编辑" ? "none" : b->isShown() ? "shown" : "hidden";
}

TEST(BasicInformationIos, TheNineRows) {
    // The budget is given as a number here, and the currency sign is a text of its own in the row.
    Session s = openView(sim::Os::Ios, {{"budget", 200000}});
    EXPECT_EQ(rowOf(s, "项目名称："), "项目名称：|新办公楼装修");
    EXPECT_EQ(rowOf(s, "开始时间"), "开始时间|2015-03-07|星期六|09:05");
    EXPECT_EQ(rowOf(s, "结束时间"), "结束时间|2015-03-09|星期一|18:00");
    EXPECT_EQ(rowOf(s, "项目地址："), "项目地址：|世纪大道100号");
    EXPECT_EQ(rowOf(s, "项目预算："), "项目预算：|￥|200000");
    EXPECT_EQ(rowOf(s, "负责人"), "负责人|张三");
    EXPECT_EQ(rowOf(s, "项目描述："), "项目描述：|装修与搬迁");
    EXPECT_EQ(rowOf(s, "创建人:"), "创建人:|李四");
    EXPECT_EQ(rowOf(s, "创建时间:"), "创建时间:|2015-03-07   09:05");
    // The second record replaces the first under the same id. The page takes it over when the
    // notification named after the function arrives, and idle lets that load finish. A null name
    // must clear the name shown before.
    s.record(kProject, 8801, projectRecord({{"eventStart", kMarch8At0905}, {"mainUserName", nullptr}}));
    ios::NotificationCenter::defaultCenter().postNotificationName(kProject);
    s.idle();
    EXPECT_EQ(rowOf(s, "开始时间"), "开始时间|2015-03-08|星期天|09:05");
    EXPECT_EQ(rowOf(s, "负责人"), "负责人");
}

TEST(BasicInformationIos, ALongNameOrDescriptionGrowsItsRowAndMovesTheRowsBelow) {
    // The two texts are equally long, so one measured height serves for both rows, but differ in
    // their letters, so that each can be found by its text.
    std::string longText(60, 'x');
    Session s = openView(sim::Os::Ios, {{"eventName", longText}, {"remarks", std::string(60, 'y')}});
    auto* nameRow = dynamic_cast<ios::View*>(s.get(longText).parent());
    double h = dynamic_cast<ios::Label*>(s.find(longText))->textHeight();
    // The sums below hold for a row that has outgrown its normal 44 points, so the test stops here
    // if the text is too short for that.
    ASSERT_GT(h, 44);
    EXPECT_EQ(nameRow->frame().height, h + 20);
    auto* startRow = dynamic_cast<ios::View*>(s.get("开始时间").parent());
    EXPECT_EQ(startRow->frame().y, nameRow->frame().bottom() + 1);
    // Both rows grow by h + 20 - 44 over the normal content height of 500. With h at 60 each row
    // would be 80 high, 36 more than normal, and the content 572.
    EXPECT_EQ(s.first<ios::ScrollView>()->contentSize().height, 500 + 2 * (h + 20 - 44));
    // Short texts must bring back 44 and 500, which shows that the heights are worked out anew on
    // each load and not added to the last ones.
    s.record(kProject, 8801, projectRecord());
    ios::NotificationCenter::defaultCenter().postNotificationName(kProject);
    s.idle();
    EXPECT_EQ(dynamic_cast<ios::View*>(s.get("新办公楼装修").parent())->frame().height, 44);
    EXPECT_EQ(s.first<ios::ScrollView>()->contentSize().height, 500);
}

TEST(BasicInformation, EditIsOfferedToThePersonInChargeAndTheProposerOfAnOpenProject) {
    // The unchanged record stands for the person in charge. The proposer's case turns isMain off,
    // so that isproposer alone must bring the button. An archived project hides the button on both
    // platforms, whereas a user without the right gets no button at all on iOS and a hidden one on
    // Android.
    struct Case {
        const char* name;
        Json changes;
        const char* ios;
        const char* android;
    } cases[] = {
        {"person in charge", Json::object(), "shown", "shown"},
        {"proposer", {{"isMain", 0}, {"isproposer", 1}}, "shown", "shown"},
        {"neither", {{"isMain", 0}}, "none", "hidden"},
        {"archived", {{"isEnd", 1}}, "hidden", "hidden"},
    };
    for (auto& c : cases) {
        for (sim::Os os : {sim::Os::Ios, sim::Os::Android}) {
            // Names the case and platform in a failure, as the same expectation runs for both.
            SCOPED_TRACE(std::string(c.name) + " " + sim::osName(os));
            Session s = openView(os, c.changes);
            EXPECT_EQ(editButton(s), os == sim::Os::Ios ? c.ios : c.android);
        }
    }
}

// Each load decides "编辑" afresh: the person in charge hands the project over in the editor,
// or the project is archived, and the reload (the change notification on iOS, the refresh
// command on Android) takes "编辑" away; a hidden "编辑" opens nothing.
TEST(BasicInformation, EachLoadSetsEditAfresh) {
    // The page opens on the first record and is reloaded on the second; the expected states are
    // those after the reload.
    struct Case {
        const char* name;
        Json first, second;
        const char* ios;
        const char* android;
    } cases[] = {
        {"handed to someone else", Json::object(), {{"isMain", 0}}, "none", "hidden"},
        {"proposer no more", {{"isMain", 0}, {"isproposer", 1}}, {{"isMain", 0}, {"isproposer", 0}}, "none", "hidden"},
        {"archived", Json::object(), {{"isEnd", 1}}, "hidden", "hidden"},
        {"made person in charge", {{"isMain", 0}}, Json::object(), "shown", "shown"},
    };
    for (auto& c : cases) {
        for (sim::Os os : {sim::Os::Ios, sim::Os::Android}) {
            SCOPED_TRACE(std::string(c.name) + " " + sim::osName(os));
            Session s = openView(os, c.first);
            // The new record must be stored before the reload is triggered, or the page would load
            // the first one again.
            s.record(kProject, 8801, projectRecord(c.second));
            if (os == sim::Os::Ios) ios::NotificationCenter::defaultCenter().postNotificationName(kProject);
            else s.command(command::kRefresh);
            s.idle();
            const char* expected = os == sim::Os::Ios ? c.ios : c.android;
            EXPECT_EQ(editButton(s), expected);
            // Forgets the opening of the view itself, so the count below covers the tap alone.
            s.clearEvents();
            bool shown = std::string(expected) == "shown";
            if (shown) {
                s.tapBar(true);
            } else {
                // The harness throws when there is no shown button to tap, so a hidden one counts
                // as not tappable just like a missing one.
                EXPECT_THROW(s.tapBar(true), harness::HarnessError);
            }
            EXPECT_EQ(s.opens().size(), shown ? 1u : 0u);
        }
    }
}

TEST(BasicInformation, EditOpensTheEditorOfTheProject) {
  {
    // The block ends the iOS session before the Android one starts.
    Session s = openView(sim::Os::Ios);
    s.tapBar(true);
    EXPECT_EQ(s.opens().back(), R"(open 10041 "编辑项目基本信息" {"contentId":8801,"function":0,"functionExt":10041})");
  }
    // Android drops the cached record first, so that the editor loads it from the server.
    Session s = openView(sim::Os::Android);
    // Without this the loads from opening the view would be listed along with the one caused by
    // the tap.
    s.clearEvents();
    s.tapBar(true);
    EXPECT_EQ(s.opens(), (std::vector<std::string>{R"(open 10041 "" {"category":0,"contentId":8801,"function":0,"functionExt":10041})"}));
    EXPECT_EQ(s.detailLoads(), (std::vector<std::string>{"load detail companyevent 8801"}));
}

TEST(BasicInformationAndroid, TheNineRowsAndTheirReload) {
    Session s = openView(sim::Os::Android, {{"mainUserName", nullptr}});
    EXPECT_TRUE(s.shows("项目基本信息"));
    // The padding blanks and tabs belong to the Android captions and must match exactly, as the
    // rows are looked up by them.
    EXPECT_EQ(rowOf(s, "项目名称：  "), "项目名称：  |新办公楼装修");
    EXPECT_EQ(rowOf(s, "开始时间      "), "开始时间      |2015-03-07 09:05");
    EXPECT_EQ(rowOf(s, "结束时间      "), "结束时间      |2015-03-09 18:00");
    EXPECT_EQ(rowOf(s, "项目地址：  "), "项目地址：  |世纪大道100号");
    EXPECT_EQ(rowOf(s, "项目预算：  ￥"), "项目预算：  ￥|200000");
    EXPECT_EQ(rowOf(s, "负责人          "), "负责人          ");
    EXPECT_EQ(rowOf(s, "项目描述：\t  "), "项目描述：\t  |装修与搬迁");
    EXPECT_EQ(rowOf(s, "创建人：\t     "), "创建人：\t     |李四");
    EXPECT_EQ(rowOf(s, "创建时间：\t  "), "创建时间：\t  |2015-03-07 09:05");
    for (const char* caption : {"开始时间      ", "结束时间      ", "项目地址：  ", "负责人          "}) {
        // The value is the row's second child, right after the caption, and carries the arrow
        // image itself.
        auto* value = dynamic_cast<android::TextView*>(s.get(caption).parent()->children()[1].get());
        EXPECT_TRUE(value->showsImage("arrows.png")) << caption;
    }
    s.clearEvents();
    s.command(command::kRefresh);
    // A member picker result reaching this view must cause no load: of the two commands the
    // refresh accounts for the single one expected.
    s.command(command::kMemberPickerResult, std::string("1"), Json{{"userlist", "1_"}});
    EXPECT_EQ(s.detailLoads(), (std::vector<std::string>{"load detail companyevent 8801"}));
}

}  // namespace
