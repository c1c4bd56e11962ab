// The new project application form (10039) on Android: rows, the date-time dialog seeded with
// the moment last saved, member picks and their refusals, the checks and the requests.
#include "ProjectApplySupport.h"
#include "tests/ApprovalFormSupport.h"
#include "host/android/AlertDialog.h"
#include "host/android/TextView.h"

using namespace vm;
using namespace vm::harness;

namespace {

constexpr int kForm = 10039;
// The run of spaces belongs to the caption, since rows are found by their exact text. It is how
// the add row reads before the first approver is picked.
const char* kFirstAddRow = "审批人          必填";

Session openForm() {
    Session s = standardSession(sim::Os::Android);
    s.open(kForm);
    return s;
}

// The add row is known by three captions: this one at the start, 继续添加 while there are approvers,
// and the bare 审批人 once they have all been deleted. Passing all three lets a test add an approver
// in whichever state the form is.
void addApprover(Session& s, const std::string& id, const std::string& name) {
    addAndroidApprover(s, {kFirstAddRow, "继续添加", "审批人"}, id, name);
}

// The seven trailing spaces tell a picked approver's row from the add row, whose caption starts
// with the same characters.
std::vector<std::string> memberRows(Session& s) { return androidMemberRows(s, "审批人       "); }

// Gives the three things a submit refuses to go without: name, persons in charge and approver. Two
// persons are picked so that the joining of names and ids shows: "1002,1004," is what gets posted.
void fillRequired(Session& s) {
    s.fill("项目名称：", "办公楼改造");
    pick(s, "负责人       ", Json::array({member("1002", "李四"), member("1004", "赵六")}));
    addApprover(s, "1003", "王五");
}

// Reads the moment the open dialog stands at, before anything is saved from it. With either picker
// missing it gives "none", so a dialog that failed to open shows up as a plain mismatch instead of
// a null dereference.
std::string dialogMoment(Session& s) {
    auto* d = s.first<android::DatePicker>();
    auto* t = s.first<android::TimePicker>();
    if (!d || !t) return "none";
    char buf[32];
    // The Android date picker counts months from 0, so March comes back as 2 and needs the 1
    // added.
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d", d->getYear(), d->getMonth() + 1, d->getDayOfMonth(),
                  t->getCurrentHour(), t->getCurrentMinute());
    return buf;
}

TEST(ProjectFormAndroid, ANewFormShowsItsRowsBlank) {
    Session s = openForm();
    // The start and the end both begin at the session's present moment.
    EXPECT_EQ(screenTexts(s),
              "新建项目审批|项目名称：|负责人       |开始时间    |2015-03-05 09:00|结束时间    |2015-03-05 09:00|项目地址： "
              "|项目预算： |审批人          必填|抄送人       |提交申请|保存草稿");
    // The budget field keeps digits alone, so 5万 goes in and 5 remains.
    s.fill("项目预算：", "5万");
    EXPECT_TRUE(s.shows("5"));
}

// The two date fields share one seed for their dialog. Saving in either field moves it and
// cancelling does not, so a field's dialog may open at a moment other than the one its own row
// shows.
TEST(ProjectFormAndroid, TheDialogStartsAtTheMomentLastSavedInEitherField) {
    Session s = openForm();
    s.tap("2015-03-05 09:00");  // the end, the later of the two
    EXPECT_TRUE(s.shows("请选择日期/时间"));
    EXPECT_EQ(dialogMoment(s), "2015-03-05 09:00");
    s.date("2015-03-20 18:30");
    s.done();
    s.tapValue("开始时间    ");
    // The start row still reads 03-05 09:00, yet its dialog opens at the end just saved.
    EXPECT_EQ(dialogMoment(s), "2015-03-20 18:30");
    s.date("2015-03-21 08:05");
    s.cancel();
    // The cancelled 03-21 08:05 has left no trace in the seed.
    s.tapValue("开始时间    ");
    EXPECT_EQ(dialogMoment(s), "2015-03-20 18:30");
    s.date("2015-03-22 08:05");  // after the end: taken as it is
    s.done();
    s.tapValue("结束时间    ");
    EXPECT_EQ(dialogMoment(s), "2015-03-22 08:05");
    s.cancel();
    EXPECT_EQ(rowOf(s, "开始时间    "), "开始时间    |2015-03-22 08:05");
    s.tap("保存草稿");
    s.done();
    // 2015-03-22 08:05 in China Standard Time, 17 days less 55 minutes after the opening moment
    // 1425517200. The end below is 2015-03-20 18:30, so the draft goes out with its end before its
    // start.
    EXPECT_EQ(s.lastRequest().field("eventStart"), "1426982700");
    EXPECT_EQ(s.lastRequest().field("eventEnd"), "1426847400");
}

// A refused pick is dropped as a whole: when one person of several is not allowed, the others
// picked with them are not taken either, and what the field held before stays.
TEST(ProjectFormAndroid, PicksAndTheirRefusals) {
    struct Case {
        const char* name;
        // The steps run on a freshly opened form, so no case sees the picks of another.
        std::function<void(Session&)> steps;
        const char* toast;   // null: none
        const char* approvers;
        const char* persons;
        const char* copyTo;
    } cases[] = {
        {"oneself as approver", [](Session& s) { addApprover(s, "1001", "张三"); }, "审批人不能为本人！", "", "", ""},
        {"an approver twice",
         [](Session& s) {
             addApprover(s, "1003", "王五");
             addApprover(s, "1003", "王五");
         },
         "该审批人已存在！", "1003,", "", ""},
        {"a copy-to person as approver",
         [](Session& s) {
             pick(s, "抄送人       ", Json::array({member("1005", "钱七")}));
             addApprover(s, "1005", "钱七");
         },
         "该用户已是抄送人！", "", "", "1005,"},
        {"oneself among the copy-to people",
         [](Session& s) {
             pick(s, "抄送人       ", Json::array({member("1005", "钱七")}));
             // 1006 would be acceptable alone but falls with 1001, the user's own id, and the
             // field keeps the 1005 picked before.
             pick(s, "抄送人       ", Json::array({member("1006", "周杰"), member("1001", "张三")}));
         },
         "不可以添加本人！", "", "", "1005,"},
        {"an approver among the copy-to people",
         [](Session& s) {
             addApprover(s, "1003", "王五");
             pick(s, "抄送人       ", Json::array({member("1006", "周杰"), member("1003", "王五")}));
         },
         "审批人已存在，不能继续添加！", "1003,", "", ""},
        {"an approver among the persons in charge, oneself allowed",
         [](Session& s) {
             addApprover(s, "1003", "王五");
             // The user may be in charge of their own project, so this pick is taken. The next one
             // fails because of 1003 and leaves "1001," in place.
             pick(s, "负责人       ", Json::array({member("1001", "张三")}));
             pick(s, "负责人       ", Json::array({member("1002", "李四"), member("1003", "王五")}));
         },
         "审批人已存在，不能继续添加！", "1003,", "1001,", ""},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        Session s = openForm();
        c.steps(s);
        // The whole list is compared, so a second toast, or one for an allowed pick, would fail
        // the case.
        if (c.toast) EXPECT_EQ(s.toasts(), (std::vector<std::string>{std::string("toast \"") + c.toast + "\""}));
        else EXPECT_TRUE(s.toasts().empty());
        // A draft goes out without the required fields, which makes it a way to read what the form
        // holds after a refusal. The id lists are posted with a comma after each id.
        s.tap("保存草稿");
        s.done();
        EXPECT_EQ(s.lastRequest().field("approverID"), c.approvers);
        EXPECT_EQ(s.lastRequest().field("mainUser"), c.persons);
        EXPECT_EQ(s.lastRequest().field("CC"), c.copyTo);
    }
}

TEST(ProjectFormAndroid, ApproversDeletedKeepTheOthersInTheirOrder) {
    Session s = openForm();
    addApprover(s, "1003", "王五");
    EXPECT_TRUE(s.shows("继续添加"));
    addApprover(s, "1004", "赵六");
    addApprover(s, "1005", "钱七");
    // Slots are numbered in the order of adding, so slot 2 is 1004. The numbers are not handed out
    // again after a deletion: 1005 keeps slot 3 and the next approver gets slot 4.
    tapDeleteOfSlot(s, 2);
    addApprover(s, "1006", "周杰");
    EXPECT_EQ(memberRows(s), (std::vector<std::string>{"审批人       |王五", "审批人       |钱七", "审批人       |周杰"}));
    // These are the slots still filled, by the numbers they got when added. Counting the visible
    // rows as 1, 2, 3 would miss the last one.
    for (int slot : {1, 3, 4}) tapDeleteOfSlot(s, slot);
    EXPECT_TRUE(s.shows("审批人"));
    addApprover(s, "1004", "赵六");  // a deleted approver may come back
    s.tap("保存草稿");
    s.done();
    EXPECT_EQ(s.lastRequest().field("approverID"), "1004,");
}

// A case leaves out at most one required thing, so the toast tells which check stopped it. A name
// of three blanks counts as filled in: the second and last cases get past the name check with it.
TEST(ProjectFormAndroid, SubmissionChecksInTheirOrder) {
    struct Case {
        const char* name;
        bool persons, approver;
        const char* toast;   // null: the confirmation
    } cases[] = {
        {"", true, true, "项目名称不能为空！"},
        {"   ", false, true, "负责人不能为空！"},
        {"改造", true, false, "审批人不能为空！"},
        {"   ", true, true, nullptr},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        Session s = openForm();
        s.fill("项目名称：", c.name);
        if (c.persons) pick(s, "负责人       ", Json::array({member("1002", "李四")}));
        if (c.approver) addApprover(s, "1003", "王五");
        s.tap("提交申请");
        if (c.toast) {
            EXPECT_EQ(s.toasts(), (std::vector<std::string>{std::string("toast \"") + c.toast + "\""}));
        } else {
            EXPECT_TRUE(s.toasts().empty());
            EXPECT_TRUE(s.shows("确定提交吗？"));
        }
        // This holds for the complete form too, since the confirmation is shown but not answered.
        EXPECT_TRUE(s.requests().empty());
    }
}

// The expected fields are compared as a full ordered list, so an extra, missing or moved field
// fails the test. The draft's list is the submit's with status=0 at the end.
TEST(ProjectFormAndroid, TheSubmitAndTheDraftPostTheirFieldsAndCloseOnceTheyWentThrough) {
    struct Case {
        bool draft;
        const char* question;
        std::vector<std::string> fields;
    } cases[] = {
        {false, "确定提交吗？",
         {"func=companyeventapply", "ticket=***", "eventName=办公楼改造", std::string("eventStart=") + kNowSeconds,
          std::string("eventEnd=") + kNowSeconds, "address=徐汇区", "budget=80000", "remarks=三楼", "mainUser=1002,1004,",
          "approverID=1003,", "CC="}},
        {true, "确定保存吗？",
         {"func=companyeventapply", "ticket=***", "eventName=办公楼改造", std::string("eventStart=") + kNowSeconds,
          std::string("eventEnd=") + kNowSeconds, "address=徐汇区", "budget=80000", "remarks=三楼", "mainUser=1002,1004,",
          "approverID=1003,", "CC=", "status=0"}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.question);
        Session s = openForm();
        fillRequired(s);
        s.fill("项目地址：", "徐汇区");
        s.fill("项目预算：", "80000");
        s.fill("项目说明：", "三楼");
        // The row joins the names with a blank, while the ids are posted with commas.
        EXPECT_EQ(rowOf(s, "负责人       "), "负责人       |李四 赵六");
        // Drops what filling the form recorded, so that the events read below come from the tap
        // that follows.
        s.clearEvents();
        s.tap(c.draft ? "保存草稿" : "提交申请");
        EXPECT_TRUE(s.shows(c.question));
        s.done();
        EXPECT_EQ(s.lastRequest().action, "item_add");
        EXPECT_EQ(postedFields(s.lastRequest()), c.fields);
        EXPECT_EQ(s.closes(), (std::vector<std::string>{"close 10039"}));
    }
}

TEST(ProjectFormAndroid, AnUntouchedDraftAndARefusedOne) {
    Session s = openForm();
    // The reply has to be set before the draft is confirmed, because the request takes it at that
    // point. Status 0 in a reply means refused, and its message is shown to the user as it came.
    s.reply(R"({"status":0,"message":"草稿已满"})");
    s.tap("保存草稿");
    s.done();
    // An untouched form still posts its text and id fields, empty, and both dates at the opening
    // moment.
    EXPECT_EQ(postedFields(s.lastRequest()),
              (std::vector<std::string>{"func=companyeventapply", "ticket=***", "eventName=",
                                        std::string("eventStart=") + kNowSeconds, std::string("eventEnd=") + kNowSeconds,
                                        "address=", "budget=", "remarks=", "mainUser=", "approverID=", "CC=", "status=0"}));
    EXPECT_EQ(s.toasts(), (std::vector<std::string>{"toast \"草稿已满\""}));
}

}  // namespace
