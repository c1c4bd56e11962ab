// The draft form of the service trace detail (10052) on both front-ends: its fill, the picks
// and their refusals, the checks, the stored and new pictures, the upload that submits the
// draft again and the delete.
#include "ServiceTraceSupport.h"
#include "host/android/Activity.h"
#include "host/android/ImageTable.h"
#include "host/android/Layouts.h"
#include "host/android/TextView.h"
#include "host/ios/ImageView.h"
#include "host/ios/MemberPicker.h"
#include "host/ios/VMViewController.h"

using namespace servicetrace;
using vm::sim::Os;

namespace {

// The user's own draft, for 王五 (3003) with the co-handlers 赵六 and 钱七 and three stored
// pictures whose ids are the record's, not their addresses' characters 43 to 47.
Json draftRecord(const Json& changes = Json::object()) {
    // These values go over traceRecord's, which still supplies the name, the description and the
    // deadline. Proposer 1001 is the signed-in user. CC and CCName end in a comma while image and
    // imageID do not, so the expected uploads show how each kind of list is written out.
    Json r = traceRecord({{"proposer", 1001},
                          {"proposerName", "张三"},
                          {"serviceTrackerstatus", 0},
                          {"mainUser", "3003"},
                          {"mainUserName", "王五"},
                          {"CC", "4004,5005,"},
                          {"CCName", "赵六,钱七,"},
                          {"image", picture(11) + "," + picture(12) + "," + picture(13)},
                          {"imageID", "801,802,803"},
                          {"processList", Json::array()}});
    // A change replaces the whole value under its key, and a null stays in the record as null. The
    // tests use that to tell a null field from an empty one.
    for (auto& [k, v] : changes.items()) r[k] = v;
    return r;
}

// ---- iOS

Session openDraftIos(const Json& record) {
    Session s = standardSession(Os::Ios);
    Json r = record;
    // Sets the category on a copy, because the iOS open carries only the content id. The Android
    // helper passes category 0 with the open instead.
    r["pcatid"] = 0;
    s.record(kTrace, 9601, r);
    s.open(10052, Json{{"contentId", 9601}}, "发起服务跟踪");
    return s;
}

// Leaves an alert raised by the addition open, so a caller that expects the limit notice has to
// dismiss it with choose(0) before going on.
void addIosPicture(Session& s, const std::string& path) {
    s.tapImage("addImage.png");
    s.picture(path);
}

TEST(IosDraftForm, IsFilledFromTheDraft) {
    Session s = openDraftIos(draftRecord());
    // iOS shows the deadline as three texts (date, time, weekday) and the co-handlers' names
    // exactly as stored, trailing comma included.
    for (const char* text : {"打印机维修", "三楼打印机卡纸", "2015-03-08", "18:00", "星期天", "王五", "赵六,钱七,"})
        EXPECT_TRUE(s.shows(text)) << text;
    EXPECT_TRUE(s.shows("必填"));   // the name's hint, beside the draft's name, until the name is tapped
    // There is one delete mark for each picture, so the count of marks stands for the count of
    // pictures throughout the iOS tests.
    EXPECT_EQ(iosMarks(s).size(), 3u);
    EXPECT_EQ(s.screenTitle(), "发起服务跟踪");
    s.tap("打印机维修");
    EXPECT_FALSE(s.shows("必填"));
}

TEST(IosDraftForm, AnUntouchedDraftUploadsTheRecordsValuesAndTheStoredPicturesIds) {
    Session s = openDraftIos(draftRecord());
    s.tap("提交申请");
    EXPECT_EQ(s.alerts(), std::vector<std::string>{alert("你确定提交吗？")});
    // Button 1 confirms the question. Button 0 is what the other tests use to dismiss a notice.
    s.choose(1);
    // endTime 1425808800 is 2015-03-08 18:00 in China Standard Time. nowImage gains a closing
    // comma although the record's imageID has none. The name is missing here because it travels as
    // the upload's text, checked next.
    EXPECT_EQ(s.requestLines(), std::vector<std::string>{kPage + "explain=三楼打印机卡纸&endTime=1425808800&itemid=9601"
                                                                 "&mainUser=3003&CC=4004,5005,&nowImage=801,802,803,"});
    EXPECT_EQ(s.lastRequest().uploadText, "打印机维修");
    // Stored pictures are named by id in nowImage. Files are sent for newly added pictures alone.
    EXPECT_TRUE(s.lastRequest().files.empty());
    EXPECT_EQ(s.closes(), std::vector<std::string>{"close 10052"});
    EXPECT_EQ(s.notifications(), std::vector<std::string>{"notify companyservicetracker"});
}

TEST(IosDraftForm, APageThatRefusesOrFailsLeavesTheFormAsFilled) {
    // An empty reply stands for a failed transfer. The reply "ok" arrives but is no JSON envelope,
    // and it ends in the same alert as the failure; a status 0 shows the page's own message.
    struct Case {
        std::string reply;
        std::string alert;
    } cases[] = {{"", "网络信号较差提交失败，请重新提交"},
                 {R"({"status":0,"message":"草稿已被删除"})", "草稿已被删除"},
                 {"ok", "网络信号较差提交失败，请重新提交"}};
    for (auto& c : cases) {
        Session s = openDraftIos(draftRecord());
        if (c.reply.empty()) s.replyFail();
        else s.reply(c.reply);
        s.tap("提交申请");
        s.choose(1);
        EXPECT_EQ(s.alerts().back(), alert(c.alert));
        EXPECT_TRUE(s.closes().empty());
        EXPECT_FALSE(s.host().topIosController()->isProgressShown());
        // The notice has to go before the form is submitted again. The second request must equal
        // the first, which shows that the failure changed no field.
        s.choose(0);
        s.tap("提交申请");
        s.choose(1);
        EXPECT_EQ(s.requestLines().size(), 2u);
        EXPECT_EQ(s.requestLines()[0], s.requestLines()[1]);
    }
}

TEST(IosDraftForm, SubmitChecksInOrder) {
    // The first case lacks both name and description yet expects the name's alert alone, so the
    // name is checked first. A null description counts as empty. The manager is removed on the
    // form itself, not in the record.
    struct Case {
        Json changes;
        bool deleteManager;
        const char* alert;
    } cases[] = {
        {{{"title", ""}, {"explain", ""}}, false, "请填写服务名称！"},
        {{{"explain", nullptr}}, false, "请填写服务说明！"},
        {{}, true, "负责人不能为空"},
        {{{"title", "  "}, {"explain", " "}}, false, "你确定提交吗？"},   // blanks count as text
    };
    for (auto& c : cases) {
        Session s = openDraftIos(draftRecord(c.changes));
        // Deleting the person in charge brings back the add row with its caption and hint.
        if (c.deleteManager) {
            s.tapImage("delete.png");
            EXPECT_TRUE(s.shows("负责人"));
            EXPECT_TRUE(s.shows("必填"));
        }
        s.tap("提交申请");
        EXPECT_EQ(s.alerts(), std::vector<std::string>{alert(c.alert)});
        // Holds for the blank-text case too, since its question is still unanswered at this point.
        EXPECT_TRUE(s.requestLines().empty());
    }
}

TEST(IosDraftForm, TheDescriptionEditorWritesTheDescription) {
    Session s = openDraftIos(draftRecord());
    s.tap("三楼打印机卡纸");
    EXPECT_TRUE(s.shows("服务说明"));
    // Typing an empty string replaces the editor's text, and "完成" writes that back to the form.
    // The submit check below then sees the emptied description rather than the record's.
    s.type("");
    s.tap("完成");
    EXPECT_FALSE(s.shows("三楼打印机卡纸"));
    s.tap("提交申请");
    EXPECT_EQ(s.alerts(), std::vector<std::string>{alert("请填写服务说明！")});
}

TEST(IosDraftForm, PersonInChargePicksAndCoHandlerChoices) {
    // Starting without a person in charge puts the add row on screen, so "负责人" can be tapped at
    // once.
    Session s = openDraftIos(draftRecord({{"mainUser", nullptr}, {"mainUserName", nullptr}}));
    s.tap("负责人");
    s.members(Json::array({member("1001", "张三")}));
    EXPECT_EQ(s.alerts().back(), alert("不可向自己发送！"));
    s.choose(0);
    // The draft's co-handlers count only after a confirmed choice on this screen.
    s.tap("负责人");
    s.members(Json::array({member("4004", "赵六")}));
    EXPECT_TRUE(s.shows("赵六"));
    // Removes 赵六 again, so that he is not the person in charge during the co-handler picks and the
    // add row is there for the later ones.
    s.tapImage("delete.png");
    s.tap("协办人");
    // The picker opens with the draft's co-handlers already selected, although they do not yet
    // block a pick as person in charge.
    EXPECT_EQ(s.host().iosPicker()->selectedUserList(), "4004,5005,");
    // One refused member refuses the whole choice: 钱七 alone would pass, but with the user in the
    // list the former names stay.
    s.members(Json::array({member("5005", "钱七"), member("1001", "张三")}));
    EXPECT_EQ(s.alerts().back(), alert("不需要发送给自己。"));
    s.choose(0);
    EXPECT_TRUE(s.shows("赵六,钱七,"));
    s.tap("协办人");
    // This choice is accepted, and from here on the co-handlers count: 孙八 (6006) is refused as
    // person in charge just below.
    s.members(Json::array({member("5005", "钱七"), member("6006", "孙八")}));
    EXPECT_TRUE(s.shows("钱七,孙八,"));
    s.tap("负责人");
    s.members(Json::array({member("6006", "孙八")}));
    EXPECT_EQ(s.alerts().back(), alert("已经是协办人请更改！"));
    s.choose(0);
    s.tap("负责人");
    // 王五 is in neither list, so he is accepted, which sets up the opposite refusal when he is then
    // picked as co-handler.
    s.members(Json::array({member("3003", "王五")}));
    s.tap("协办人");
    s.members(Json::array({member("3003", "王五")}));
    EXPECT_EQ(s.alerts().back(), alert("已经是负责人请更改"));
    s.choose(0);
    s.tap("协办人");
    // Confirming with nobody selected clears the co-handlers. The upload still carries the CC key,
    // with an empty value.
    s.membersNone();
    EXPECT_FALSE(s.shows("钱七,孙八,"));
    s.tap("提交申请");
    s.choose(1);
    EXPECT_NE(s.requestLines().back().find("&mainUser=3003&CC=&"), std::string::npos) << s.requestLines().back();
}

TEST(IosDraftForm, StoredAndNewPicturesAreAtMostFive) {
    Session s = openDraftIos(draftRecord());
    // Three stored and two new pictures make exactly five, which raises no alert. The sixth is
    // refused and leaves five marks.
    addIosPicture(s, "/tmp/a.jpg");
    addIosPicture(s, "/tmp/b.jpg");
    EXPECT_TRUE(s.alerts().empty());
    addIosPicture(s, "/tmp/c.jpg");
    EXPECT_EQ(s.alerts(), std::vector<std::string>{alert("最多添加5张图片")});
    s.choose(0);
    EXPECT_EQ(iosMarks(s).size(), 5u);
    // The second stored picture goes, with its id: room for one more.
    s.tapWidget(iosMarks(s)[1]);
    EXPECT_EQ(s.alerts().back(), alert("你确定删除该图片吗？"));
    s.choose(1);
    addIosPicture(s, "/tmp/c.jpg");
    // The two alerts are the limit notice and the delete question, so the addition after the
    // deletion raised none.
    EXPECT_EQ(s.alerts().size(), 2u);
    s.tap("提交申请");
    s.choose(1);
    // 802 has left the list with its picture, and the ids around it keep their order.
    EXPECT_NE(s.requestLines().back().find("&nowImage=801,803,"), std::string::npos);
    EXPECT_EQ(s.lastRequest().files, (std::vector<std::string>{"/tmp/a.jpg", "/tmp/b.jpg", "/tmp/c.jpg"}));
}

TEST(IosDraftForm, FiveStoredPicturesLeaveNoRoom) {
    // Pictures and ids are paired by position, so both lists are given five entries.
    Session s = openDraftIos(draftRecord({{"image", picture(1) + "," + picture(2) + "," + picture(3) + "," + picture(4) + "," +
                                                   picture(5)},
                                     {"imageID", "1,2,3,4,5"}}));
    addIosPicture(s, "/tmp/a.jpg");
    EXPECT_EQ(s.alerts(), std::vector<std::string>{alert("最多添加5张图片")});
    EXPECT_EQ(iosMarks(s).size(), 5u);
}

// A draft stored on Android, which sets no limit, may come back with more stored pictures
// than the form takes: deleting one removes that one and nothing else, whatever was chosen.
TEST(IosDraftForm, ADraftWithMoreStoredPicturesThanTheLimitDeletesOneAtATime) {
    struct Case {
        const char* name;
        int chosenFirst;   // new pictures chosen (and refused) before the deletion
    } cases[] = {{"nothing chosen", 0}, {"one picture chosen", 1}, {"two pictures chosen", 2}};
    // Both lists end in a comma here, and the seven marks expected below show that it adds no
    // eighth picture.
    std::string image, ids;
    for (int i = 1; i <= 7; ++i) {
        image += picture(i) + ",";
        ids += std::to_string(900 + i) + ",";
    }
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        Session s = openDraftIos(draftRecord({{"image", image}, {"imageID", ids}}));
        EXPECT_EQ(iosMarks(s).size(), 7u);
        for (int i = 0; i < c.chosenFirst; ++i) {
            addIosPicture(s, "/tmp/new" + std::to_string(i) + ".jpg");
            EXPECT_EQ(s.alerts().back(), alert("最多添加5张图片"));
            s.choose(0);
        }
        EXPECT_EQ(iosMarks(s).size(), 7u);
        // Index 2 is the third picture, id 903. Six remain: 901, 902, 904, 905, 906 and 907.
        s.tapWidget(iosMarks(s)[2]);
        s.choose(1);
        EXPECT_EQ(iosMarks(s).size(), 6u);
        EXPECT_EQ(s.alerts().size(), static_cast<std::size_t>(c.chosenFirst) + 1);   // the question alone
        // Index 5 is now the last of the six, id 907, which leaves the five ids expected in
        // nowImage. The marks are fetched again because the first deletion shifted the positions.
        s.tapWidget(iosMarks(s)[5]);
        s.choose(1);
        EXPECT_EQ(iosMarks(s).size(), 5u);
        s.tap("提交申请");
        s.choose(1);
        EXPECT_NE(s.requestLines().back().find("&nowImage=901,902,904,905,906,"), std::string::npos)
            << s.requestLines().back();
        // A picture refused at the limit must not reach the upload either.
        EXPECT_TRUE(s.lastRequest().files.empty());
    }
}

TEST(IosDraftForm, DeletingTheDraft) {
    Session s = openDraftIos(draftRecord());
    // The scripted reply answers the first request alone. The second deletion gets the default
    // success, which closes the form and notifies the list.
    s.reply(R"({"status":0,"message":"不能删除"})");
    s.tap("删除草稿");
    s.choose(1);
    EXPECT_EQ(s.requestLines(), std::vector<std::string>{"request item_delete func=companyservicetracker&itemid=9601"});
    EXPECT_EQ(s.alerts().back(), alert("不能删除"));
    EXPECT_TRUE(s.closes().empty());
    s.choose(0);
    s.tap("删除草稿");
    s.choose(1);
    EXPECT_EQ(s.closes(), std::vector<std::string>{"close 10052"});
    EXPECT_EQ(s.notifications(), std::vector<std::string>{"notify companyservicetracker"});
}

// The date is chosen first and the time second, and both must end in a single endTime. 2015-03-15
// is exactly a week after the draft's date, so the weekday stays "星期天".
TEST(IosDraftForm, TheDeadlineChoosersWriteOneMoment) {
    Session s = openDraftIos(draftRecord());
    s.tap("2015-03-08");
    s.date("2015-03-15 18:00");
    s.done();
    s.tap("18:00");
    s.date("2015-03-15 07:45");
    s.done();
    EXPECT_TRUE(s.shows("星期天"));
    s.tap("提交申请");
    s.choose(1);
    EXPECT_NE(s.requestLines().back().find("&endTime=1426376700&"), std::string::npos);   // 2015-03-15 07:45
}

// ---- Android

Session openDraftAndroid(const Json& record) {
    Session s = standardSession(Os::Android);
    s.record(kTrace, 9601, record);
    s.open(10052, Json{{"contentId", 9601}, {"category", 0}});
    return s;
}

vm::android::ImageTable& table(Session& s) { return *s.first<vm::android::ImageTable>(); }

TEST(AndroidDraftForm, IsFilledFromTheDraft) {
    Session s = openDraftAndroid(draftRecord());
    // Android joins date, time and weekday into one text with an ideographic space, and shows
    // blanks where the stored names have commas, the last one included.
    for (const char* text : {"我的服务跟踪", "服务名称：", "打印机维修", "三楼打印机卡纸", "2015-03-08 18:00\u3000星期天",
                             "负责人       ", "王五", "赵六 钱七 ", "删除草稿"})
        EXPECT_TRUE(s.shows(text)) << text;
    // The hint is part of the add row's text here, so its absence shows that the person in charge
    // fills the row.
    EXPECT_FALSE(s.shows("负责人       必填"));
    EXPECT_EQ(table(s).getCount(), 3);
    EXPECT_FALSE(s.shows(" 评论(0)"));
    EXPECT_FALSE(s.shows("发起了服务跟踪"));
}

TEST(AndroidDraftForm, AnUntouchedDraftUploadsTheStoredPicturesByTheirIds) {
    Session s = openDraftAndroid(draftRecord());
    s.tap("提交申请");
    EXPECT_TRUE(s.shows("确定提交吗？"));
    s.done();
    EXPECT_EQ(s.requestLines(), std::vector<std::string>{kPage + "ticket=***&explain=三楼打印机卡纸&mainUser=3003"
                                                                 "&CC=4004,5005,&endTime=1425808800&nowImage=801,802,803,"});
    // In the item below, createdTime 1425517200 is 2015-03-05 09:00 in China Standard Time, and
    // the name appears both as the item's text and as the upload text.
    const auto& r = s.lastRequest();
    EXPECT_TRUE(r.files.empty());
    EXPECT_EQ(r.uploadText, "打印机维修");
    // The draft's item id travels as the board id; the signed-in user sends it.
    EXPECT_EQ(r.uploadItem, (vm::sim::Fields{{"boardId", "9601"}, {"companyId", "1"}, {"createdTime", "1425517200"},
                                             {"localPid", "1"}, {"postId", "0"}, {"text", "打印机维修"},
                                             {"content", ""}, {"ticket", "demo-ticket"}, {"userId", "1001"},
                                             {"username", ""}}));
    // The upload ends as a close request.
    EXPECT_EQ(s.closes(), std::vector<std::string>{"close 10052"});
}

TEST(AndroidDraftForm, ThePicturesTheDeadlineAndThePeopleAsChanged) {
    Session s = openDraftAndroid(draftRecord());
    // Command 630 hands the form the new picture's path directly, without going through a chooser.
    s.command(630, std::string("/tmp/new.jpg"));
    // The first stored picture's delete mark.
    for (auto* img : s.findAll<vm::android::ImageView>())
        if (img->getDrawable() && img->getDrawable()->name() == "remove.png") {
            // The deletion takes effect without a question. The loop stops here because one
            // picture is to go, and the widgets found before the tap may no longer match the form.
            s.tapWidget(img);
            break;
        }
    // Three stored plus one new, less the deleted one.
    EXPECT_EQ(table(s).getCount(), 3);
    s.tap("2015-03-08 18:00\u3000星期天");
    s.date("2015-03-09 08:05");
    s.done();
    EXPECT_TRUE(s.shows("2015-03-09 08:05"));
    s.tap("赵六 钱七 ");
    s.members(Json::array({member("6006", "孙八"), member("7007", "周九")}));
    EXPECT_TRUE(s.shows("孙八 周九"));
    s.tapImage("delete.png");
    EXPECT_TRUE(s.shows("负责人       必填"));
    s.tap("负责人       必填");
    s.members(Json::array({member("8008", "吴十")}));
    s.tap("提交申请");
    s.done();
    // 801 is gone from nowImage, and endTime 1425859500 is 2015-03-09 08:05 in China Standard
    // Time, 14 hours and 5 minutes after the draft's deadline.
    EXPECT_EQ(s.requestLines().back(), kPage + "ticket=***&explain=三楼打印机卡纸&mainUser=8008&CC=6006,7007,"
                                               "&endTime=1425859500&nowImage=802,803,");
    EXPECT_EQ(s.lastRequest().files, std::vector<std::string>{"/tmp/new.jpg"});
}

// Five picks give four toasts: 王五 as person in charge is accepted, and he has to be, for the last
// refusal to arise. The draft's co-handlers count from the start here, while on iOS they wait for
// a confirmed choice.
TEST(AndroidDraftForm, PicksAreRefusedForTheUserAndBetweenThePeople) {
    Session s = openDraftAndroid(draftRecord());
    s.tapImage("delete.png");
    s.tap("负责人       必填");
    s.members(Json::array({member("1001", "张三")}));
    s.tap("负责人       必填");
    s.members(Json::array({member("5005", "钱七")}));   // one of the draft's co-handlers
    s.tap("负责人       必填");
    s.members(Json::array({member("3003", "王五")}));
    s.tap("赵六 钱七 ");
    s.members(Json::array({member("6006", "孙八"), member("1001", "张三")}));
    s.tap("赵六 钱七 ");
    s.members(Json::array({member("3003", "王五")}));
    EXPECT_EQ(s.toasts(), (std::vector<std::string>{toast("负责人不能为本人！"), toast("该用户已是协办人！"),
                                                    toast("协办人不能为本人！"), toast("负责人已存在，不能添加为协办人！")}));
    // Neither refused choice changed the co-handlers, not even the one in which 孙八 alone would
    // have passed.
    EXPECT_TRUE(s.shows("赵六 钱七 "));
}

TEST(AndroidDraftForm, SubmitChecksInOrder) {
    // The last case keeps mainUser 3003 but names him with the text "null", which the form takes
    // as no person in charge.
    struct Case {
        Json changes;
        const char* toast;
    } cases[] = {
        {{{"title", ""}, {"explain", ""}}, "服务名称不能为空！"},
        {{{"explain", nullptr}}, "服务说明不能为空！"},
        {{{"mainUserName", "null"}}, "负责人不能为空！"},
    };
    for (auto& c : cases) {
        Session s = openDraftAndroid(draftRecord(c.changes));
        s.tap("提交申请");
        EXPECT_EQ(s.toasts(), std::vector<std::string>{toast(c.toast)});
        EXPECT_TRUE(s.requestLines().empty());
    }
}

TEST(AndroidDraftForm, DeletingClosesAtOnce) {
    Session s = openDraftAndroid(draftRecord());
    s.tap("删除草稿");
    EXPECT_TRUE(s.shows("确定删除吗？"));
    // Cancelling must send nothing, so the one request expected at the end belongs to the second
    // attempt.
    s.cancel();
    EXPECT_TRUE(s.requestLines().empty());
    s.tap("删除草稿");
    // Even a failed transfer closes the form, whereas the iOS form stays open when the page
    // refuses the deletion.
    s.replyFail();
    s.done();
    EXPECT_EQ(s.requestLines(),
              std::vector<std::string>{"request item_delete - func=companyservicetracker&ticket=***&itemid=9601"});
    EXPECT_EQ(s.closes(), std::vector<std::string>{"close 10052"});
}

// A draft stored without a person in charge (an empty or null id, whatever its name) has
// none: the form shows the add row alone, and the submit is refused with the form's text.
TEST(DraftForm, ADraftWhoseManagerIdIsEmptyHasNoManager) {
    struct Case {
        const char* name;
        Json mainUser, mainUserName;
    } cases[] = {
        {"empty id and name", "", ""},
        {"empty id, a name", "", "王五"},
        {"null id, empty name", nullptr, ""},
        {"null id, a name", nullptr, "王五"},
        {"empty id, null name", "", nullptr},
    };
    for (auto& c : cases) {
        for (Os os : {Os::Ios, Os::Android}) {
            SCOPED_TRACE(std::string(c.name) + " " + vm::sim::osName(os));
            Json record = draftRecord({{"mainUser", c.mainUser}, {"mainUserName", c.mainUserName}});
            Session s = os == Os::Ios ? openDraftIos(record) : openDraftAndroid(record);
            // The person's row is recognised by its delete icon. Hidden widgets can still be in
            // the tree, so only a shown one counts.
            bool memberRow = false;
            for (auto* w : s.findAll<vm::ui::Widget>())
                if (w->isShown() && w->showsImage("delete.png")) memberRow = true;
            EXPECT_FALSE(memberRow);
            EXPECT_TRUE(s.shows(os == Os::Ios ? "负责人" : "负责人       必填"));
            // Name and description are filled in, so the submit gets as far as the check for the
            // person in charge. iOS refuses with an alert, Android with a toast.
            s.tap("提交申请");
            if (os == Os::Ios) EXPECT_EQ(s.alerts(), std::vector<std::string>{alert("负责人不能为空")});
            else EXPECT_EQ(s.toasts(), std::vector<std::string>{toast("负责人不能为空！")});
            EXPECT_TRUE(s.requestLines().empty());
        }
    }
}

}  // namespace
