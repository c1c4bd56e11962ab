// The progress event detail (10049) on both front-ends: the rows, the Android praise line, the
// edit entry and its gate, reloads, and the messages and replies with their requests.
#include "EventSupport.h"
#include "host/android/Activity.h"
#include "host/android/AlertDialog.h"
#include "host/android/ColumnView.h"
#include "host/android/TextView.h"
#include "host/ios/Button.h"
#include "host/ios/NotificationCenter.h"
#include "host/ios/VMViewController.h"
#include "host/ios/TextInput.h"
#include "host/sim/Host.h"

using namespace vm;
using namespace progressevents;

namespace {

// Opens the event's detail with the given record already served. The isEnd argument counts for iOS
// only, where the flag travels in the column; Android reads it from the record, so its tests have
// to change the record instead.
Session openDetail(sim::Os os, const Json& record = eventRecord(), const Json& isEnd = 0) {
    Session s = eventSession(os);
    s.record(kEvent, kEventId, record);
    if (os == sim::Os::Ios) {
        Json column{{"contentId", kEventId}};
        // Null leaves the key out altogether, which is a different case from a flag of 0.
        if (!isEnd.is_null()) column["isEnd"] = isEnd;
        s.open(10049, column, "动态详情");
    } else {
        s.open(10049, Json{{"category", 0}, {"contentId", kEventId}});
    }
    return s;
}

// Looked up again on each call from the activity on top, so it has to be asked for while the
// detail is still in front, before the editor opens over it.
android::View& editButton(Session& s) { return *s.host().topActivity()->columnView()->getTitleBar()->right(); }

// ---- both front-ends

TEST(EventDetail, ShowsTheEventsRows) {
  {
    // With a null name the row keeps its caption and simply has no value after it.
    Session s = openDetail(sim::Os::Ios, eventRecord({{"mainUserName", nullptr}}));
    EXPECT_EQ(s.detailLoads(), std::vector<std::string>{"load detail companyevolve 9311"});
    EXPECT_EQ(rowOf(s, "主题："), "主题：|主体结构封顶");
    // iOS splits the moment into date, weekday and time, while Android shows one text without the
    // weekday. The two spaces after the Android caption 时间 belong to it and are needed to find it.
    EXPECT_EQ(rowOf(s, "时间"), "时间|2015-03-04|星期三|14:30");
    EXPECT_EQ(rowOf(s, "地点"), "地点|上海市浦东新区张江路88号");
    EXPECT_EQ(rowOf(s, "负责人"), "负责人");
    EXPECT_EQ(rowOf(s, "内容描述："), "内容描述：|十八层全部浇筑完成");
    EXPECT_TRUE(shownImage(s, "checked.png"));
    EXPECT_FALSE(s.shows("李四,王五"));
  }
    Session s = openDetail(sim::Os::Android);
    EXPECT_EQ(s.screenTitle(), "动态详情");
    EXPECT_EQ(rowOf(s, "主题："), "主题：|主体结构封顶");
    EXPECT_EQ(rowOf(s, "时间  "), "时间  |2015-03-04 14:30");
    EXPECT_EQ(rowOf(s, "地点："), "地点：|上海市浦东新区张江路88号");
    EXPECT_EQ(rowOf(s, "负责人"), "负责人|张三");
    EXPECT_EQ(s.textColour("十八层全部浇筑完成"), "#666666");
    EXPECT_TRUE(s.shows("  李四,王五"));
    EXPECT_TRUE(shownImage(s, "checked.png"));
}

TEST(EventDetail, TheMilestoneFlagPicksItsTick) {
    for (auto os : {sim::Os::Ios, sim::Os::Android}) {
        // Both pictures are checked, so that one tick replaces the other instead of being shown
        // next to it.
        Session s = openDetail(os, eventRecord({{"isMilestone", 0}}));
        EXPECT_TRUE(shownImage(s, "unChecked.png"));
        EXPECT_FALSE(shownImage(s, "checked.png"));
    }
}

TEST(EventDetail, TheEditEntryIsTheOpenProjectsPersonInChargesAlone) {
    // The entry needs isMain 1 together with an isEnd of 0, as a number or as text. A missing flag
    // counts like a closed project, so the entry stays hidden until the project is known to be
    // open.
    struct Case {
        const char* name;
        Json isEnd;   // iOS: the column's flag; Android: the record's (null: absent)
        int isMain;
        bool shown;
    } cases[] = {
        {"in charge, open", 0, 1, true},
        {"in charge, open, as text", "0", 1, true},
        {"in charge, closed", 1, 1, false},
        {"in charge, no flag", nullptr, 1, false},
        {"not in charge, open", 0, 0, false},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
      {
        // The record's own isEnd is left at its default here, so only the column's flag can
        // decide.
        Session s = openDetail(sim::Os::Ios, eventRecord({{"isMain", c.isMain}}), c.isEnd);
        EXPECT_EQ(s.host().topIosController()->navigationBar().rightButton() != nullptr, c.shown);
        if (c.shown) {
            s.tapBar(true);
            EXPECT_EQ(s.opens().back(), R"(open 10050 "编辑动态" {"contentId":9311,"function":0,"functionExt":10050})");
        }
      }
        Json record = eventRecord({{"isMain", c.isMain}});
        // The key is erased rather than set to null, so that the record really lacks the flag.
        if (c.isEnd.is_null()) record.erase("isEnd");
        else record["isEnd"] = c.isEnd;
        Session s = openDetail(sim::Os::Android, record);
        EXPECT_EQ(editButton(s).isShown(), c.shown);
        if (c.shown) {
            EXPECT_EQ(shownTexts(editButton(s)), "编辑");
            // A stale copy with another subject is put into the cache just before the tap. The
            // editor must load the event again and show the served subject, not 旧的.
            s.host().cache().putRecord(kEvent, kEventId, eventRecord({{"evolveName", "旧的"}}));
            s.tapBar(true);
            EXPECT_EQ(s.opens().back(), R"(open 10050 "" {"category":0,"contentId":9311,"function":0,"functionExt":10050})");
            EXPECT_EQ(s.detailLoads().back(), "load detail companyevolve 9311");
            EXPECT_EQ(s.findAll<android::EditText>()[0]->getText(), "主体结构封顶");
        }
    }
}

TEST(EventDetail, EachFrontEndReloadsOnItsSignals) {
  {
    Session s = openDetail(sim::Os::Ios);
    // The served record changes after the screen has opened, so the new subject can appear only
    // through a reload.
    s.record(kEvent, kEventId, eventRecord({{"evolveName", "封顶仪式"}}));
    ios::NotificationCenter::defaultCenter().postNotificationName(kEvent);
    s.idle();
    EXPECT_EQ(rowOf(s, "主题："), "主题：|封顶仪式");
  }
    Session s = openDetail(sim::Os::Android);
    // 10006 is also the command under which a message is posted, so the answer to a post reloads
    // the detail the same way.
    for (int command : {110, 10006}) {
        // Clearing first means each command must cause exactly one load of its own.
        s.clearEvents();
        s.command(command);
        EXPECT_EQ(s.detailLoads(), std::vector<std::string>{"load detail companyevolve 9311"}) << command;
    }
}

// ---- Android: the content and the praise line

TEST(EventDetailAndroid, AnEmptyContentAndAnEmptyPraiseShowTheirPlaceholderOrNothing) {
    // The placeholder has the lighter colour and the content the darker one. A praise name holding
    // the text "null" counts as no praise at all.
    Session s = openDetail(sim::Os::Android, eventRecord({{"remarks", ""}, {"praiseName", "null"}}));
    EXPECT_EQ(s.textColour("事件详情："), "#999999");
    EXPECT_FALSE(shownImage(s, "praise.png"));
    // All three values go through the same open screen: the first makes the praise line appear,
    // the second must take it away again, and the third must not bring it back.
    for (const char* praised : {"李四", "", "null"}) {
        s.record(kEvent, kEventId, eventRecord({{"praiseName", praised}}));
        s.command(110);
        EXPECT_EQ(shownImage(s, "praise.png"), std::string(praised) == "李四") << praised;
        EXPECT_EQ(s.textColour("十八层全部浇筑完成"), "#666666");
    }
}

// ---- iOS: messages and replies

TEST(EventDetailIos, MessagesShowAsBlocksWithTheirRepliesAndTheRecordsCount) {
    // The total of 7 differs on purpose from the single message in the list: iOS prints the
    // record's number, Android counts the messages.
    Session s = openDetail(sim::Os::Ios, eventRecord({{"replyToal", 7}}));
    EXPECT_TRUE(s.shows("我来说两句："));
    EXPECT_TRUE(s.shows("评论"));
    EXPECT_TRUE(s.shows("(7)"));
    EXPECT_TRUE(shownImage(s, "commentImage.png"));
    EXPECT_TRUE(s.shows("李四："));
    EXPECT_TRUE(s.shows("辛苦了"));
    EXPECT_TRUE(s.shows("张三: 谢谢"));
    s.record(kEvent, kEventId, eventRecord({{"itemList", Json::array()}}));
    ios::NotificationCenter::defaultCenter().postNotificationName(kEvent);
    s.idle();
    EXPECT_FALSE(s.shows("李四："));
}

TEST(EventDetailIos, AMessageIsSentUncheckedAndABackgroundTapDiscardsItsText) {
    Session s = openDetail(sim::Os::Ios);
    // The tap opens the message bar, in which 发表 takes the place of 评论.
    s.tap("我来说两句：");
    EXPECT_TRUE(s.shows("发表"));
    EXPECT_FALSE(s.shows("评论"));
    s.type("不发了");
    s.tap("主题：");   // the background
    EXPECT_FALSE(s.shows("发表"));
    EXPECT_TRUE(s.shows("评论"));
    EXPECT_EQ(s.first<ios::TextView>()->text(), "");
    s.tap("我来说两句：");
    // The text was discarded before, so this sends an empty replyBody: iOS neither warns nor holds
    // the request back. The second load is the reload after the sending.
    s.tap("发表");
    EXPECT_EQ(s.lastRequest().query, "func=companyevolve");
    EXPECT_EQ(postedFields(s), (std::vector<std::string>{"itemid=9311", "replyBody=", "opinion=reply"}));
    EXPECT_EQ(s.detailLoads().size(), 2u);
}

TEST(EventDetailIos, AReplyGoesToTheTappedMessageAndEveryEndReloads) {
    struct Case {
        const char* name;
        const char* reply;   // null: the transfer fails
        const char* alert;   // null: none
        bool kept;
    } cases[] = {
        {"accepted", R"({"status":1})", nullptr, false},
        {"refused", R"({"status":0,"message":"已关闭评论"})", R"(alert "提示" "已关闭评论")", true},
        {"failed", nullptr, R"(alert "提示" "网络错误，请检查连接后重试")", true},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        Session s = openDetail(sim::Os::Ios);
        s.tap("李四：");
        EXPECT_TRUE(s.shows("回复李四："));
        s.type("明天验收");
        // The hint naming the addressee gives way as soon as there is text.
        EXPECT_FALSE(s.shows("回复李四："));
        // The answer has to be arranged before the send button is tapped, because the tap sends
        // the request and handles its end.
        if (c.reply) s.reply(c.reply);
        else s.replyFail();
        // The reply bar's input is the last text view, after the message bar's. It is kept from
        // before the sending, so that the same view can be checked for being hidden or still shown
        // afterwards.
        auto* input = s.findAll<ios::TextView>().back();
        s.tapWidget(s.findAll<ios::Button>().back());
        // The itemid is that of the tapped message, 9321, and not the event's 9311; the opinion
        // "comment" marks a reply, "reply" a message on the event.
        EXPECT_EQ(postedFields(s), (std::vector<std::string>{"itemid=9321", "replyBody=明天验收", "opinion=comment"}));
        EXPECT_EQ(s.detailLoads().size(), 2u);
        if (c.alert) {
            EXPECT_EQ(s.alerts().back(), c.alert);
        } else {
            EXPECT_TRUE(s.alerts().empty());
        }
        // A refusal or a failure keeps the reply bar and its text for another try.
        EXPECT_EQ(input->isShown(), c.kept);
        if (c.kept) {
            EXPECT_EQ(input->text(), "明天验收");
        }
    }
}

// ---- Android: messages and replies

TEST(EventDetailAndroid, MessagesAndRepliesShowWithTheCountOfTheMessages) {
    Session s = openDetail(sim::Os::Android, eventRecord({{"replyToal", 7}}));
    EXPECT_TRUE(s.shows(" 评论(1)"));
    EXPECT_TRUE(s.shows("李四 "));
    EXPECT_TRUE(s.shows("03-05 08:00"));
    EXPECT_TRUE(s.shows("辛苦了"));
    EXPECT_TRUE(s.shows("回复 李四：谢谢"));
    s.record(kEvent, kEventId, eventRecord({{"itemList", Json::array()}}));
    // The reload must rebuild both the count and the blocks, so the old message may not stay
    // behind.
    s.command(110);
    EXPECT_TRUE(s.shows(" 评论(0)"));
    EXPECT_FALSE(s.shows("辛苦了"));
}

TEST(EventDetailAndroid, AMessageAndAReplyPostTheirFieldsAndTheProgressClosesOnTheLoad) {
    Session s = openDetail(sim::Os::Android);
    EXPECT_FALSE(s.shows("发表"));
    // The send button appears only once something has been typed. Typing and then clearing the
    // text leaves it in place, which is how the check for an empty message can be reached.
    s.fill("我来说两句：", "x");
    s.fill("我来说两句：", "");
    s.tap("发表");
    EXPECT_EQ(s.toasts().back(), "toast \"评论内容不能为空！\"");
    s.fill("我来说两句：", "辛苦");
    s.tap("发表");
    std::vector<std::string> f = postedFields(s);
    // The first two fields, func and the ticket, are skipped; the rest must match in order.
    EXPECT_EQ(std::vector<std::string>(f.begin() + 2, f.end()),
              (std::vector<std::string>{"opinion=reply", "replyBody=辛苦", "itemid=9311"}));
    EXPECT_EQ(s.lastRequest().command, 10006);
    EXPECT_FALSE(s.shows("提交评论中..."));

    // A reply row answers its message, with the replier's name in the hint.
    s.tap("回复 李四：谢谢");
    EXPECT_TRUE(s.shows("请输入评论内容"));
    // Confirming the dialog without a text is refused with a toast of its own, which lacks the
    // exclamation mark of the message check.
    s.done();
    EXPECT_EQ(s.toasts().back(), "toast \"评论内容不能为空\"");
    s.tap("回复 李四：谢谢");
    s.fill("回复张三：", "好的");
    s.done();
    f = postedFields(s);
    // Although the hint names the replier 张三, the reply is posted to the message 9321 that the
    // tapped row belongs to.
    EXPECT_EQ(std::vector<std::string>(f.begin() + 2, f.end()),
              (std::vector<std::string>{"opinion=comment", "replyBody=好的", "category=0", "itemid=9321"}));
    EXPECT_FALSE(s.shows("提交评论中..."));
}

TEST(EventDetailAndroid, AMessageOnARecordWithANullIdPostsTheIdEmpty) {
    // The screen is opened with contentId 9311 while the record's itemid is null. The empty id in
    // the post shows that it is taken from the loaded record, and that null becomes an empty text
    // rather than "null".
    Session s = openDetail(sim::Os::Android, eventRecord({{"itemid", nullptr}}));
    s.fill("我来说两句：", "辛苦");
    s.tap("发表");
    EXPECT_EQ(postedFields(s).back(), "itemid=");
}

}  // namespace
