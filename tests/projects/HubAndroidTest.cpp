// The project hub (10036) on Android: the page before and after the record, who may change
// what, the previews and the member tiles, the openings, and the actions.
#include "ProjectSupport.h"
#include "host/android/Activity.h"
#include "host/android/ColumnView.h"
#include "host/android/Commands.h"
#include "host/android/Layouts.h"
#include "host/sim/Host.h"

namespace command = vm::android::command;

using namespace vm;
using namespace projects;

namespace {

// The record is stored first because the hub loads it while opening. The changes replace fields of
// the default record, in which the viewer is the person in charge and the progress is 60.
Session openHub(const Json& changes = Json::object()) {
    Session s = projectSession(sim::Os::Android);
    s.record(kProject, 8801, projectRecord(changes));
    s.open(10036, Json{{"category", 0}, {"contentId", 8801}});
    return s;
}

// The caption is padded with blanks and must be given exactly so. The value is the second child of
// its row, and the cast isn't checked. The lookup is repeated on each call, so the result is
// current after a reload.
android::TextView& progress(Session& s) {
    auto* row = s.get("总进度      ").parent();
    return *dynamic_cast<android::TextView*>(row->children()[1].get());
}

// A hidden button counts as an empty text, even if it still has a caption from before. The tests
// can then compare visibility and caption in one step.
std::string rightButton(Session& s) {
    auto b = s.host().topActivity()->columnView()->getTitleBar()->right();
    return b->isShown() ? b->getText() : "";
}

// Whether the add tile shows (found also while hidden).
bool addTileShown(Session& s) {
    bool shown = false;
    ui::forEachInTree(*s.host().topActivity(), [&](ui::Widget& w) {
        if (w.shownText() == "添加干系人") shown = w.isShown();
    });
    return shown;
}

// Gives "none" when the text isn't found, isn't a text view or has no colour set, so a missing
// label fails the comparison instead of crashing the test.
std::string colour(Session& s, const std::string& text) {
    auto* t = dynamic_cast<android::TextView*>(s.find(text));
    return t && t->getTextColor() ? t->getTextColor()->hex() : "none";
}

// What the viewer may change: the progress chevron, whose tap opens the progress dialog, the
// add tile, and the title bar's button.
void expectChanges(Session& s, bool changes, const std::string& button) {
    // Android orders the drawables around a text as left, top, right, bottom, so index 2 is the
    // one on the right.
    EXPECT_EQ(progress(s).compoundDrawable(2) != nullptr, changes);
    EXPECT_EQ(addTileShown(s), changes);
    EXPECT_EQ(rightButton(s), button);
    s.clearEvents();
    // The tap is tried even where no chevron shows, because hiding the chevron alone would not
    // stop the dialog. Where changes are allowed the dialog is left open, so this helper belongs
    // at the end of a test.
    s.tapWidget(&progress(s));
    EXPECT_EQ(s.alerts().size(), changes ? 1u : 0u);
}

TEST(ProjectHubAndroid, BeforeTheRecordThePageIsEmptyAndItsTapsDoNothing) {
    // No record is stored, so the page keeps the state it has before a load: progress 0%, no
    // chevron, no add tile and no button.
    Session s = projectSession(sim::Os::Android);
    s.open(10036, Json{{"category", 0}, {"contentId", 8801}});
    EXPECT_TRUE(s.shows("项目详情"));
    EXPECT_EQ(progress(s).getText(), "0%");
    EXPECT_EQ(progress(s).compoundDrawable(2), nullptr);
    EXPECT_FALSE(addTileShown(s));
    EXPECT_EQ(rightButton(s), "");
    s.clearEvents();
    s.tap("0%");
    s.tapValue("任务板      ");
    s.tapValue("动态墙      ");
    s.tapValue("项目详情");  // the name row, empty still
    EXPECT_TRUE(s.opens().empty());
    EXPECT_TRUE(s.alerts().empty());
}

TEST(ProjectHubAndroid, WhoMayChangeTheProject) {
    // The right to change needs isEnd 0 and either the person in charge or the proposer. The
    // archive button needs that right and a progress of exactly 100; the text 0100 doesn't count.
    // With isEnd 1 the same two people get the delete button instead. Any other viewer gets no
    // button, and isEnd 2 gives neither the right nor a button, not even to the person in charge.
    struct Case {
        const char* name;
        Json changes;
        bool changes_;
        const char* button;
    } cases[] = {
        {"person in charge", Json::object(), true, ""},
        {"proposer at 100", {{"isMain", 0}, {"isproposer", 1}, {"schedule", "100"}}, true, "归档"},
        {"leading zeros are not 100", {{"schedule", "0100"}}, true, ""},
        {"anyone else", {{"isMain", 0}, {"schedule", 100}}, false, ""},
        {"archived, person in charge", {{"isEnd", 1}}, false, "删除"},
        {"archived, proposer", {{"isEnd", 1}, {"isMain", 0}, {"isproposer", 1}}, false, "删除"},
        {"archived, anyone else", {{"isEnd", 1}, {"isMain", 0}}, false, ""},
        {"another flag", {{"isEnd", 2}, {"schedule", 100}}, false, ""},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        Session s = openHub(c.changes);
        expectChanges(s, c.changes_, c.button);
    }
}

// Each load decides afresh who may change the project: a reload on the refresh command after
// the project was handed over or archived takes the chevron, the add tile and "归档" away.
TEST(ProjectHubAndroid, EachLoadDecidesAfreshWhoMayChangeTheProject) {
    // The second record is built from the defaults again and not on top of the first. In "back
    // below 100", for example, only the progress differs from the default record.
    struct Case {
        const char* name;
        Json first, second;
        bool changes_;
        const char* button;
    } cases[] = {
        {"handed to someone else", Json::object(), {{"isMain", 0}}, false, ""},
        {"handed over at 100", {{"schedule", "100"}}, {{"isMain", 0}, {"schedule", "100"}}, false, ""},
        {"proposer no more", {{"isMain", 0}, {"isproposer", 1}}, {{"isMain", 0}}, false, ""},
        {"archived", {{"schedule", "100"}}, {{"isEnd", 1}, {"schedule", "100"}}, false, "删除"},
        {"back below 100", {{"schedule", "100"}}, {{"schedule", "99"}}, true, ""},
        {"made person in charge", {{"isMain", 0}}, {{"schedule", "100"}}, true, "归档"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        Session s = openHub(c.first);
        // Replaces the stored record while the hub is open. The page still shows the old one until
        // the refresh command makes it load again.
        s.record(kProject, 8801, projectRecord(c.second));
        s.command(command::kRefresh);
        expectChanges(s, c.changes_, c.button);
    }
}

TEST(ProjectHubAndroid, RowsPreviewsAndTiles) {
    Session s = openHub();
    // The counts in brackets are one task and two members. A task preview joins the person, the
    // days from start to end and the text; an event preview joins the person and the text, with
    // its day on its own.
    for (const char* text : {"新办公楼装修", "负责人      ", "张三", "60%", "任务板      ", "( 1 )", "动态墙      ", "干系人      ", "( 2 )",
                             "李四 , 03/07-03/09 , 拆除旧隔断", "王五 , 图纸已确认", "03/04"})
        EXPECT_TRUE(s.shows(text)) << text;
    EXPECT_EQ(colour(s, "进行中"), "#92CF67");
    EXPECT_EQ(tileNames(s), (std::vector<std::string>{"李四", "王五", "添加干系人"}));
    // The label 进行中 is missing here because it was checked above with the default record. Status 0
    // and status 4 have different labels but share a colour.
    struct Case {
        int status;
        const char* label;
        const char* colour;
    } statuses[] = {{0, "待进行", "#3CB5FB"}, {2, "已完成", "#999999"}, {3, "延期", "#FF5345"}, {4, "待定", "#3CB5FB"}};
    for (auto& c : statuses) {
        SCOPED_TRACE(c.label);
        // Takes the default record's first task and alters just the status, so the rest of the
        // preview stays valid.
        Json task = projectRecord()["projectlist"][0];
        task["projectstatus"] = c.status;
        Json event = projectRecord()["evolvelist"][0];
        // An event marked as today's shows its time, 14:30, in place of the day 03/04 seen before.
        event["istoday"] = 1;
        s.record(kProject, 8801, projectRecord({{"projectlist", Json::array({task})}, {"evolvelist", Json::array({event})}}));
        s.command(command::kRefresh);
        EXPECT_EQ(colour(s, c.label), c.colour);
        EXPECT_TRUE(s.shows("14:30"));
    }
}

TEST(ProjectHubAndroid, TilesFollowTheNamesAndNothingBreaksOnListsOfOtherLengths) {
    // The names decide how many tiles there are, not the ids: two ids with one name give one tile,
    // one id with two names gives two. An empty name between commas still makes a tile, while the
    // closing comma adds none. Null lists leave the add tile alone.
    struct Case {
        Json member, memberName;
        std::vector<std::string> tiles;
    } cases[] = {
        {"2002,3003,", "李四,", {"李四", "添加干系人"}},
        {"2002,", "李四,王五,", {"李四", "王五", "添加干系人"}},
        {nullptr, nullptr, {"添加干系人"}},
        {"2002,3003,", "李四,,王五,", {"李四", "", "王五", "添加干系人"}},
    };
    for (auto& c : cases) {
        Session s = openHub({{"member", c.member}, {"memberName", c.memberName}});
        EXPECT_EQ(tileNames(s), c.tiles);
    }
}

TEST(ProjectHubAndroid, TheOpenings) {
    // The name row hands the project over as contentId. The task board and the event wall get it
    // as category with contentId 0, because they show lists belonging to the project.
    struct Case {
        const char* caption;
        const char* open;
    } cases[] = {
        {"负责人      ", R"(open 10040 "" {"category":0,"contentId":8801,"function":0,"functionExt":10040})"},
        {"动态墙      ", R"(open 10047 "" {"category":8801,"contentId":0,"function":0,"functionExt":10047})"},
        {"任务板      ", R"(open 10042 "" {"category":8801,"contentId":0,"function":0,"functionExt":10042})"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.caption);
        Session s = openHub();
        s.clearEvents();
        // This row is reached by tapping the project's name; the caption in the table merely
        // selects the branch.
        if (std::string(c.caption) == "负责人      ") s.tap("新办公楼装修");
        else s.tapValue(c.caption);
        EXPECT_EQ(s.opens(), (std::vector<std::string>{c.open}));
    }
    Session s = openHub();
    s.clearEvents();
    // A preview opens the whole list, with the same parameters as a tap on the row above it, and
    // not the single task or event.
    s.tap("李四 , 03/07-03/09 , 拆除旧隔断");
    // The task plan list opens above the hub; back on the hub, an event preview.
    if (s.topPlugin() != 10036) s.back();
    s.tap("王五 , 图纸已确认");
    EXPECT_EQ(s.opens(), (std::vector<std::string>{R"(open 10042 "" {"category":8801,"contentId":0,"function":0,"functionExt":10042})",
                                                   R"(open 10047 "" {"category":8801,"contentId":0,"function":0,"functionExt":10047})"}));
}

// ---- progress

TEST(ProjectHubAndroid, TheProgressDialogChecksTheEntryAndTheArchiveButtonFollowsIt) {
    // An empty entry and anything above 100 are refused, while 0 and 100 are both allowed. The
    // entry 0100 passes as a number but is kept as typed: it is posted and shown as 0100, and the
    // archive button stays away because the text isn't 100.
    struct Case {
        const char* typed;
        const char* toast;    // null: posted
        const char* button;
    } cases[] = {
        {"", "输入格式错误！", ""},   {"101", "进度不能大于100！", ""}, {"0", nullptr, ""},
        {"100", nullptr, "归档"},    {"0100", nullptr, ""},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.typed);
        Session s = openHub();
        s.tap("60%");
        EXPECT_EQ(s.alerts(), (std::vector<std::string>{R"(alert "请估测本项目当前进度" "")"}));
        s.type(c.typed);
        // Drops the dialog's own alert, leaving just what the confirmation brings about.
        s.clearEvents();
        s.done();
        if (c.toast) {
            EXPECT_EQ(s.toasts(), (std::vector<std::string>{std::string("toast \"") + c.toast + "\""}));
            EXPECT_TRUE(s.requestLines().empty());
            // A refused entry must not reach the row, so the stored 60% still shows.
            EXPECT_EQ(progress(s).getText(), "60%");
        } else {
            EXPECT_EQ(postedFields(s), (std::vector<std::string>{"func=companyevent", "ticket=demo-ticket", "itemid=8801",
                                                                 "opinion=edit", std::string("schedule=") + c.typed}));
            EXPECT_EQ(s.lastRequest().command, command::kPublishDone);
            EXPECT_EQ(progress(s).getText(), std::string(c.typed) + "%");
        }
        EXPECT_EQ(rightButton(s), c.button);
    }
    // 100, then 99: the archive button comes and goes.
    Session s = openHub();
    // The first round starts at 60%, the second at the 100% left by the first. Reading the row's
    // text for the tap lets one loop serve both.
    for (auto [typed, button] : {std::pair{"100", "归档"}, std::pair{"99", ""}}) {
        s.tap(progress(s).getText());
        s.type(typed);
        s.done();
        EXPECT_EQ(rightButton(s), button);
    }
    s.tap("99%");
    s.cancel();
    // The two requests are those of the loop; the cancelled dialog adds none.
    EXPECT_EQ(s.requests().size(), 2u);
}

// ---- members

TEST(ProjectHubAndroid, TheMemberPickerStartsWithTheMembersTickedAndItsPickReplacesThem) {
    Session s = openHub();
    s.tap("添加干系人");
    ASSERT_TRUE(s.host().androidPicker().has_value());
    // The picker gets the record's ids, each followed by a comma, so the present members are
    // ticked when it opens.
    EXPECT_EQ(s.host().androidPicker()->ticked, "2002,3003,");
    s.membersNone();
    // Leaving the picker without an answer must not be taken for an empty membership, which would
    // remove everybody.
    EXPECT_TRUE(s.requestLines().empty());
    s.tap("添加干系人");
    s.members(Json::array({member("3003", "王五"), member("4004", "赵六")}));
    // A pick is posted at once, without a question. It contains the full new list: 3003 was there
    // before, 4004 is new, and 2002 is dropped by being left out.
    EXPECT_EQ(postedFields(s), (std::vector<std::string>{"func=companyevent", "ticket=demo-ticket", "itemid=8801", "opinion=edit",
                                                         "member=3003,4004,"}));
    EXPECT_EQ(tileNames(s), (std::vector<std::string>{"王五", "赵六", "添加干系人"}));
    EXPECT_TRUE(s.shows("( 2 )"));
    s.tap("添加干系人");
    // The next opening must start from the list just posted, without a reload in between.
    EXPECT_EQ(s.host().androidPicker()->ticked, "3003,4004,");
}

TEST(ProjectHubAndroid, TheMemberPickerTicksEveryMemberOfTheRecordWhateverTheTilesShow) {
    // The ticks come from the id list and not from the tiles, so ids without a name are included.
    // Empty entries are left out, turning 34,,56, into 34,56, and a lone number is read like a
    // list with one id.
    struct Case {
        const char* name;
        Json member, memberName;
        const char* ticked;
    } cases[] = {
        {"fewer names than ids", "34,56,78,", "李四,王五", "34,56,78,"},
        {"an empty entry", "34,,56,", "李四,,王五,", "34,56,"},
        {"one id as a number", 34, "李四,", "34,"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        Session s = openHub({{"member", c.member}, {"memberName", c.memberName}});
        s.tap("添加干系人");
        ASSERT_TRUE(s.host().androidPicker().has_value());
        EXPECT_EQ(s.host().androidPicker()->ticked, c.ticked);
    }
    // Adding a member to the ticked ones posts the whole membership.
    Session s = openHub({{"member", "34,56,78,"}, {"memberName", "李四,王五"}});
    s.tap("添加干系人");
    s.members(Json::array({member("34", "李四"), member("56", "王五"), member("78", "赵六"), member("90", "钱七")}));
    EXPECT_EQ(s.lastRequest().field("member"), "34,56,78,90,");
    s.tap("添加干系人");
    EXPECT_EQ(s.host().androidPicker()->ticked, "34,56,78,90,");
}

// A member picker opened before a reload answers after it: the right to change is the record's
// as it now stands, so that a pick for a project handed over or archived meanwhile sends nothing
// and the tiles stay the stored ones; where the reload kept the right, the pick is sent.
TEST(ProjectHubAndroid, APickThatArrivesAfterAReloadTookTheRightAwaySendsNothing) {
    struct Case {
        const char* name;
        Json reloaded;
        bool sent;
    } cases[] = {
        {"handed to someone else", {{"isMain", 0}}, false},
        {"archived", {{"isEnd", 1}}, false},
        {"proposer still", {{"isMain", 0}, {"isproposer", 1}}, true},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        Session s = openHub();
        s.tap("添加干系人");
        // The order is the point of the test: the picker is already open, the record changes and
        // is loaded again, and only then does the answer arrive.
        s.record(kProject, 8801, projectRecord(c.reloaded));
        s.command(command::kRefresh);
        s.members(Json::array({member("4004", "赵六")}));
        EXPECT_EQ(s.requestLines().size(), c.sent ? 1u : 0u);
        EXPECT_EQ(s.shows("赵六"), c.sent);
        // Either the new member shows or both stored ones do; a pick that isn't sent must not
        // leave a mixture.
        EXPECT_EQ(s.shows("李四") && s.shows("王五"), !c.sent);
    }
}

// A progress or member change shows the choice at once and names a completion command: once the
// server has answered, the choice stays only where the change went through; after a failed
// transfer or a refusal the stored value shows again, with the archive button as it goes with
// it, and the picker starts from the stored members.
TEST(ProjectHubAndroid, AChangeStaysOnlyOnceItWentThrough) {
    // The progress, the archive button, the member tiles, and whom the picker then ticks.
    auto shown = [](Session& s) {
        // With the button hidden its text is empty, which leaves two blanks between the progress
        // and the first tile. The expected strings below depend on that.
        std::string out = progress(s).getText() + " " + rightButton(s) + " ";
        for (auto& name : tileNames(s)) out += name + "|";
        // The ticks can be read only from an open picker. This needs the add tile, so the helper
        // works for viewers who may change the project.
        s.tap("添加干系人");
        out += " " + s.host().androidPicker()->ticked;
        // Closes the picker without an answer, so that taking the snapshot changes nothing and
        // sends nothing.
        s.membersNone();
        return out;
    };
    // Each change states the snapshot for both ends: the record's values if the change is taken
    // back, the chosen ones if it stands. The second row starts at 100, where taking back must
    // also restore the archive button.
    struct Change {
        const char* name;
        Json changes;   // of the record
        std::function<void(Session&)> make;
        const char* stored;
        const char* chosen;
    } changes[] = {
        {"progress to 100", Json::object(),
         [](Session& s) {
             s.tap("60%");
             s.type("100");
             s.done();
         },
         R"(60%  李四|王五|添加干系人| 2002,3003,)", R"(100% 归档 李四|王五|添加干系人| 2002,3003,)"},
        {"progress from 100", {{"schedule", 100}},
         [](Session& s) {
             s.tap("100%");
             s.type("80");
             s.done();
         },
         R"(100% 归档 李四|王五|添加干系人| 2002,3003,)", R"(80%  李四|王五|添加干系人| 2002,3003,)"},
        {"members", Json::object(),
         [](Session& s) {
             s.tap("添加干系人");
             s.members(Json::array({member("4004", "赵六")}));
         },
         R"(60%  李四|王五|添加干系人| 2002,3003,)", R"(60%  赵六|添加干系人| 4004,)"},
    };
    for (auto& c : changes) {
        // Every change is tried with every outcome the harness defines. The outcome's own flag
        // says which of the two snapshots must show.
        for (auto& o : vm::harness::kChangeOutcomes) {
            SCOPED_TRACE(std::string(c.name) + " " + o.name);
            Session s = openHub(c.changes);
            // Arranged before the change is made, because the change sends its request
            // immediately.
            vm::harness::answerNext(s, o);
            c.make(s);
            // One request proves that the change was really sent. Without it, the stored values
            // could show simply because nothing had happened.
            ASSERT_EQ(s.requests().size(), 1u);
            EXPECT_EQ(s.lastRequest().command, command::kPublishDone);
            EXPECT_FALSE(s.host().topActivity()->isProgressShown());
            EXPECT_EQ(shown(s), o.stands ? c.chosen : c.stored);
        }
    }
}

// ---- archive and delete

TEST(ProjectHubAndroid, ArchiveAndDeleteAskThenCloseOnlyAfterASuccess) {
    struct Case {
        Json changes;
        const char* question;
        std::vector<std::string> fields;
        const char* action;
        const char* toast;
    } cases[] = {
        {{{"schedule", 100}}, "确定归档吗？", {"func=companyevent", "ticket=demo-ticket", "itemid=8801", "opinion=archive"}, "item_edit", "归档成功！"},
        {{{"isEnd", 1}}, "确定删除吗？", {"func=companyevent", "ticket=demo-ticket", "itemid=8801"}, "item_delete", "删除成功！"},
    };
    for (auto& c : cases) {
        for (bool fail : {false, true}) {
            SCOPED_TRACE(std::string(c.question) + (fail ? " failed" : ""));
            Session s = openHub(c.changes);
            s.tapBar(true);
            EXPECT_EQ(s.alerts(), (std::vector<std::string>{std::string("alert \"") + c.question + "\" \"\""}));
            // Declining the question must send nothing and leave the button in place for the
            // second tap.
            s.cancel();
            EXPECT_TRUE(s.requestLines().empty());
            if (fail) s.replyFail();
            s.clearEvents();
            s.tapBar(true);
            s.done();
            // Archiving is an edit whose opinion is archive. Deleting is an action of its own and
            // carries no opinion field.
            EXPECT_EQ(postedFields(s), c.fields);
            EXPECT_EQ(s.lastRequest().action, c.action);
            // Both actions name the same completion command, so the right toast can't be told from
            // the command alone.
            EXPECT_EQ(s.lastRequest().command, command::kArchiveDone);
            EXPECT_EQ(s.toasts(), (std::vector<std::string>{std::string("toast \"") + (fail ? "网络错误，请检查连接后重试" : c.toast) + "\""}));
            EXPECT_EQ(s.closes(), std::vector<std::string>{"close 10036"});
        }
    }
}

}  // namespace
