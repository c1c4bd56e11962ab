// The new project form (10035) on Android: the rows, the date-time dialog, the person in
// charge and the members, the checks, the requests and their completion.
#include "ProjectSupport.h"
#include "host/android/Activity.h"
#include "host/android/AlertDialog.h"
#include "host/android/ColumnView.h"
#include "host/android/Commands.h"
#include "host/sim/Host.h"

namespace command = vm::android::command;

using namespace vm;
using namespace projects;

namespace {

// The simulated present, 2015-03-05 09:00. An untouched form uses it for both the start and the
// end.
const std::string kNowText = std::to_string(kNow);

// There is no content id among the parameters: the form has no record to load and starts from its
// own defaults.
Session openForm() {
    Session s = projectSession(sim::Os::Android);
    s.open(10035, Json{{"category", 0}});
    return s;
}

// Relies on the layout of a row: the caption is the first child, the value the second. The cast
// isn't checked, so use it for rows whose second child is a text view. It looks the row up again
// on each call and so reads the current text.
android::TextView& valueAfter(Session& s, const std::string& caption) {
    auto* row = s.get(caption).parent();
    return *dynamic_cast<android::TextView*>(row->children()[1].get());
}

// The tap opens the member picker and the next call answers it with one person. The answer needs
// an open picker, so the two steps belong together in this order.
void pickPerson(Session& s, const std::string& id, const std::string& name) {
    s.tapValue("负责人");
    s.members(Json::array({member(id, name)}));
}

TEST(ProjectFormAndroid, TheFormOpensAtThePresentWithNoFieldBeingEdited) {
    Session s = openForm();
    EXPECT_TRUE(s.shows("新建项目"));
    for (const char* caption : {"项目名称：  ", "开始时间  ", "结束时间  ", "项目地址：  ", "项目预算：  ", "负责人    ", "项目描述：  "})
        EXPECT_TRUE(s.shows(caption)) << caption;
    EXPECT_EQ(valueAfter(s, "开始时间  ").getText(), "2015-03-05 09:00");
    EXPECT_EQ(valueAfter(s, "结束时间  ").getText(), "2015-03-05 09:00");
    // No input may hold the focus after the opening, although the form contains several.
    EXPECT_EQ(ui::focusedWidget(), nullptr);
    EXPECT_EQ(tileNames(s), (std::vector<std::string>{"添加干系人"}));
    EXPECT_TRUE(s.shows("发布"));
    EXPECT_TRUE(s.shows("保存草稿"));
}

TEST(ProjectFormAndroid, TheDateTimeDialogStartsAtTheRowsMomentAndSavesWholeMinutes) {
    Session s = openForm();
    s.tapValue("开始时间  ");
    auto* dialog = s.first<android::AlertDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->title(), "请选择日期/时间");
    auto* picker = s.first<android::DatePicker>();
    // Android counts months from zero, so March is 2, while the day counts from one.
    EXPECT_EQ(std::vector<int>({picker->getYear(), picker->getMonth(), picker->getDayOfMonth()}), std::vector<int>({2015, 2, 5}));
    s.date("2015-03-07 09:05");
    s.done();
    EXPECT_EQ(valueAfter(s, "开始时间  ").getText(), "2015-03-07 09:05");
    s.tapValue("开始时间  ");
    // The second opening must start at the moment just saved, 09:05, and no longer at the present,
    // whose minute is 0.
    EXPECT_EQ(s.first<android::TimePicker>()->getCurrentMinute(), 5);
    s.date("2015-03-20 10:00");
    // The pickers already stand on 20 March when the dialog is cancelled. The row must keep 7
    // March, and the draft below must post it.
    s.cancel();
    EXPECT_EQ(valueAfter(s, "开始时间  ").getText(), "2015-03-07 09:05");
    s.tap("保存草稿");
    s.done();
    EXPECT_EQ(s.lastRequest().field("eventStart"), std::to_string(kMarch7At0905));
    // The end was never touched. Moving the start to 7 March, later than the end, doesn't pull the
    // end along.
    EXPECT_EQ(s.lastRequest().field("eventEnd"), kNowText);
}

TEST(ProjectFormAndroid, ThePersonInChargeIsTheLastConfirmedPick) {
    Session s = openForm();
    pickPerson(s, "2002", "李四");
    // The person in charge is picked in mode 2, the members further down in mode 1. Both use the
    // same picker function.
    EXPECT_EQ(s.host().events().lines(sim::Event::Kind::Open).back(), R"(open 105 "" {"function":105,"mode":2})");
    EXPECT_EQ(valueAfter(s, "负责人    ").getText(), "李四");
    pickPerson(s, "3003", "王五");
    s.tapValue("负责人");
    // Leaving the picker without a choice keeps the earlier one, so 王五 stays and is what the
    // request carries.
    s.membersNone();
    EXPECT_EQ(valueAfter(s, "负责人    ").getText(), "王五");
    s.fill("项目名称：", "装修");
    s.tap("发布");
    s.done();
    EXPECT_EQ(s.lastRequest().field("mainUser"), "3003");
}

// Picks don't add up: the second answer names 赵六 alone, so 李四 and 王五 disappear. The add tile stays
// at the end after each pick.
TEST(ProjectFormAndroid, APickOfMembersReplacesTheTilesOnePerPickedId) {
    Session s = openForm();
    s.tap("添加干系人");
    EXPECT_EQ(s.host().androidPicker()->mode, 1);
    s.members(Json::array({member("2002", "李四"), member("3003", "王五")}));
    EXPECT_EQ(tileNames(s), (std::vector<std::string>{"李四", "王五", "添加干系人"}));
    s.tap("添加干系人");
    s.members(Json::array({member("4004", "赵六")}));
    EXPECT_EQ(tileNames(s), (std::vector<std::string>{"赵六", "添加干系人"}));
    // More ids than names: the id counts, a missing name shows empty (the picker's answer, then
    // the picker left, which answers nothing more).
    s.tap("添加干系人");
    // Sent as a raw command because the helper builds matching lists. Here one name meets two ids,
    // and the ids are separated by underscores.
    s.command(command::kMemberPickerResult, std::string("1"), Json{{"usernamelist", "甲"}, {"userlist", "11_12_"}});
    s.membersNone();
    EXPECT_EQ(tileNames(s), (std::vector<std::string>{"甲", "", "添加干系人"}));
    s.tap("保存草稿");
    s.done();
    // The form turns the picker's underscores into commas and keeps the closing one: 11_12_
    // becomes 11,12, in the request.
    EXPECT_EQ(s.lastRequest().field("member"), "11,12,");
}

TEST(ProjectFormAndroid, PublishingChecksTheNameThenThePersonInCharge) {
    // The first row lacks both values and must report the name, which fixes the order of the
    // checks. The last row shows that a single blank is enough for a name.
    struct Case {
        const char* name;
        bool person;
        const char* toast;  // null: the question comes
    } cases[] = {
        {"", false, "项目名称不能为空！"},
        {"", true, "项目名称不能为空！"},
        {"装修", false, "负责人不能为空！"},
        {" ", true, nullptr},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        Session s = openForm();
        s.fill("项目名称：", c.name);
        if (c.person) pickPerson(s, "2002", "李四");
        s.clearEvents();
        s.tap("发布");
        if (c.toast) {
            EXPECT_EQ(s.toasts(), (std::vector<std::string>{std::string("toast \"") + c.toast + "\""}));
        } else {
            EXPECT_EQ(s.alerts(), (std::vector<std::string>{R"(alert "确定发布吗？" "")"}));
            // Cancelling closes the question, so the check after it holds for all rows: neither a
            // complaint nor a declined question sends something.
            s.cancel();
        }
        EXPECT_TRUE(s.requestLines().empty());
    }
}

TEST(ProjectFormAndroid, TheRequestsPostTheFieldsInOrder) {
  {
    Session s = openForm();
    s.fill("项目名称：", "新办公楼装修");
    s.fill("项目地址：", "世纪大道100号");
    s.fill("项目预算：", "200000");
    s.fill("项目描述：", "装修与搬迁");
    pickPerson(s, "2002", "李四");
    s.tap("添加干系人");
    s.members(Json::array({member("3003", "王五")}));
    s.tap("发布");
    s.done();
    EXPECT_EQ(s.lastRequest().command, command::kPublishDone);
    // A new project carries neither itemid nor opinion, unlike a save from the editor. The member
    // list ends with a comma even for one member.
    EXPECT_EQ(postedFields(s), (std::vector<std::string>{"func=companyevent", "ticket=demo-ticket", "pcatid=0", "type=0",
                                                         "eventName=新办公楼装修", "eventStart=" + kNowText,
                                                         "eventEnd=" + kNowText, "address=世纪大道100号", "budget=200000",
                                                         "mainUser=2002", "member=3003,", "remarks=装修与搬迁"}));
    EXPECT_EQ(s.lastRequest().action, "item_add");
    EXPECT_EQ(s.lastRequest().companyId, "1");
  }
    // An untouched draft posts no person in charge and no members, never the word null.
    Session draft = openForm();
    // The form is empty, so publishing would stop at the name. A draft skips the checks and goes
    // straight to its question.
    draft.tap("保存草稿");
    EXPECT_EQ(draft.alerts(), (std::vector<std::string>{R"(alert "确定保存吗？" "")"}));
    draft.done();
    // Publishing and drafts use the same action but name different completion commands. Among the
    // fields, the draft is marked by the status=0 at the end.
    EXPECT_EQ(draft.lastRequest().command, command::kArchiveDone);
    EXPECT_EQ(postedFields(draft), (std::vector<std::string>{"func=companyevent", "ticket=demo-ticket", "pcatid=0", "type=0",
                                                             "eventName=", "eventStart=" + kNowText, "eventEnd=" + kNowText,
                                                             "address=", "budget=", "mainUser=", "member=", "remarks=",
                                                             "status=0"}));
}

TEST(ProjectFormAndroid, OnlyARequestThatWentThroughReportsSuccessAndClosesTheForm) {
    // After a success the toast tells publishing and drafts apart. After a failed transfer both
    // show the same network text.
    struct Case {
        const char* button;
        bool fail;
        const char* toast;
    } cases[] = {
        {"发布", false, "发布成功！"},
        {"保存草稿", false, "保存成功！"},
        {"发布", true, "网络错误，请检查连接后重试"},
        {"保存草稿", true, "网络错误，请检查连接后重试"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(std::string(c.button) + (c.fail ? " failed" : ""));
        Session s = openForm();
        s.fill("项目名称：", "装修");
        pickPerson(s, "2002", "李四");
        if (c.fail) s.replyFail();
        // Cleared after the person was picked, so that the picker's own opening and closing don't
        // count among the events compared below.
        s.clearEvents();
        s.tap(c.button);
        s.done();
        EXPECT_EQ(s.toasts(), (std::vector<std::string>{std::string("toast \"") + c.toast + "\""}));
        // A failed request must leave the form open, for the input exists nowhere else yet.
        EXPECT_EQ(s.closes(), c.fail ? std::vector<std::string>{} : std::vector<std::string>{"close 10035"});
    }
}

}  // namespace
