// What the service trace detail offers: the tab it was opened from, the viewer's role, the
// status and the result give the panel, the pair of the action bar, the title bar's step and
// whether the deadline row starts the deadline change, on each front-end.
#include "ServiceTraceSupport.h"
#include "host/android/Activity.h"
#include "host/android/ColumnView.h"
#include "host/android/Commands.h"
#include "host/android/TextView.h"
#include "host/ios/ImageView.h"
#include "host/ios/NavigationBar.h"
#include "host/ios/VMViewController.h"
#include "host/ui/Widget.h"

using namespace servicetrace;
using vm::sim::Os;

namespace {

// One row of the decision table: tab, role, status and result go in, and the remaining fields are
// what the screen must offer. The inputs are Json because null, text, whole and fractional numbers
// are told apart. The deadline is not compared for rows that expect the draft form.
struct Offer {
    const char* name;
    Json tab;
    Json role;
    Json status;
    Json result;
    bool draftForm;
    const char* pair;       // the left button of the pair shown on the detail view, "" for none
    const char* titleBar;   // the title bar's step, "" for none
    bool deadline;
};

const Json kNone = nullptr;
// The tests go through all three captions for each row, so a pair that appears without being
// expected fails as surely as one that is missing.
const char* const kPairs[] = {"确认", "完成", "办结"};

// Writes the tab into the record as "pcatid", where the iOS tests leave it to be found; the
// Android tests pass it as "category" when opening.
Json offerRecord(const Offer& c) {
    return traceRecord({{"pcatid", c.tab}, {"personalType", c.role}, {"serviceTrackerstatus", c.status}, {"result", c.result}});
}

// ---- iOS

std::string iosTitleBar(Session& s) {
    // The button may not exist at all, which counts as the empty text that the table uses for no
    // step.
    auto b = s.host().topIosController()->navigationBar().rightButton();
    return b ? b->title() : "";
}

// Recognises the chevron by its image name and skips hidden views, since a view kept in the layout
// but not shown offers nothing.
bool iosChevronShown(Session& s) {
    for (auto* img : s.findAll<vm::ios::ImageView>())
        if (img->isShown() && img->image() && img->image()->name == "rightImg.png") return true;
    return false;
}

class IosOffers : public ::testing::TestWithParam<Offer> {};

// The screen is opened with the id alone, so tab, role, status and result can come from nowhere
// but the record.
TEST_P(IosOffers, TabRoleStatusAndResultGiveTheControls) {
    const Offer& c = GetParam();
    Session s = standardSession(Os::Ios);
    s.record(kTrace, 9601, offerRecord(c));
    s.open(10052, Json{{"contentId", 9601}}, "服务跟踪");
    EXPECT_EQ(s.shows("服务名称："), c.draftForm);
    EXPECT_EQ(s.shows("提交申请"), c.draftForm);
    for (const char* left : kPairs) EXPECT_EQ(s.shows(left), std::string(c.pair) == left) << left;
    EXPECT_EQ(iosTitleBar(s), c.titleBar);
    if (!c.draftForm) {
        EXPECT_EQ(iosChevronShown(s), c.deadline);
    }
}

// On tab 0 the pair hangs on the result: null gives none, while an empty text still gives "确认".
// Statuses match as numbers or text, and 2.0 equals 2, but 2.5 matches nothing. The tab is
// stricter: the text "0" matches no tab and yields no controls. Status 5 on tab 0 opens the draft
// form again, and on tab 2 the person in charge keeps the deadline row but gets no pair.
INSTANTIATE_TEST_SUITE_P(
    Cases, IosOffers,
    ::testing::Values(
        Offer{"sentDraft", 0, kNone, 0, kNone, true, "", "", false},
        Offer{"sentDraftWithResult", 0, kNone, 0, "好了", true, "确认", "", false},
        Offer{"sentWaiting", 0, kNone, 1, kNone, false, "", "撤回", false},
        Offer{"sentWaitingWithResult", 0, kNone, 1, "好了", false, "确认", "撤回", false},
        Offer{"sentInHand", 0, kNone, 2, "好了", false, "确认", "", false},
        Offer{"sentConcluded", 0, kNone, 3, kNone, false, "", "", false},
        Offer{"sentCompletedWithoutResult", 0, kNone, 4, kNone, false, "", "", false},
        Offer{"sentCompleted", 0, kNone, "4", "好了", false, "确认", "", false},
        Offer{"sentCompletedWithEmptyResult", 0, kNone, 4, "", false, "确认", "", false},
        Offer{"sentConfirmedIsTheDraftForm", 0, kNone, 5, "好了", true, "确认", "", false},
        Offer{"managerWaiting", 1, "1", 1, kNone, false, "完成", "", true},
        Offer{"managerInHand", 1, 1, 2, kNone, false, "", "", true},
        Offer{"managerConcluded", 1, "1", 3, "好了", false, "完成", "", false},
        Offer{"managerCompleted", 1, "1", 4, "好了", false, "", "", false},
        Offer{"managerConfirmed", 1, "1", 5, "好了", false, "", "", false},
        Offer{"handlerInHand", 1, "3", 2, kNone, false, "办结", "", false},
        Offer{"handlerInHandAsNumbersWithoutFraction", 1.0, 3.0, 2.0, kNone, false, "办结", "", false},
        Offer{"statusWithAFractionIsNoStatus", 1, "3", 2.5, kNone, false, "", "", false},
        Offer{"handlerWaiting", 1, "3", 1, kNone, false, "", "", false},
        Offer{"handlerConcluded", 1, "3", 3, "好了", false, "", "", false},
        Offer{"coHandlerConfirmed", 1, "2", "5", "好了", false, "", "归档", false},
        Offer{"coHandlerCompleted", 1, "2", 4, "好了", false, "", "", false},
        Offer{"archivedManagerStillMovesTheDeadline", 2, "1", 1, kNone, false, "", "", true},
        Offer{"archivedCoHandler", 2, "2", 5, "好了", false, "", "", false},
        Offer{"tabAsTextMatchesNoTab", "0", kNone, 1, "好了", false, "", "", false},
        Offer{"unknownStatus", 0, kNone, 9, kNone, false, "", "", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(IosOffers, TheDraftPairReadsDeleteForAConfirmedTraceAndLiesOverTheAcceptPair) {
    // The result "好了" brings up the accept pair as well, so both pairs are present and the test
    // can tell which one lies on top.
    for (auto [status, caption] : {std::pair{0, "删除草稿"}, std::pair{5, "删除"}}) {
        Session s = standardSession(Os::Ios);
        s.record(kTrace, 9601, traceRecord({{"pcatid", 0}, {"serviceTrackerstatus", status}, {"result", "好了"}}));
        s.open(10052, Json{{"contentId", 9601}}, "发起服务跟踪");
        EXPECT_TRUE(s.shows(caption)) << status;
        s.tap(caption);   // the draft pair takes the tap, not "拒绝" beneath it
        EXPECT_EQ(s.alerts(), std::vector<std::string>{alert("你确定删除吗？")});
    }
}

TEST(IosOffers, AReloadOffersTheSameOnce) {
    Session s = standardSession(Os::Ios);
    // Tab 0 with role "1" offers the recall and the deadline row together, so one session can
    // reload through the deadline and then check the title bar.
    s.record(kTrace, 9601, traceRecord({{"pcatid", 0}, {"personalType", "1"}}));
    s.open(10052, Json{{"contentId", 9601}}, "我的服务跟踪");
    s.tap("2015-03-08");   // the person in charge moves the deadline, which reloads the detail
    // This cancel does not call off the change: "确定" can still be tapped after it, and that sends
    // the request and loads the detail again.
    s.cancel();
    s.tap("确定");
    EXPECT_EQ(s.detailLoads().size(), 2u);
    EXPECT_EQ(iosTitleBar(s), "撤回");
    s.tapBar(true);
    EXPECT_EQ(s.alerts().back(), alert("你确定撤回吗？"));
}

// Each load decides every control afresh: the person in charge moves the deadline, and the
// record loaded again after the change finds the trace moved on. What it no longer offers goes:
// the pair, the title bar's step and the deadline row, which then neither shows its chevron nor
// takes a tap, so that no second deadline change can be chosen or sent.
TEST(IosOffers, AReloadThatNoLongerOffersAStepTakesItAway) {
    // The offers carry empty names because the case has its own, which the trace prints on
    // failure. The first offer says what is there when the screen opens, the second what must
    // remain after the reload.
    struct Case {
        const char* name;
        Offer first, second;
    } cases[] = {
        {"deadline after the trace was completed", Offer{"", 1, "1", 2, kNone, false, "", "", true},
         Offer{"", 1, "1", 4, "好了", false, "", "", false}},
        {"deadline after the handler concluded", Offer{"", 1, "1", 2, kNone, false, "", "", true},
         Offer{"", 1, "1", 3, "好了", false, "完成", "", false}},
        {"complete and assign after the trace was assigned", Offer{"", 1, "1", 1, kNone, false, "完成", "", true},
         Offer{"", 1, "1", 2, kNone, false, "", "", true}},
        {"recall after the trace was taken on", Offer{"", 0, "1", 1, kNone, false, "", "撤回", true},
         Offer{"", 0, "1", 2, kNone, false, "", "", true}},
        {"archived trace confirmed", Offer{"", 2, "1", 1, kNone, false, "", "", true},
         Offer{"", 2, "1", 5, "好了", false, "", "", false}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        Session s = standardSession(Os::Ios);
        s.record(kTrace, 9601, offerRecord(c.first));
        s.open(10052, Json{{"contentId", 9601}}, "服务跟踪");
        s.tap("2015-03-08");
        s.cancel();
        // Replaced between opening and confirming: any earlier and the first load would see it,
        // any later and the reload would still find the old record.
        s.record(kTrace, 9601, offerRecord(c.second));
        s.tap("确定");
        // Without a second load the checks below would judge the first record's controls, so the
        // test stops here.
        ASSERT_EQ(s.detailLoads().size(), 2u);
        for (const char* left : kPairs) EXPECT_EQ(s.shows(left), std::string(c.second.pair) == left) << left;
        EXPECT_EQ(iosTitleBar(s), c.second.titleBar);
        EXPECT_EQ(iosChevronShown(s), c.second.deadline);
        // The deadline chooser must have gone with the reload, or a change could still be
        // confirmed from it.
        EXPECT_FALSE(s.shows("取消"));
        for (const char* value : {"2015-03-08", "18:00"})
            EXPECT_EQ(vm::ui::tapTarget(&s.get(value)) != nullptr, c.second.deadline) << value;
        // The person in charge moves it again where the row still takes the tap.
        if (vm::ui::tapTarget(&s.get("2015-03-08"))) {
            s.tap("2015-03-08");
            s.cancel();
            s.tap("确定");
        }
        // The first change always counts as one request. Where the row still takes a tap, the same
        // round is repeated and makes two.
        EXPECT_EQ(s.requestLines().size(), c.second.deadline ? 2u : 1u);
    }
}

// ---- Android

vm::android::ColumnView& androidView(Session& s) { return *s.host().topActivity()->columnView(); }

// The right-hand view exists even when there is no step, so its text counts only while it is
// shown.
std::string androidTitleBar(Session& s) {
    auto right = androidView(s).getTitleBar()->right();
    return right->isShown() ? right->getText() : "";
}

// Compound drawables are numbered left, top, right, bottom, so index 2 is the one to the right of
// the text. The view is looked up by the deadline's full text, and a missing view counts as no
// chevron.
bool androidChevronShown(Session& s) {
    auto* deadline = s.findAs<vm::android::TextView>("2015-03-08 18:00\u3000星期天");
    return deadline && deadline->compoundDrawable(2) && deadline->compoundDrawable(2)->name() == "rightImg.png";
}

class AndroidOffers : public ::testing::TestWithParam<Offer> {};

TEST_P(AndroidOffers, TabRoleStatusAndResultGiveTheControls) {
    const Offer& c = GetParam();
    Session s = standardSession(Os::Android);
    Json record = offerRecord(c);
    // With "pcatid" removed, a numeric tab reaches the screen through "category" alone. For a text
    // tab the record gets it back and "category" is the number 0.
    record.erase("pcatid");
    if (c.tab.is_string()) record["pcatid"] = c.tab;   // as the server tells it
    s.record(kTrace, 9601, record);
    s.open(10052, Json{{"contentId", 9601}, {"category", c.tab.is_number() ? c.tab : Json(0)}});
    EXPECT_EQ(s.shows("服务名称："), c.draftForm);
    EXPECT_EQ(s.shows("删除草稿"), c.draftForm);
    for (const char* left : kPairs) EXPECT_EQ(s.shows(left), std::string(c.pair) == left) << left;
    EXPECT_EQ(androidTitleBar(s), c.titleBar);
    if (!c.draftForm) {
        EXPECT_EQ(androidChevronShown(s), c.deadline);
    }
}

// The table departs from the iOS one in several rows. A draft with a result shows no accept pair,
// an empty result counts as none, status 5 on tab 0 stays on the detail view, tab 2 gives the
// person in charge no deadline row, and the tab "0" as text still yields the recall.
INSTANTIATE_TEST_SUITE_P(
    Cases, AndroidOffers,
    ::testing::Values(
        Offer{"sentDraft", 0, kNone, 0, "好了", true, "", "", false},
        Offer{"sentWaiting", 0, kNone, 1, kNone, false, "", "撤回", false},
        Offer{"sentWaitingWithResult", 0, kNone, 1, "好了", false, "确认", "撤回", false},
        Offer{"sentInHand", 0, kNone, 2, "好了", false, "确认", "", false},
        Offer{"sentCompleted", 0, kNone, "4", "好了", false, "确认", "", false},
        Offer{"sentCompletedWithoutResult", 0, kNone, 4, kNone, false, "", "", false},
        Offer{"sentCompletedWithEmptyResult", 0, kNone, 4, "", false, "", "", false},
        Offer{"sentConfirmedIsTheDetailView", 0, kNone, 5, "好了", false, "确认", "", false},
        Offer{"managerWaiting", 1, "1", 1, kNone, false, "完成", "", true},
        Offer{"managerInHand", 1, 1, 2, kNone, false, "", "", true},
        Offer{"managerConcluded", 1, "1", 3, "好了", false, "完成", "", false},
        Offer{"managerCompleted", 1, "1", 4, "好了", false, "", "", false},
        Offer{"handlerInHand", 1, "3", 2, kNone, false, "办结", "", false},
        Offer{"handlerConcluded", 1, "3", 3, "好了", false, "", "", false},
        Offer{"coHandlerConfirmed", 1, "2", 5, "好了", false, "", "归档", false},
        Offer{"coHandlerWaiting", 1, "2", 1, kNone, false, "", "", false},
        Offer{"archivedManagerGetsNothing", 2, "1", 1, kNone, false, "", "", false},
        Offer{"tabAsTextIsReadAsANumber", "0", kNone, 1, kNone, false, "", "撤回", false}),
    [](const auto& info) { return std::string(info.param.name); });

// Each arrival of the record decides the title bar's step and the deadline row afresh: a
// reload (after a comment, or after a deadline change) that no longer offers them takes them
// away, and the deadline row then opens nothing.
TEST(AndroidOffers, AReloadThatNoLongerOffersAStepTakesItAway) {
    // Both offers of a case share one tab, because the tab is given at opening and a reload does
    // not pass it again. The last case runs the other way: the deadline row is missing at first
    // and must appear with the reload.
    struct Case {
        const char* name;
        Offer first, second;
    } cases[] = {
        {"recall after the trace was taken on", Offer{"", 0, kNone, 1, kNone, false, "", "撤回", false},
         Offer{"", 0, kNone, 2, kNone, false, "", "", false}},
        {"deadline after the handler concluded", Offer{"", 1, "1", 2, kNone, false, "", "", true},
         Offer{"", 1, "1", 3, "好了", false, "完成", "", false}},
        {"archive after the trace was archived", Offer{"", 1, "2", 5, "好了", false, "", "归档", false},
         Offer{"", 1, "2", 4, "好了", false, "", "", false}},
        {"deadline for a trace handed back", Offer{"", 1, "1", 3, kNone, false, "完成", "", false},
         Offer{"", 1, "1", 1, kNone, false, "完成", "", true}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        Session s = standardSession(Os::Android);
        s.record(kTrace, 9601, offerRecord(c.first));
        s.open(10052, Json{{"contentId", 9601}, {"category", c.first.tab}});
        s.record(kTrace, 9601, offerRecord(c.second));
        // The command that ends a comment is sent directly, which reloads the detail without a
        // comment having to be typed.
        s.command(vm::android::command::kMessageDone);
        for (const char* left : kPairs) EXPECT_EQ(s.shows(left), std::string(c.second.pair) == left) << left;
        EXPECT_EQ(androidTitleBar(s), c.second.titleBar);
        EXPECT_EQ(androidChevronShown(s), c.second.deadline);
        s.clearEvents();
        // The row is tapped even where no change is offered. It must then take the tap quietly:
        // the date question stays away.
        s.tap("2015-03-08 18:00\u3000星期天");
        EXPECT_EQ(s.shows("请选择日期/时间"), c.second.deadline);
    }
}

}  // namespace
