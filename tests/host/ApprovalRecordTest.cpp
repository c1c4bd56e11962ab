/*
 * Checks the approval rules by calling them directly with small values, with no session and no
 * screen. Record codes are turned into labels, colours and id lists, and the cases mark where iOS
 * and Android read the same value differently. Picked members then pass through lists of refusal
 * rules, where the order of the search decides which message comes out. Last, a table of
 * conditions is matched against a viewer to find the page and the controls to show. The tests
 * share no state, so they can run in any order.
 */
#include <gtest/gtest.h>

#include "common/approval/ApprovalRecord.h"
#include "common/leave/LeaveTexts.h"

using namespace vm;
using namespace vm::common::approval;
namespace leave = vm::common::leave;

namespace {

TEST(ApprovalRecord, StatusLabelsAndColoursPerFrontEnd) {
    // A code may come as a number or as digit text, and both read alike. Codes outside 0 to 5,
    // null and other text give empty strings instead of an error, so a caller gets a blank label
    // and no colour.
    struct Case {
        Json code;
        const char* label;
        const char* ios;
        const char* android;
    } cases[] = {
        {0, "未提交", "ED8158", "F9B89C"}, {"1", "待审批", "44E53D", "3FC638"}, {2, "审批中", "83CE6E", "5FD137"},
        {3, "已通过", "B5B5B5", "666666"}, {4, "未通过", "E13C3C", "FF4040"},  {"5", "已撤回", "48BAE7", "666666"},
        {6, "", "", ""},                   {-1, "", "", ""},                     {nullptr, "", "", ""},
        {"x", "", "", ""},
    };
    for (auto& c : cases) {
        EXPECT_EQ(statusLabel(c.code), c.label) << c.code;
        EXPECT_EQ(statusColour(c.code, sim::Os::Ios), c.ios) << c.code;
        EXPECT_EQ(statusColour(c.code, sim::Os::Android), c.android) << c.code;
    }
}

// The wording differs for codes 2 and 3. A code past the last type, such as 8, gives an empty
// label.
TEST(ApprovalRecord, LeaveTypesDifferInTwoLabels) {
    EXPECT_EQ(leave::leaveTypeLabel(2, sim::Os::Ios), "调休");
    EXPECT_EQ(leave::leaveTypeLabel(2, sim::Os::Android), "调休假");
    EXPECT_EQ(leave::leaveTypeLabel("3", sim::Os::Ios), "年休");
    EXPECT_EQ(leave::leaveTypeLabel(3, sim::Os::Android), "年休假");
    EXPECT_EQ(leave::leaveTypeLabel(7, sim::Os::Android), "其他");
    EXPECT_EQ(leave::leaveTypeLabel(8, sim::Os::Ios), "");
}

TEST(ApprovalRecord, TabsAndCounts) {
    EXPECT_EQ(leave::kIosTabs.captions[kSent], "我发起的");
    EXPECT_EQ(leave::kIosTabs.captions[kReceived], "我收到的");
    EXPECT_EQ(leave::kIosTabs.captions[kArchived], "归档");
    EXPECT_EQ(leave::kIosTabs.countKeys[kSent], "setTotal");
    EXPECT_EQ(leave::kIosTabs.countKeys[kReceived], "getTotal");
    EXPECT_EQ(leave::kIosTabs.countKeys[kArchived], "endTotal");
    EXPECT_TRUE(isCopyToPerson("2"));
    EXPECT_FALSE(isCopyToPerson(0));
}

// The text 012 shows the difference: as text it is not 12, so iOS says no, while Android compares
// 12 with 12 and says yes. A null id belongs to nobody on iOS.
TEST(ApprovalRecord, OwnRequestComparesTextOnIosAndNumbersOnAndroid) {
    EXPECT_TRUE(isOwnRequest(12, "12", sim::Os::Ios));
    EXPECT_TRUE(isOwnRequest(12, "12", sim::Os::Android));
    EXPECT_FALSE(isOwnRequest("012", "12", sim::Os::Ios));
    EXPECT_TRUE(isOwnRequest("012", 12, sim::Os::Android));
    EXPECT_FALSE(isOwnRequest(nullptr, "12", sim::Os::Ios));
    EXPECT_FALSE(isOwnRequest(13, "12", sim::Os::Android));
}

TEST(ApprovalRecord, IdListsReadDifferentlyPerFrontEnd) {
    EXPECT_EQ(iosListEntries(Json("12,34,")), (std::vector<std::string>{"12", "34"}));
    EXPECT_EQ(iosListEntries(Json("12,34")), (std::vector<std::string>{"12", "34"}));
    EXPECT_TRUE(iosListEntries(Json(nullptr)).empty());
    EXPECT_EQ(androidListEntries("12,34,"), (std::vector<std::string>{"12", "34"}));
    // Android drops what follows the last comma, so a list without a closing comma loses its last
    // id: 12,34 gives just 12. iOS keeps both. Lists meant for Android must end in a comma.
    EXPECT_EQ(androidListEntries("12,34"), (std::vector<std::string>{"12"}));
    // The word null as text counts as an empty list, not as an id.
    EXPECT_TRUE(androidListEntries("null").empty());
    EXPECT_TRUE(androidListEntries("").empty());
    EXPECT_TRUE(isDraftStatus(0));
    EXPECT_TRUE(isDraftStatus("5"));
    EXPECT_FALSE(isDraftStatus(4));
}

}  // namespace

#include "common/approval/PickRules.h"

namespace {

// With members 8 and 1, going by member tries 8 against both rules first and meets the second
// rule. Going by rule tries the first rule on both members and meets 1. Swapping the two functions
// would change the message the user sees.
TEST(PickRules, MemberOrderAndRuleOrderFindDifferentFirstRefusals) {
    std::vector<PickRule> rules = {
        {[](const std::string& id) { return id == "1"; }, "不可向自己发送请假申请！"},
        {[](const std::string& id) { return listHolds("7,8,", id); }, "该审批人已存在！"},
    };
    EXPECT_EQ(firstRefusalByMember({"8", "1"}, rules), "该审批人已存在！");
    EXPECT_EQ(firstRefusalByRule({"8", "1"}, rules), "不可向自己发送请假申请！");
    EXPECT_FALSE(firstRefusalByMember({"9"}, rules));
    EXPECT_TRUE(listHolds("12,34,", "34"));
    // An entry must match as a whole: 3 is just the start of 34. The empty id is not held either,
    // although the list ends in a comma.
    EXPECT_FALSE(listHolds("12,34,", "3"));
    EXPECT_FALSE(listHolds("12,34,", ""));
}

}  // namespace

#include "common/approval/DetailControls.h"

namespace {

TEST(DetailControls, EveryMatchingRowAddsItsControlsAndTheLastPageCounts) {
    enum class C { Recall, Decide, Bar };
    // A condition left out of a row matches any viewer. Rows are tried from top to bottom:
    // controls add up, a later page replaces an earlier one, and nullopt leaves the page as it
    // was. The Draft row must therefore stay below the Record row, which also matches status 0.
    const std::vector<ControlRow<C>> table = {
        {{.statuses = {{0, 1, 2}}}, DetailPage::Record, {}},
        {{.statuses = {{0}}, .own = Own::Yes}, DetailPage::Draft, {}},
        {{.tabs = {{0}}, .statuses = {{1}}}, std::nullopt, {C::Recall, C::Bar}},
        {{.tabs = {{1}}, .roles = except({2})}, std::nullopt, {C::Decide, C::Bar}},
    };
    // A viewer is given as tab, status, role and whether the request is their own. For 0, 0, 1,
    // true the first row sets Record and the second replaces it with Draft; with false the second
    // row fails and Record stays. Status 7 matches no row with a page, so the page is None, yet
    // the last row still adds its controls.
    struct Case {
        Viewer viewer;
        DetailPage page;
        std::vector<C> shown;
    } cases[] = {
        {{0, 1, 1, true}, DetailPage::Record, {C::Recall, C::Bar}},
        {{0, 0, 1, true}, DetailPage::Draft, {}},
        {{0, 0, 1, false}, DetailPage::Record, {}},
        {{1, 2, -1, false}, DetailPage::Record, {C::Decide, C::Bar}},
        {{1, 2, 2, false}, DetailPage::Record, {}},
        {{1, 7, 1, false}, DetailPage::None, {C::Decide, C::Bar}},
    };
    for (auto& c : cases) {
        auto got = decide(table, c.viewer);
        EXPECT_EQ(got.page, c.page) << c.viewer.tab << "/" << c.viewer.status << "/" << c.viewer.role;
        EXPECT_EQ(got.shown, c.shown) << c.viewer.tab << "/" << c.viewer.status << "/" << c.viewer.role;
    }
    EXPECT_EQ(iosDecisionValue(Json("2")), 2);
    EXPECT_EQ(iosDecisionValue(Json("x")), -1);
    EXPECT_EQ(androidDecisionValue("2"), 2);
    // Android takes 2 as text but not 02, so a leading zero makes the value unreadable. The result
    // -1 stands for no decision.
    EXPECT_EQ(androidDecisionValue("02"), -1);
}

// A JSON number counts when it has no fraction, so 2.0 reads as 2, but the text 2.0 does not.
// Values that can't be read give -1, which keeps them apart from a real 0.
TEST(DetailControls, IosReadsADecisionValueByItsNumericValue) {
    struct Case {
        const char* name;
        Json value;
        long long read;
    } cases[] = {
        {"whole number", 2, 2},
        {"digit text", "3", 3},
        {"number with no fraction", 2.0, 2},
        {"zero with no fraction", 0.0, 0},
        {"number with a fraction", 2.5, -1},
        {"text with a fraction", "2.0", -1},
        {"too large to be whole", 1e300, -1},
        {"null", nullptr, -1},
        {"true", true, -1},
    };
    for (auto& c : cases) EXPECT_EQ(iosDecisionValue(c.value), c.read) << c.name;
}

TEST(PickRules, RuleSetsKeepTheFamilysOrderAndLeaveOutTheChecksWithoutText) {
    // Id 1 is deliberately both self and in the chain: the answer below then proves that the self
    // check comes before the chain check.
    PickTests tests{.isSelf = [](const std::string& id) { return id == "1"; },
                    .isProposer = [](const std::string& id) { return id == "2"; },
                    .inChain = [](const std::string& id) { return id == "3" || id == "1"; },
                    .inCopyTo = [](const std::string& id) { return id == "4"; }};
    auto chain = chainRules({.self = "自己", .inChain = "已在链中", .copyTo = "已抄送"}, tests);
    EXPECT_EQ(firstRefusalByRule({"1"}, chain), "自己");
    EXPECT_FALSE(firstRefusalByRule({"2"}, chain));   // no proposer text: no proposer check
    // The chain check runs over both members before the copy-to check does, so 3 is reported
    // although 4 stands first and would be refused too.
    EXPECT_EQ(firstRefusalByRule({"4", "3"}, chain), "已在链中");
    auto copyTo = copyToRules({.inList = "已在名单", .self = "自己", .approver = "审批人"}, tests);
    // Member 3 is tried first and is already in the chain, so the approver text wins over the self
    // text that 1 would get.
    EXPECT_EQ(firstRefusalByMember({"3", "1"}, copyTo), "审批人");
    // copyToRules doesn't refuse 4 even though an inList text is given. That check sits in
    // copyToListRule, so a caller who wants it must run that rule as well.
    EXPECT_FALSE(firstRefusalByMember({"4"}, copyTo));
    EXPECT_EQ(firstRefusalByRule({"4"}, copyToListRule({.inList = "已在名单"}, tests)), "已在名单");
}

}  // namespace
