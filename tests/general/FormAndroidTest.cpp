// The new general application (10009) on Android: the fields, the photo dialog, the priority
// switch, the approver slots and their picks, the title toasts, the checks and the request.
#include "GeneralSupport.h"
#include "tests/ApprovalFormSupport.h"
#include "host/android/Activity.h"
#include "host/android/TextView.h"
#include "host/sim/Host.h"

using namespace vm;
using namespace vm::harness;

namespace {

// Each test starts from a fresh form made by openForm, drives it by the texts and pictures on the
// screen, and compares the recorded toasts, requests and closes with exact lines. Approvers come
// in through addApprover, which taps the add row and answers the picker, and approverRows reads
// back what the form then shows. Recorded events pile up until clearEvents, so a test that wants
// the reaction to one tap alone clears them just before it.
const char* kTooLong = "toast \"标题过长，请限制15字以内！\"";

Session openForm() {
    Session s = generalSession(sim::Os::Android);
    s.open(10009);
    return s;
}

// A row is found by its input, whose text has to begin with the caption, and is read as the joined
// texts of that input's parent. Rows that are in the tree but hidden are left out, so a deleted
// slot counts as gone whether it was removed or only hidden.
std::vector<std::string> approverRows(Session& s) {
    std::vector<std::string> out;
    for (auto* e : s.findAll<android::EditText>())
        if (e->getText().rfind("审批人:", 0) == 0 && e->isShown()) out.push_back(shownTexts(*e->parent()));
    return out;
}

TEST(ApplicationFormAndroid, ANewFormStartsEmptyWithNoInputFocused) {
    Session s = openForm();
    EXPECT_TRUE(s.shows("新建流程审批"));
    EXPECT_EQ(ui::focusedWidget(), nullptr);
    std::vector<std::string> hints;
    for (auto* e : s.findAll<android::EditText>())
        if (!e->getHint().empty()) hints.push_back(e->getHint());
    EXPECT_EQ(hints, (std::vector<std::string>{"标题", "正文"}));
    // hurry.png is asked for although it is not expected: its absence from the result shows that
    // the switch is not at urgent.
    EXPECT_EQ(shownImages(*s.host().topActivity(), {"addphoto.png", "common.png", "hurry.png", "rightImg.png"}),
              (std::vector<std::string>{"addphoto.png", "common.png", "rightImg.png"}));
    EXPECT_TRUE(approverRows(s).empty());
}

TEST(ApplicationFormAndroid, ThePhotoDialogOnlyShowsToasts) {
    Session s = openForm();
    for (auto [choice, toast] : {std::pair{0, "toast \"打开照相机...\""}, std::pair{1, "toast \"选择图片...\""}}) {
        s.clearEvents();
        s.tapImage("addphoto.png");
        EXPECT_TRUE(s.shows("选择图片"));
        // cancel stands for the dialog's second entry here, so it too ends in a toast and not in
        // silence.
        if (choice == 0) s.done();
        else s.cancel();
        EXPECT_EQ(s.toasts(), std::vector<std::string>{toast});
        EXPECT_TRUE(s.requests().empty());
    }
}

TEST(ApplicationFormAndroid, TheTitleWarnsAsItGainsOrLosesTheFocus) {
    for (auto [title, warned] : {std::pair{k15, false}, std::pair{k16, true}}) {
        Session s = openForm();
        s.fill("标题", title);
        EXPECT_TRUE(s.toasts().empty());    // gained while still empty
        s.fill("正文", "内容");             // the title loses the focus
        s.fill("标题", title);              // and gains it again
        std::vector<std::string> want;
        // The long title warns twice, at the loss and at the second gain. k15 lies exactly on the
        // limit and gives no toast.
        if (warned) want = {kTooLong, kTooLong};
        EXPECT_EQ(s.toasts(), want) << title;
    }
}

TEST(ApplicationFormAndroid, SlotsAreNeverReusedAndPicksAreRefusedByTheRules) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> picks;   // an id "-n" deletes slot n
        std::vector<std::string> rows;
        std::vector<std::string> toasts;
        // The approverID value of the request: each id in order of picking, followed by a comma.
        // Empty means that no approver is left, and the case stops before publishing.
        std::string chain;
    } cases[] = {
        {"self", {{"1001", "张三"}}, {}, {"toast \"审批人不能为本人！\""}, ""},
        {"duplicate", {{"1002", "李四"}, {"1002", "李四"}}, {"审批人:李四|删除"}, {"toast \"该审批人已存在！\""}, "1002,"},
        {"deleteAndReAdd", {{"1002", "李四"}, {"-1", ""}, {"1002", "李四"}}, {"审批人:李四|删除"}, {}, "1002,"},
        {"firstDeleted", {{"1002", "李四"}, {"1003", "王五"}, {"-1", ""}}, {"审批人:王五|删除"}, {}, "1003,"},
        {"noId", {{"", "无名"}}, {}, {}, ""},
    };
    for (auto& c : cases) {
        Session s = openForm();
        for (auto& [id, name] : c.picks) {
            // "-1" becomes slot 1. The empty id of noId can be tested too: element 0 of an empty
            // std::string is the null character, so that pick goes to addApprover.
            if (id[0] == '-') tapDeleteOfSlot(s, std::stoi(id.substr(1)));
            else addApprover(s, id, name);
        }
        EXPECT_EQ(approverRows(s), c.rows) << c.name;
        EXPECT_EQ(s.toasts(), c.toasts) << c.name;
        if (c.chain.empty()) continue;
        s.fill("标题", "标题");
        s.fill("正文", "内容");
        s.tap("发布");
        s.done();
        ASSERT_FALSE(s.requests().empty()) << c.name;
        // back() finds the approvers because approverID is the last field of the Android request.
        EXPECT_EQ(s.lastRequest().fields.back().second, c.chain) << c.name;
    }
    // A re-added member takes the next slot.
    Session s = openForm();
    addApprover(s, "1002", "李四");
    tapDeleteOfSlot(s, 1);
    addApprover(s, "1002", "李四");
    // Slot 1 stays dead after its deletion, so asking for it makes the harness throw, while the
    // re-added member answers to slot 2.
    EXPECT_THROW(tapDeleteOfSlot(s, 1), HarnessError);
    tapDeleteOfSlot(s, 2);
    EXPECT_TRUE(approverRows(s).empty());
}

TEST(ApplicationFormAndroid, TheChecksRunInOrderWithToasts) {
    // noTitle leaves out title, body and approver and still gets the title toast alone. noApprover
    // carries the long title k16, so its toast shows that a missing approver is reported before
    // the length.
    struct Case {
        const char* name;
        std::string title, body;
        bool approver;
        const char* toast;
    } cases[] = {
        {"noTitle", "", "", false, "标题不能为空！"},
        {"noBody", "标题", "", true, "正文不能为空！"},
        {"noApprover", k16, "内容", false, "审批人不能为空！"},
        {"titleTooLong", k16, "内容", true, "标题过长，请限制15字以内！"},
    };
    for (auto& c : cases) {
        Session s = openForm();
        if (c.approver) addApprover(s, "1002", "李四");
        s.fill("标题", c.title);
        s.fill("正文", c.body);
        s.host().topActivity()->getSystemService().hideSoftInputFromWindow();
        // Moving from the long title to the body has already raised the focus toast. It is dropped
        // here so that only the answer to the publish tap is compared.
        s.clearEvents();
        s.tap("发布");
        EXPECT_EQ(s.toasts(), std::vector<std::string>{"toast \"" + std::string(c.toast) + "\""}) << c.name;
        EXPECT_FALSE(s.shows("确定发布吗？")) << c.name;
        EXPECT_TRUE(s.requests().empty()) << c.name;
    }
}

TEST(ApplicationFormAndroid, APublishSendsTheFieldsInOrderAndClosesOnceItWentThrough) {
    Session s = openForm();
    s.fill("标题", k15);
    // A single blank passes the check for an empty body and goes out as %20.
    s.fill("正文", " ");
    addApprover(s, "1003", "王五");
    addApprover(s, "1002", "李四");
    s.tapImage("common.png");
    EXPECT_EQ(shownImages(*s.host().topActivity(), {"common.png", "hurry.png"}), std::vector<std::string>{"hurry.png"});
    s.tap("发布");
    EXPECT_TRUE(s.shows("确定发布吗？"));
    s.cancel();
    EXPECT_TRUE(s.requests().empty());
    EXPECT_TRUE(s.shows(k15));
    s.tap("发布");
    // Cleared between the tap and its confirmation, so the request, the close and the lack of
    // toasts all belong to done.
    s.clearEvents();
    s.done();
    EXPECT_EQ(s.requestLines(), std::vector<std::string>{"request item_add - func=companyapply&title=" + k15 +
                                                        "&body=%20&ticket=***&priority=1&approverID=1003,1002,"});
    EXPECT_EQ(s.lastRequest().command, vm::android::command::kPublishDone);
    EXPECT_EQ(s.closes(), std::vector<std::string>{"close 10009"});
    EXPECT_TRUE(s.toasts().empty());
}

// Both openings share one session and so one host. A priority kept from the first form would show
// as hurry.png on the second.
TEST(ApplicationFormAndroid, EveryOpeningStartsAtNormalPriority) {
    Session s = openForm();
    s.tapImage("common.png");
    s.back();
    s.open(10009);
    EXPECT_EQ(shownImages(*s.host().topActivity(), {"common.png", "hurry.png"}), std::vector<std::string>{"common.png"});
}

}  // namespace
