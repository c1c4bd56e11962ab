// The project budget itemiser (10045) on both front-ends: the budget lists, the total, adding,
// changing and deleting items, the checks, and the lists handed back on iOS.
#include "ProjectApplySupport.h"
#include "common/projectapply/BudgetLists.h"
#include "host/ios/VMViewController.h"

using namespace vm;
using namespace vm::harness;
namespace projectapply = vm::common::projectapply;

namespace {

// Covers the budget screen from the inside out: first the functions that read and write its lists
// and amounts, then the iOS and Android screens built around them. An item is spread over parallel
// lists for name, amount and description, so position is what ties its parts together, and
// deletions and empty entries must keep the lists in step. On iOS the lists arrive as text with
// "~" after each entry and are handed back as arrays on saving. The screen tests compare the whole
// visible text, so the total and the rows are checked together.
constexpr int kBudget = 10045;
// The dimmed ground around the Android item panel has no text to tap by, so it is reached through
// this tag.
constexpr int kDimTag = 4501;

// The separator ends an entry and does not merely divide two: "a~b" gives just "a", because
// nothing closes "b", and "~" gives one empty entry. Null or a number reads as an empty list.
// Writing "a", "", "c" gives "a~~c~", which reads back as the same entries.
TEST(BudgetLists, OneEntryPerSeparatorEmptyEntriesKeptInPlace) {
    struct Case {
        Json text;
        std::vector<std::string> entries;
    } cases[] = {
        {"餐费~车费~", {"餐费", "车费"}},
        {"a~~c~", {"a", "", "c"}},
        {"~", {""}},
        {"a~b", {"a"}},
        {"", {}},
        {"abc", {}},
        {nullptr, {}},
        {12, {}},
    };
    for (auto& c : cases) EXPECT_EQ(projectapply::readBudgetList(c.text), c.entries) << c.text.dump();
    EXPECT_EQ(projectapply::writeBudgetList({"a", "", "c"}), "a~~c~");
    EXPECT_EQ(projectapply::writeBudgetList({}), "");
}

// Blanks around a number are accepted, but the rest of the text has to be one finite number: "1e"
// and "1.2.3" give no amount, and neither does "1e999", which is too large for a double.
TEST(BudgetLists, AmountsAndTotals) {
    struct Case {
        const char* text;
        std::optional<double> amount;
    } cases[] = {{"100", 100}, {" 12.5 ", 12.5}, {".5", 0.5}, {"12.", 12}, {"-3", -3},
                 {"1e3", 1000}, {"", std::nullopt}, {"abc", std::nullopt}, {"1.2.3", std::nullopt}, {".", std::nullopt},
                 {"NaN", std::nullopt}, {"Infinity", std::nullopt}, {"1e999", std::nullopt}, {"1e", std::nullopt}};
    for (auto& c : cases) EXPECT_EQ(projectapply::readAmount(c.text), c.amount) << c.text;
    EXPECT_EQ(projectapply::totalText(350), "350");
    EXPECT_EQ(projectapply::totalText(12.5), "12.5");
    // The sum as a double is slightly more than 0.3, and the text must not show the excess digits.
    // Negative zero likewise loses its sign.
    EXPECT_EQ(projectapply::totalText(0.1 + 0.2), "0.3");
    EXPECT_EQ(projectapply::totalText(-0.0), "0");
}

// ---- iOS

void addIosItem(Session& s, const std::string& name, const std::string& amount, const std::string& note) {
    // A new item is confirmed with 确定; an existing one opened for editing is saved with 保存
    // instead.
    s.tap("新建预算项目");
    s.fill("预算类别：", name);
    s.fill("预算金额：", amount);
    s.fill("类别说明：", note);
    s.tap("确定");
}

TEST(BudgetIos, AddChangeAndDeleteKeepTheTotal) {
    Session s = standardSession(sim::Os::Ios);
    s.open(kBudget);
    EXPECT_EQ(screenTexts(s), "保存|预算总额：|￥ 0|新建预算项目");
    addIosItem(s, "餐费", "100", "午饭");
    addIosItem(s, "车费", "250", "打车");
    EXPECT_EQ(screenTexts(s), "保存|预算总额：|￥ 350|餐费：|￥ 100|车费：|￥ 250|新建预算项目");

    // An item opens from its amount, in edit mode with its values.
    s.tap("￥ 100");
    EXPECT_FALSE(s.shows("确定"));
    EXPECT_FALSE(s.shows("取消"));
    s.fill("预算金额：", "80");
    s.tap("保存");
    // The total follows the change: 80 + 250 = 330.
    EXPECT_TRUE(s.shows("￥ 330"));
    EXPECT_TRUE(s.shows("￥ 80"));

    // The delete asks first; "取消" keeps the item open.
    s.tap("￥ 250");
    s.tap("删除");
    EXPECT_EQ(s.alerts().back(), "alert \"提示\" \"你确定删除吗？\"");
    s.choose(0);
    EXPECT_TRUE(s.shows("删除"));
    s.tap("删除");
    s.choose(1);
    EXPECT_FALSE(s.shows("删除"));
    EXPECT_EQ(screenTexts(s), "保存|预算总额：|￥ 80|餐费：|￥ 80|新建预算项目");
}

TEST(BudgetIos, TheNextItemTakesTheDeletedOnesPlace) {
    Session s = standardSession(sim::Os::Ios);
    s.open(kBudget, Json{{"budgetName", "a~b~c~"}, {"budgetPrice", "1~2~3~"}, {"budgetEvent", "x~y~z~"}});
    s.tap("￥ 1");
    s.tap("删除");
    s.choose(1);
    // With "a" deleted, "b" moves to the first position and has to open with its own values. All
    // three lists must lose the same entry, or the saved result would pair "b" with the wrong
    // amount or description.
    s.tap("￥ 2");
    EXPECT_EQ(s.host().dumpScreen().find("TextField \"b\"") != std::string::npos, true);
    // This saves the open item. The bar's own 保存, which hands back the lists and closes the
    // screen, is the tap after it.
    s.tap("保存");
    s.tapBar(true);
    EXPECT_EQ(s.lines(sim::Event::Kind::Finish),
              (std::vector<std::string>{R"(finish 10045 {"eventList":["y","z"],"nameList":["b","c"],"valueList":["2","3"]})"}));
}

TEST(BudgetIos, OpenedWithListsHandsThemBackAndClosesOnce) {
    Session s = standardSession(sim::Os::Ios);
    s.open(kBudget, Json{{"budgetName", "a~b~"}, {"budgetPrice", "10~20~"}, {"budgetEvent", "x~y~"}});
    EXPECT_EQ(screenTexts(s), "保存|预算总额：|￥ 30|a：|￥ 10|b：|￥ 20|新建预算项目");
    // Drops the events of opening, so the comparison below covers everything the save causes: one
    // finish carrying the lists, then one close.
    s.clearEvents();
    s.tapBar(true);
    EXPECT_EQ(s.host().events().allLines(),
              (std::vector<std::string>{R"(finish 10045 {"eventList":["x","y"],"nameList":["a","b"],"valueList":["10","20"]})",
                                        "close 10045"}));
    EXPECT_EQ(s.screenCount(), 0);
}

TEST(BudgetIos, EmptyEntriesStayWithTheirItems) {
    // An item saved without a description keeps the later descriptions on their own items; an
    // amount that is no finite number counts nothing in the total.
    Session s = standardSession(sim::Os::Ios);
    // The total counts 1 + 3 = 4 and passes over the empty amount and "inf", though both items
    // keep their rows. The descriptions read as "", "y", "z", so "c" gets "z"; dropping the empty
    // one would move "z" to "b". The fourth item has no description entry at all.
    s.open(kBudget, Json{{"budgetName", "a~b~c~d~"}, {"budgetPrice", "1~~3~inf~"}, {"budgetEvent", "~y~z~"}});
    EXPECT_EQ(screenTexts(s), "保存|预算总额：|￥ 4|a：|￥ 1|b：|￥ |c：|￥ 3|d：|￥ inf|新建预算项目");
    s.tap("￥ 3");
    EXPECT_NE(s.dump().find("TextField \"z\""), std::string::npos);
}

// A "~" inside a value would end its entry early: "餐~费" would read back as two entries and shift
// the items after it. The refusal keeps the item open with the typed text and leaves the total
// alone.
TEST(BudgetIos, ANameOrDescriptionWithTheSeparatorIsRefused) {
    struct Case {
        const char* name;
        bool editMode;
        const char* field;
    } cases[] = {{"new name", false, "预算类别："}, {"new description", false, "类别说明："},
                 {"edited name", true, "预算类别："}, {"edited description", true, "类别说明："}};
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        Session s = standardSession(sim::Os::Ios);
        s.open(kBudget, Json{{"budgetName", "a~"}, {"budgetPrice", "10~"}, {"budgetEvent", "x~"}});
        if (c.editMode) s.tap("￥ 10");
        else s.tap("新建预算项目");
        s.fill(c.field, "餐~费");
        s.tap(c.editMode ? "保存" : "确定");
        EXPECT_EQ(s.alerts().back(), "alert \"提示\" \"预算类别和说明不能包含~！\"");
        s.choose(0);
        EXPECT_NE(s.dump().find("TextField \"餐~费\""), std::string::npos);
        EXPECT_TRUE(s.shows(c.editMode ? "删除" : "取消"));
        EXPECT_TRUE(s.shows("￥ 10"));
    }
}

TEST(BudgetIos, TheAmountTakesDigitsAndCancelAddsNothing) {
    Session s = standardSession(sim::Os::Ios);
    s.open(kBudget);
    s.tap("新建预算项目");
    s.fill("预算金额：", "12.5");
    // Typing 12.5 leaves 125, because the point is dropped and the digits around it close up.
    EXPECT_NE(s.dump().find("TextField \"125\""), std::string::npos);
    s.tap("取消");
    EXPECT_EQ(screenTexts(s), "保存|预算总额：|￥ 0|新建预算项目");
}

TEST(BudgetIos, AnApplicationsItemsShowWithTheAddRowByStatus) {
    // The add row shows for statuses 0, 4 and 5 and not for 1, 2 and 3. The status may come as
    // text or as a number, and so may an amount, as the 50 below does.
    struct Case {
        Json status;
        bool addRow;
    } cases[] = {{"0", true}, {"1", false}, {2, false}, {"3", false}, {"4", true}, {5, true}};
    for (auto& c : cases) {
        SCOPED_TRACE(c.status.dump());
        Session s = standardSession(sim::Os::Ios);
        s.record(kProjectApply, 8301,
                 Json{{"eventStatus", c.status},
                      {"budgetlist", {{{"budgetName", "餐费"}, {"budgetprice", "100"}, {"budgetExplains", "午饭"}},
                                      {{"budgetName", "车费"}, {"budgetprice", 50}, {"budgetExplains", "打车"}}}}});
        s.open(kBudget, Json{{"contentId", 8301}});
        EXPECT_EQ(s.detailLoads(), (std::vector<std::string>{"load detail companyeventapply 8301"}));
        EXPECT_EQ(screenTexts(s), std::string("预算总额：|￥ 150|餐费：|￥ 100|车费：|￥ 50") + (c.addRow ? "|新建预算项目" : ""));
        // The items still open and change, but nothing is handed back.
        s.tap("￥ 50");
        s.fill("预算金额：", "70");
        s.tap("保存");
        EXPECT_TRUE(s.shows("￥ 170"));
        // Opened from an application, the screen has no save button in its bar, so the harness
        // throws on the tap. The new total of 100 + 70 = 170 stays on the screen.
        EXPECT_THROW(s.tapBar(true), HarnessError);
    }
}

// ---- Android

void addAndroidItem(Session& s, const std::string& name, const std::string& amount, const std::string& note) {
    s.tap("新建预算项目");
    s.fill("预算类别：", name);
    s.fill("预算金额：", amount);
    s.fill("说明：", note);
    s.tap("保存");
}

TEST(BudgetAndroid, AddChangeAndDeleteKeepTheRunningTotal) {
    Session s = standardSession(sim::Os::Android);
    s.open(kBudget);
    EXPECT_EQ(screenTexts(s), "项目预算|预算总额：|￥0|新建预算项目");
    addAndroidItem(s, "餐费", "100", "午饭");
    addAndroidItem(s, "车费", "250", "打车");
    EXPECT_EQ(screenTexts(s), "项目预算|预算总额：|￥350|餐费：|￥100|车费：|￥250|新建预算项目");
    // On Android an item opens from its name, not its amount, and the panel for an existing item
    // has no 放弃.
    s.tap("餐费：");
    EXPECT_FALSE(s.shows("放弃"));
    s.fill("预算金额：", "80");
    s.tap("保存");
    EXPECT_TRUE(s.shows("￥330"));
    s.tap("车费：");
    // The delete takes effect at once, with no question as on iOS, and the total drops from 330 to
    // 80.
    s.tap("删除");
    EXPECT_EQ(screenTexts(s), "项目预算|预算总额：|￥80|餐费：|￥80|新建预算项目");
    EXPECT_TRUE(s.requestLines().empty());
}

TEST(BudgetAndroid, SaveChecksNameThenAmountThenItsForm) {
    // The first case is wrong in both fields, and the toast names the category, which shows that
    // the name is checked first. An empty amount has its own message, apart from one that is no
    // number. Unlike the iOS field, 12.5 is kept with its point.
    struct Case {
        const char* name;
        const char* amount;
        const char* toast;   // null: accepted
    } cases[] = {
        {"", "abc", "预算类别不能为空！"},
        {"餐费", "", "预算金额不能为空！"},
        {"餐费", "十元", "输入格式错误！"},
        {"餐费", "12.5", nullptr},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.amount);
        Session s = standardSession(sim::Os::Android);
        s.open(kBudget);
        s.tap("新建预算项目");
        s.fill("预算类别：", c.name);
        s.fill("预算金额：", c.amount);
        s.tap("保存");
        if (!c.toast) {
            EXPECT_TRUE(s.toasts().empty());
            EXPECT_EQ(screenTexts(s), "项目预算|预算总额：|￥12.5|餐费：|￥12.5|新建预算项目");
            continue;
        }
        EXPECT_EQ(s.toasts(), (std::vector<std::string>{std::string("toast \"") + c.toast + "\""}));
        // A refused save leaves the panel open, so the input can be corrected, and nothing is
        // added to the total.
        EXPECT_TRUE(s.shows("放弃"));
        EXPECT_TRUE(s.shows("￥0"));
    }
}

TEST(BudgetAndroid, TheDimmedGroundClosesTheItemUnchanged) {
    Session s = standardSession(sim::Os::Android);
    s.open(kBudget);
    addAndroidItem(s, "餐费", "100", "午饭");
    s.tap("餐费：");
    s.fill("预算金额：", "999");
    // The 999 typed into the panel is thrown away: both the item and the total stay at 100.
    s.tapTag(kDimTag);
    EXPECT_FALSE(s.shows("删除"));
    EXPECT_EQ(screenTexts(s), "项目预算|预算总额：|￥100|餐费：|￥100|新建预算项目");
    // A tap on the panel itself does nothing.
    s.tap("新建预算项目");
    s.tap("说明：");
    EXPECT_TRUE(s.shows("放弃"));
    s.tap("放弃");
    EXPECT_FALSE(s.shows("放弃"));
}

}  // namespace
