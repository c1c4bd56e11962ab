// The new project form (10035) on iOS: the starting record, the moments, the hints and the
// keyboard, the person in charge and the members, the description editor, the checks, the
// requests and their completion.
#include "ProjectSupport.h"
#include "host/ios/ImageView.h"
#include "host/ios/Label.h"
#include "host/ios/MemberPicker.h"
#include "host/ios/ScrollView.h"
#include "host/ios/TextInput.h"
#include "host/ios/VMActionSheet.h"
#include "host/sim/Host.h"

using namespace vm;
using namespace projects;

namespace {

// The present of the simulation as request text, the value of both moments until a sheet changes
// them.
const std::string kNowText = std::to_string(kNow);

// The version is set before the form opens, so that everything the form builds already follows it.
// The title is passed with the opening.
Session openForm(double iosVersion = 8.0) {
    Session s = projectSession(sim::Os::Ios);
    s.iosVersion(iosVersion);
    s.open(10035, Json::object(), "新建项目");
    return s;
}

// A hint that is switched off stays in the row as a hidden child, so its presence says nothing and
// its visibility is asked. A row without a hint gives false, the same as a hidden one.
bool hintShown(Session& s, const std::string& caption) {
    for (auto& child : s.get(caption).parent()->children())
        if (child->shownText() == "必填") return child->isShown();
    return false;
}

// The member tiles shown: their names and portrait addresses; "+" for the add tile.
std::vector<std::string> tiles(Session& s) {
    std::vector<std::string> out;
    // From the caption up to its tile, then up to the strip that holds the tiles. This works even
    // without members, because the add tile is there from the start.
    auto* strip = s.get("添加干系人").parent()->parent();
    for (auto& tile : strip->children()) {
        // Tiles can be present but hidden; counting them would report members who no longer show.
        if (!tile->isShown()) continue;
        auto* picture = dynamic_cast<ios::ImageView*>(tile->children().front().get());
        std::string name = tile->children().back()->shownText();
        // The picture is read for member tiles alone. The add tile is recognised by its text
        // first, so it need not have an image view in front.
        out.push_back(name == "添加干系人" ? "+" : name + " " + picture->imageURL());
    }
    return out;
}

// Opens the picker and answers it with a single person; the picker must be open when the answer is
// given.
void pickPerson(Session& s, const std::string& id, const std::string& name) {
    s.tap("负责人");
    s.members(Json::array({member(id, name)}));
}

TEST(ProjectFormIos, ANewFormStartsEmptyAtThePresent) {
    Session s = openForm();
    EXPECT_TRUE(s.shows("新建项目"));
    EXPECT_EQ(rowOf(s, "开始时间"), "开始时间|2015-03-05|星期四|09:00");
    EXPECT_EQ(rowOf(s, "结束时间"), "结束时间|2015-03-05|星期四|09:00");
    // The hint takes the place of the value as long as there is none, so it appears in the joined
    // row text after the caption.
    EXPECT_EQ(rowOf(s, "项目名称："), "项目名称：|必填");
    EXPECT_EQ(rowOf(s, "负责人"), "负责人|必填");
    EXPECT_EQ(rowOf(s, "项目预算："), "项目预算：|￥");
    EXPECT_EQ(tiles(s), (std::vector<std::string>{"+"}));
    EXPECT_TRUE(s.shows("发布项目"));
    EXPECT_TRUE(s.shows("保存草稿"));
    // Without a content id there is nothing to fetch. A load here would mean that the form treats
    // itself as an editor.
    EXPECT_TRUE(s.detailLoads().empty());
}

TEST(ProjectFormIos, TheDateAndTimeSheetsOfARowEditOneMomentOnEitherVersion) {
    for (double version : {8.0, 7.1}) {
        SCOPED_TRACE(version);
        Session s = openForm(version);
        // Index 0 is the date part of the row and index 1 the time part. Each opens its own sheet,
        // but both edit one stored moment.
        s.tapValue("开始时间", 0);
        if (version < 8) {
            EXPECT_TRUE(s.shows("选择日期"));
        }
        // The sheet returns midnight, yet the row keeps 09:00: a date choice replaces the day and
        // leaves the time. The time sheet below does the reverse, taking 17:45 and ignoring 1
        // January.
        s.date("2015-03-08 00:00");
        s.done();
        EXPECT_EQ(rowOf(s, "开始时间"), "开始时间|2015-03-08|星期天|09:00");
        s.tapValue("开始时间", 1);
        s.date("2015-01-01 17:45");
        s.done();
        EXPECT_EQ(rowOf(s, "开始时间"), "开始时间|2015-03-08|星期天|17:45");
        s.tapValue("结束时间", 0);
        s.date("2015-03-02 00:00");
        // Cancelling throws the chosen day away. The same choice is then repeated and confirmed,
        // which shows that the cancel made the difference.
        s.cancel();
        EXPECT_EQ(rowOf(s, "结束时间"), "结束时间|2015-03-05|星期四|09:00");
        // An end before the start stands and is sent.
        s.tapValue("结束时间", 0);
        s.date("2015-03-02 00:00");
        s.done();
        EXPECT_EQ(rowOf(s, "结束时间"), "结束时间|2015-03-02|星期一|09:00");
        s.tap("保存草稿");
        s.done();
        // 09:05 plus 8 hours 40 minutes is 17:45 on 8 March, the moment put together from the two
        // sheets.
        EXPECT_EQ(s.lastRequest().field("eventStart"), std::to_string(kMarch8At0905 + 8 * 3600 + 40 * 60));
        // Three days before the present is 2 March, still at 09:00.
        EXPECT_EQ(s.lastRequest().field("eventEnd"), std::to_string(kNow - 3 * 86400));
    }
}

TEST(ProjectFormIos, TheNameHintGoesWithATapAndComesBackWhileTheNameIsEmpty) {
    Session s = openForm();
    // The tap puts the cursor into the name field, and the hint must make room for it even though
    // nothing is typed yet.
    s.tapValue("项目名称：");
    EXPECT_FALSE(hintShown(s, "项目名称："));
    s.tap("开始时间");  // the form's background: the keyboard goes
    EXPECT_TRUE(hintShown(s, "项目名称："));
    // One blank is already a text, so the hint doesn't return when the keyboard goes. This matches
    // the check on publishing, which lets blanks pass.
    s.fill("项目名称：", " ");
    s.tap("开始时间");
    EXPECT_FALSE(hintShown(s, "项目名称："));
    EXPECT_EQ(ui::focusedWidget(), nullptr);
}

TEST(ProjectFormIos, OnAShortScreenTheAddressAndBudgetRowsStayAboveTheKeyboard) {
    // With the form at rest the scroll view starts at 64. On a height of 480 the address row lifts
    // it by 72 to -8 and the budget row by 69 to -5. A height of 568 leaves enough room, so it
    // stays at 64.
    struct Case {
        int screenHeight;
        const char* caption;
        double y;
    } cases[] = {{480, "项目地址：", -8}, {480, "项目预算：", -5}, {568, "项目地址：", 64}};
    for (auto& c : cases) {
        SCOPED_TRACE(c.caption);
        Session s = projectSession(sim::Os::Ios);
        // The height has to be set before the opening, because the form is laid out for the screen
        // it finds then.
        s.host().settings().screenHeight = c.screenHeight;
        s.open(10035);
        auto* scroll = s.first<ios::ScrollView>();
        s.tapValue(c.caption);
        EXPECT_EQ(scroll->frame().y, c.y);
        // On the short screen the view also grows, from 416 to the full 480. On the tall one it
        // keeps its 504, which is 568 less 64.
        EXPECT_EQ(scroll->frame().height, c.screenHeight == 480 ? 480 : 504);
        s.tap("开始时间");
        // Once the keyboard is gone, the frame must be back exactly where it was; a shift left
        // behind would add up with later edits.
        EXPECT_EQ(scroll->frame(), (ios::Rect{0, 64, 320, c.screenHeight - 64.0}));
    }
}

TEST(ProjectFormIos, ASecondPersonInChargeReplacesTheFirst) {
    Session s = openForm();
    pickPerson(s, "2002", "李四");
    EXPECT_EQ(rowOf(s, "负责人"), "负责人|李四");
    pickPerson(s, "3003", "王五");
    EXPECT_EQ(rowOf(s, "负责人"), "负责人|王五");
    s.fill("项目名称：", "装修");
    s.tap("发布项目");
    s.done();
    EXPECT_EQ(s.lastRequest().field("mainUser"), "3003");
}

TEST(ProjectFormIos, MembersReplaceTheTilesAndStartTickedWhenThePickerOpensAgain) {
    Session s = openForm();
    s.tap("添加干系人");
    // The first opening has nobody ticked. Later ones get the ids of the current members, each
    // followed by a comma.
    EXPECT_EQ(s.host().iosPicker()->selectedUserList(), "");
    s.members(Json::array({member("2002", "李四"), member("3003", "王五")}));
    const std::string portrait = "http://10.0.0.2/userFaceImage.jsp?uid=";
    // The picture address is made from the member's id, so a tile with the right name but the
    // wrong id would be noticed here.
    EXPECT_EQ(tiles(s), (std::vector<std::string>{"李四 " + portrait + "2002&subnail=1", "王五 " + portrait + "3003&subnail=1", "+"}));
    s.tap("添加干系人");
    EXPECT_TRUE(s.host().iosPicker()->isMultiple());
    EXPECT_EQ(s.host().iosPicker()->selectedUserList(), "2002,3003,");
    s.members(Json::array({member("4004", "赵六")}));
    EXPECT_EQ(tiles(s), (std::vector<std::string>{"赵六 " + portrait + "4004&subnail=1", "+"}));
    s.tap("添加干系人");
    // Here an answer without members empties the strip, and the draft then posts an empty list.
    // The Android form differs: there, leaving the picker keeps the tiles.
    s.membersNone();
    EXPECT_EQ(tiles(s), (std::vector<std::string>{"+"}));
    s.tap("保存草稿");
    s.done();
    EXPECT_EQ(s.lastRequest().field("member"), "");
}

TEST(ProjectFormIos, TheDescriptionEditorWritesOnConfirmAndTheRowGrowsWithTheText) {
    Session s = openForm();
    auto* scroll = s.first<ios::ScrollView>();
    s.tap("项目描述：");
    EXPECT_TRUE(s.shows("项目描述"));
    EXPECT_TRUE(s.host().topScreen()->modals.back()->navigationBar().leftButton()->isShown());
    s.type("第一行");
    // Going back drops what was typed, so the row still shows its caption alone. The bar's right
    // button is what writes the text.
    s.tap("返回");
    EXPECT_EQ(rowOf(s, "项目描述："), "项目描述：");
    s.tap("项目描述：");
    // Long enough to wrap over several lines, so that the row has to leave its smallest height.
    std::string longText(120, 'x');
    s.type(longText);
    s.tapBar(true);
    auto* row = dynamic_cast<ios::View*>(s.get(longText).parent());
    double textHeight = dynamic_cast<ios::Label*>(s.find(longText))->textHeight();
    EXPECT_GT(textHeight, 44);
    // The row is the text's height plus 10: a text of 60 would give a row of 70. A short text
    // falls back to the minimum of 44, as checked further down.
    EXPECT_EQ(row->frame().height, textHeight + 10);
    EXPECT_EQ(scroll->contentSize().height, 480 + textHeight);
    s.tap("项目描述：");
    // Typing replaces the whole text of the editor, so nothing of the long one is left. The row
    // found earlier is the same widget and can be measured again.
    s.type("一行");
    s.tapBar(true);
    EXPECT_EQ(row->frame().height, 44);
    EXPECT_EQ(scroll->contentSize().height, 534);
    s.tap("保存草稿");
    s.done();
    EXPECT_EQ(s.lastRequest().field("remarks"), "一行");
}

TEST(ProjectFormIos, PublishingChecksTheNameThenThePersonInCharge) {
    // Complaints and the final question are both alerts on iOS, so one column holds either. The
    // first row lacks both values and must name the project name first.
    struct Case {
        const char* name;
        bool person;
        const char* alert;
    } cases[] = {
        {"", false, "项目名称不能为空"},
        {"", true, "项目名称不能为空"},
        {"装修", false, "负责人不能为空"},
        {"  ", true, "你确定提交吗？"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.alert);
        Session s = openForm();
        s.fill("项目名称：", c.name);
        if (c.person) pickPerson(s, "2002", "李四");
        s.clearEvents();
        s.tap("发布项目");
        EXPECT_EQ(s.alerts(), (std::vector<std::string>{std::string("alert \"提示\" \"") + c.alert + "\""}));
        // Closes the complaint or declines the question, whichever is open. In neither case may a
        // request follow.
        s.cancel();
        EXPECT_TRUE(s.requestLines().empty());
    }
}

TEST(ProjectFormIos, PublishingPostsTheFieldsInOrderThenClosesAndNotifies) {
    Session s = openForm();
    s.fill("项目名称：", "新办公楼装修");
    s.fill("项目地址：", "世纪大道100号");
    s.fill("项目预算：", "200000");
    pickPerson(s, "2002", "李四");
    s.tap("添加干系人");
    s.members(Json::array({member("3003", "王五"), member("4004", "赵六")}));
    s.tap("项目描述：");
    s.type("装修与搬迁");
    s.tapBar(true);
    // Forgets the events of filling in the form, so that the lists below hold just what publishing
    // caused.
    s.clearEvents();
    s.tap("发布项目");
    s.done();
    // The line joins the action, the function and the fields in posting order. Both moments are
    // the present, as neither row was touched.
    EXPECT_EQ(s.requestLines(), (std::vector<std::string>{"request item_add func=companyevent eventName=新办公楼装修&eventStart=" +
                                                          kNowText + "&eventEnd=" + kNowText +
                                                          "&address=世纪大道100号&budget=200000&mainUser=2002"
                                                          "&member=3003,4004,&remarks=装修与搬迁"}));
    EXPECT_EQ(s.closes(), (std::vector<std::string>{"close 10035"}));
    // The close and the notification follow the answer from the server; the refused and failed
    // requests below must produce neither.
    EXPECT_EQ(s.notifications(), (std::vector<std::string>{"notify companyevent"}));
}

// Publishing would stop at the empty name, while a draft takes the form as it is. The request is
// the publishing one with empty values and status=0 added at the end.
TEST(ProjectFormIos, ADraftOfAnUntouchedFormIsSentWithoutChecks) {
    Session s = openForm();
    s.tap("保存草稿");
    EXPECT_EQ(s.alerts(), (std::vector<std::string>{"alert \"提示\" \"你确定保存草稿吗？\""}));
    s.done();
    EXPECT_EQ(s.requestLines(), (std::vector<std::string>{"request item_add func=companyevent eventName=&eventStart=" + kNowText +
                                                          "&eventEnd=" + kNowText +
                                                          "&address=&budget=&mainUser=&member=&remarks=&status=0"}));
}

TEST(ProjectFormIos, ARefusedOrFailedRequestKeepsTheFormWithItsInput) {
    // Three ways to fail: no transfer, a refusal with a message, and an answer that isn't JSON.
    // The last is treated like a failed transfer, since it has no message that could be shown.
    struct Case {
        bool fail;
        const char* reply;
        const char* alert;
    } cases[] = {
        {true, "", "网络信号较差提交失败，请重新提交"},
        {false, R"({"status":0,"message":"项目已存在"})", "项目已存在"},
        {false, "<html>busy</html>", "网络信号较差提交失败，请重新提交"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.alert);
        Session s = openForm();
        s.fill("项目名称：", "装修");
        pickPerson(s, "2002", "李四");
        if (c.fail) s.replyFail();
        else s.reply(c.reply);
        s.clearEvents();
        s.tap("发布项目");
        s.done();
        EXPECT_EQ(s.alerts().back(), std::string("alert \"提示\" \"") + c.alert + "\"");
        // The progress display must be gone after a failure too, or the form would still look
        // busy.
        EXPECT_FALSE(s.host().topIosController()->isProgressShown());
        EXPECT_TRUE(s.closes().empty());
        EXPECT_TRUE(s.notifications().empty());
        // Dismisses the alert so that the button can be reached again for the second attempt.
        s.choose(0);
        s.tap("发布项目");
        s.done();
        // The second request repeats the first field by field, which proves that the form kept its
        // input.
        EXPECT_EQ(s.requests().back().fields, s.requests().front().fields);
    }
}

}  // namespace
