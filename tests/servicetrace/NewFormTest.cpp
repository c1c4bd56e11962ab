// The new service trace form (10053) on both front-ends: its start, the picks, the checks, the
// pictures, the trace upload of a submit and of a draft, and how the upload ends.
#include "ServiceTraceSupport.h"
#include "host/android/Activity.h"
#include "host/android/Commands.h"
#include "host/android/ImageTable.h"
#include "host/android/TextView.h"
#include "host/ios/ImageView.h"
#include "host/ios/Label.h"
#include "host/ios/MemberPicker.h"
#include "host/ios/VMViewController.h"

using namespace servicetrace;
using vm::sim::Os;

namespace command = vm::android::command;

namespace {

// ---- iOS

Session openNewFormIos(double iosVersion = 8.0) {
    Session s = standardSession(Os::Ios);
    // Set before the form opens. The default of 8.0 gives the usual date picker; the test for
    // older systems passes 7.1.
    s.iosVersion(iosVersion);
    s.open(10053, Json{{"functionExt", 10053}, {"function", 0}}, "发起服务跟踪");
    return s;
}

// Counts the 必填 hints on screen. A new form has three: for the name, the explanation and the
// person in charge.
int hints(Session& s) {
    int n = 0;
    for (auto& t : s.shownTextsOf<vm::ios::Label>()) n += t == "必填";
    return n;
}

// The name is typed in the form itself, the explanation in an editor of its own: the tap opens it,
// type writes into it, and 完成 returns to the form.
void fillIos(Session& s, const std::string& name, const std::string& explain) {
    s.fill("服务名称：", name);
    s.tapValue("服务说明：");
    s.type(explain);
    s.tap("完成");
}

TEST(IosNewTrace, StartsAtThePresentWithEveryFieldEmpty) {
    Session s = openNewFormIos();
    for (const char* text : {"发起服务跟踪", "2015-03-05", "09:00", "星期四", "发起服务", "保存草稿"})
        EXPECT_TRUE(s.shows(text)) << text;
    EXPECT_EQ(hints(s), 3);
    s.tap("2015-03-05");
    s.date("2015-03-08 09:00");
    s.done();
    // 2015-03-08 is a Sunday, so the weekday must follow the picked date rather than stay at 星期四.
    EXPECT_TRUE(s.shows("星期天"));
}

TEST(IosNewTrace, AnUntouchedDraftUploadsEmptyValuesAtTheOpeningMoment) {
    Session s = openNewFormIos();
    s.tap("保存草稿");
    EXPECT_EQ(s.alerts(), std::vector<std::string>{alert("你确定保存草稿吗？")});
    s.choose(1);
    // The deadline nobody touched goes out as 1425517200, which is 2015-03-05 09:00, the moment
    // the form opened. The status=0 at the end marks a draft; a submitted trace has no status key.
    EXPECT_EQ(s.requestLines(), std::vector<std::string>{kPage + "explain=&endTime=1425517200&mainUser=&CC=&status=0"});
    // The service name travels as the upload's text, not in the parameter line, so an empty name
    // shows up here.
    EXPECT_EQ(s.lastRequest().uploadText, "");
    EXPECT_TRUE(s.lastRequest().files.empty());
    EXPECT_EQ(s.closes(), std::vector<std::string>{"close 10053"});
    // This is the notification on which the iOS list loads again, so the list picks up the new
    // trace.
    EXPECT_EQ(s.notifications(), std::vector<std::string>{"notify companyservicetracker"});
}

TEST(IosNewTrace, SubmitChecksInOrder) {
    // Each case leaves out one more of the later checks' concerns: name first, then explanation,
    // then person in charge. The last case shows that a single space counts as filled in, and that
    // the confirmation comes only after the three checks pass.
    struct Case {
        const char* name;
        const char* explain;
        bool manager;
        const char* alert;
    } cases[] = {{"", "", true, "请填写服务名称！"},
                 {"修打印机", "", true, "请填写服务说明！"},
                 {"修打印机", "卡纸", false, "负责人不能为空"},
                 {" ", " ", true, "你确定提交吗？"}};
    for (auto& c : cases) {
        Session s = openNewFormIos();
        s.fill("服务名称：", c.name);
        if (*c.explain) {
            s.tapValue("服务说明：");
            s.type(c.explain);
            s.tap("完成");
        }
        if (c.manager) {
            s.tap("负责人");
            s.members(Json::array({member("3003", "王五")}));
        }
        s.tap("发起服务");
        EXPECT_EQ(s.alerts(), std::vector<std::string>{alert(c.alert)});
        // Holds for the last case too: its confirmation is shown but not answered, so nothing is
        // sent yet.
        EXPECT_TRUE(s.requestLines().empty());
    }
}

TEST(IosNewTrace, ASubmittedTraceWithPeopleAndPictures) {
    Session s = openNewFormIos();
    fillIos(s, "修打印机", "三楼卡纸");
    s.tap("负责人");
    s.members(Json::array({member("3003", "王五")}));
    EXPECT_EQ(hints(s), 1);   // the name's, until the name is tapped
    s.tap("协办人");
    s.members(Json::array({member("4004", "赵六"), member("5005", "钱七")}));
    // The chosen names are joined with a comma after each one, the last included. The ids in CC
    // keep the same form, "4004,5005,", while mainUser is a bare id.
    EXPECT_TRUE(s.shows("赵六,钱七,"));
    for (const char* path : {"/tmp/1.jpg", "/tmp/2.jpg", "/tmp/3.jpg"}) {
        s.tapImage("addImage.png");
        s.picture(path);
    }
    // Marks stand in the order of the pictures, so index 1 is /tmp/2.jpg. After the deletion is
    // confirmed, the upload must carry 1 and 3, still in order.
    s.tapWidget(iosMarks(s)[1]);
    EXPECT_EQ(s.alerts(), std::vector<std::string>{alert("你确定删除该图片吗？")});
    s.choose(1);
    s.tap("发起服务");
    s.choose(1);
    EXPECT_EQ(s.requestLines(), std::vector<std::string>{kPage + "explain=三楼卡纸&endTime=1425517200&mainUser=3003&CC=4004,5005,"});
    EXPECT_EQ(s.lastRequest().uploadText, "修打印机");
    EXPECT_EQ(s.lastRequest().files, (std::vector<std::string>{"/tmp/1.jpg", "/tmp/3.jpg"}));
}

TEST(IosNewTrace, ASixthPictureIsRefused) {
    Session s = openNewFormIos();
    for (int i = 1; i <= 6; ++i) {
        s.tapImage("addImage.png");
        s.picture("/tmp/" + std::to_string(i) + ".jpg");
    }
    // Exactly one alert: the first five pictures are taken silently, the sixth is dropped, and
    // five delete marks remain.
    EXPECT_EQ(s.alerts(), std::vector<std::string>{alert("最多添加5张图片")});
    EXPECT_EQ(iosMarks(s).size(), 5u);
}

TEST(IosNewTrace, PicksAreRefusedForTheUserAndBetweenThePeople) {
    Session s = openNewFormIos();
    s.tap("负责人");
    s.members(Json::array({member("1001", "张三")}));
    EXPECT_EQ(s.alerts().back(), alert("不可向自己发送！"));
    // Answers the alert before the next tap; the same step follows each refused pick below.
    s.choose(0);
    EXPECT_EQ(hints(s), 3);   // the add row and its hint stay
    s.tap("协办人");
    s.members(Json::array({member("4004", "赵六")}));
    s.tap("协办人");
    // Opening the picker again hands it the present co-handlers, as ids with a trailing comma.
    EXPECT_EQ(s.host().iosPicker()->selectedUserList(), "4004,");
    // A pick that includes the user is refused as a whole: 钱七 is not added either, and the earlier
    // choice 赵六 stays.
    s.members(Json::array({member("5005", "钱七"), member("1001", "张三")}));
    EXPECT_EQ(s.alerts().back(), alert("不可发送给自己"));
    s.choose(0);
    EXPECT_TRUE(s.shows("赵六,"));
    s.tap("负责人");
    // One person cannot hold both roles. This checks a co-handler picked as person in charge; the
    // next steps check the reverse.
    s.members(Json::array({member("4004", "赵六")}));
    EXPECT_EQ(s.alerts().back(), alert("已经是协办人请更改！"));
    s.choose(0);
    s.tap("负责人");
    s.members(Json::array({member("3003", "王五")}));
    s.tap("协办人");
    s.members(Json::array({member("3003", "王五")}));
    EXPECT_EQ(s.alerts().back(), alert("已经是负责人请更改"));
    s.choose(0);
    s.tap("协办人");
    // Confirming the picker with nobody chosen is a valid pick and clears the co-handlers, unlike
    // the refused ones above.
    s.membersNone();
    EXPECT_FALSE(s.shows("赵六,"));
    s.tapImage("delete.png");
    s.tap("保存草稿");
    s.choose(1);
    // With the co-handlers cleared and the person in charge deleted, both keys are still sent,
    // with empty values.
    EXPECT_EQ(s.requestLines().back(), kPage + "explain=&endTime=1425517200&mainUser=&CC=&status=0");
}

TEST(IosNewTrace, AFailedOrRefusedUploadKeepsTheFormForAnotherTry) {
    // The empty string stands for an upload that fails on the way, which gets the form's own
    // message. The other reply arrives but has status 0, and its message is shown as it came.
    for (std::string reply : {"", R"({"status":0,"message":"负责人已离职"})"}) {
        Session s = openNewFormIos();
        fillIos(s, "修打印机", "三楼卡纸");
        s.tap("负责人");
        s.members(Json::array({member("3003", "王五")}));
        if (reply.empty()) s.replyFail();
        else s.reply(reply);
        s.tap("发起服务");
        s.choose(1);
        EXPECT_EQ(s.alerts().back(), alert(reply.empty() ? "网络信号较差提交失败，请重新提交" : "负责人已离职"));
        EXPECT_EQ(s.screenCount(), 1);
        EXPECT_FALSE(s.host().topIosController()->isProgressShown());
        s.choose(0);
        s.tap("发起服务");
        s.choose(1);
        EXPECT_EQ(s.requestLines().size(), 2u);
        // Equal lines prove that the failed try lost none of the values in them. The second try
        // gets the session's normal reply and closes the form.
        EXPECT_EQ(s.requestLines()[0], s.requestLines()[1]);
        EXPECT_EQ(s.closes().back(), "close 10053");
    }
}

TEST(IosNewTrace, BelowIos8TheFormsOwnPickerChoosesTheDeadline) {
    Session s = openNewFormIos(7.1);
    s.tap("09:00");
    EXPECT_TRUE(s.shows("选择日期"));
    s.date("2015-03-05 17:30");
    s.done();
    EXPECT_TRUE(s.shows("17:30"));
}

// ---- Android

Session openNewFormAndroid() {
    Session s = standardSession(Os::Android);
    s.open(10053);
    return s;
}

void fillAndroid(Session& s) {
    // Both texts are typed straight into the form here; Android has no separate editor for the
    // explanation. The spaces in the caption of the person in charge are part of the text to
    // match.
    s.fill("服务名称：", "修打印机");
    s.fill("服务说明：", "三楼卡纸");
    s.tap("负责人       必填");
    s.members(Json::array({member("3003", "王五")}));
}

TEST(AndroidNewTrace, StartsAtThePresent) {
    Session s = openNewFormAndroid();
    for (const char* text : {"新建服务跟踪", "服务名称：", "服务说明：", "截止时间    ", "2015-03-05 09:00", "负责人       必填",
                             "协办人       ", "提交申请", "保存草稿"})
        EXPECT_TRUE(s.shows(text)) << text;
    // The text is for reading; the tag holds the same moment in epoch seconds, the unit in which
    // endTime is uploaded.
    EXPECT_EQ(s.findAs<vm::android::TextView>("2015-03-05 09:00")->getTag(), Json(kSubmitted));
}

TEST(AndroidNewTrace, ADraftUploadAndItsStatusDialog) {
    Session s = openNewFormAndroid();
    s.tap("保存草稿");
    EXPECT_TRUE(s.shows("确定保存吗？"));
    s.done();
    // The keys are those of iOS plus a ticket, printed masked, and endTime comes after the people
    // instead of before them.
    EXPECT_EQ(s.requestLines(),
              std::vector<std::string>{kPage + "ticket=***&explain=&mainUser=&CC=&endTime=1425517200&status=0"});
    EXPECT_EQ(s.lastRequest().uploadItem.front(), (std::pair<std::string, std::string>{"boardId", "0"}));
    // The upload ended: its command took the busy indicator away and shows the status.
    EXPECT_FALSE(s.host().topActivity()->isProgressShown());
    EXPECT_TRUE(s.shows("草稿已保存，请继续其他操作。"));
    // The upload's success brings up a dialog first; the form is closed once this is answered.
    s.tap("确定");
    EXPECT_EQ(s.closes(), std::vector<std::string>{"close 10053"});
}

TEST(AndroidNewTrace, ASubmittedTraceWithAPictureAndADeadline) {
    Session s = openNewFormAndroid();
    fillAndroid(s);
    s.tap("2015-03-05 09:00");
    s.date("2015-03-06 07:05");
    s.done();
    EXPECT_TRUE(s.shows("2015-03-06 07:05"));
    s.tapImage("add.png");
    s.picture("/tmp/photo.jpg");
    s.tap("提交申请");
    s.done();
    EXPECT_EQ(s.requestLines(),
              std::vector<std::string>{kPage + "ticket=***&explain=三楼卡纸&mainUser=3003&CC=&endTime=1425596700"});
    EXPECT_EQ(s.lastRequest().files, std::vector<std::string>{"/tmp/photo.jpg"});
    EXPECT_EQ(s.lastRequest().uploadText, "修打印机");
    EXPECT_TRUE(s.shows("审批已提交，请继续其他操作。"));
}

TEST(AndroidNewTrace, ThePagesSchemeIsAHostSetting) {
    Session s = openNewFormAndroid();
    // Changed while the form is already open and still used by the upload, so the scheme is not
    // fixed at opening.
    s.host().settings().servicePageScheme = "http";
    s.tap("保存草稿");
    s.done();
    EXPECT_EQ(s.lastRequest().url, "http://10.0.0.2/companyservicetracker.do?cid=");
}

TEST(AndroidNewTrace, AnUploadThatDidNotGoThroughKeepsTheForm) {
    {
        Session s = openNewFormAndroid();
        fillAndroid(s);
        s.clearEvents();
        s.replyFail();
        s.tap("提交申请");
        s.done();
        EXPECT_FALSE(s.shows("审批已提交，请继续其他操作。"));
        EXPECT_TRUE(s.closes().empty());
        EXPECT_FALSE(s.host().topActivity()->isProgressShown());
        EXPECT_TRUE(s.shows("王五"));
    }
    // The status dialogs show only after a success.
    for (int cmd : {command::kUploadDone, command::kDraftDone}) {
        Session s = openNewFormAndroid();
        // The parameter "0" reports a failure: neither completion command may then show a dialog
        // or close the form.
        s.command(cmd, std::string("0"));
        EXPECT_TRUE(s.host().overlays().empty());
        EXPECT_TRUE(s.closes().empty());
    }
}

TEST(AndroidNewTrace, ACompletionThatEndsNoUploadOfTheFormChangesNothing) {
    for (int cmd : {command::kUploadDone, command::kDraftDone}) {
        Session s = openNewFormAndroid();
        fillAndroid(s);
        s.clearEvents();
        // Taken after filling in, so that comparing the dumps shows any change to the typed
        // values, not just a dialog or a close.
        const std::string typed = s.dump();
        // Even the success value "1" is ignored here, because this form has started no upload that
        // the command could end.
        s.command(cmd, std::string("1"));
        EXPECT_TRUE(s.host().overlays().empty()) << cmd;
        EXPECT_TRUE(s.closes().empty()) << cmd;
        EXPECT_EQ(s.dump(), typed) << cmd;
    }
}

// The close request closes the form, also with param1 0 where it ends no upload of the form.
TEST(AndroidNewTrace, TheCloseRequestClosesTheFormWhileNoUploadIsUnderWay) {
    // No parameter at all is a case of its own, distinct from "1" and "0".
    for (std::optional<std::string> param1 : {std::optional<std::string>(), std::optional<std::string>("1"),
                                              std::optional<std::string>("0")}) {
        Session s = openNewFormAndroid();
        fillAndroid(s);
        s.clearEvents();
        s.command(command::kCloseRequest, param1);
        EXPECT_EQ(s.closes(), std::vector<std::string>{"close 10053"}) << param1.value_or("nil");
    }
}

// Each tap on submit reports only the first thing missing, so filling one field at a time walks
// through the checks: name, explanation, person in charge. As on iOS, a single space is enough for
// the two texts. The fourth toast comes from the pick itself, which refuses the user.
TEST(AndroidNewTrace, SubmitChecksAndPicks) {
    Session s = openNewFormAndroid();
    s.tap("提交申请");
    s.fill("服务名称：", " ");
    s.tap("提交申请");
    s.fill("服务说明：", " ");
    s.tap("提交申请");
    s.tap("负责人       必填");
    s.members(Json::array({member("1001", "张三")}));
    EXPECT_EQ(s.toasts(), (std::vector<std::string>{toast("服务名称不能为空！"), toast("服务说明不能为空！"),
                                                    toast("负责人不能为空！"), toast("负责人不能为本人！")}));
    EXPECT_TRUE(s.requestLines().empty());
}

}  // namespace
