#include <gtest/gtest.h>

#include <sstream>

#include "host/testing/Session.h"
#include "tools/plugin-host/ScenarioRunner.h"

using namespace vm;

namespace {

struct ScenarioOutput {
    bool ok;
    std::string out;
};

ScenarioOutput run(const std::string& text, std::vector<std::string> serverFiles = {}) {
    harness::setTimeZone("CST-8");
    std::ostringstream out;
    tool::ScenarioRunner runner(VM_TEST_PACKAGE, std::move(serverFiles), out);
    bool ok = runner.runText(text);
    return ScenarioOutput{ok, out.str()};
}

TEST(Scenario, PrintsOpensLoadsRequestsAndNotifications) {
    ScenarioOutput r = run(R"(
# a comment
os ios
now 2015-03-05 09:00
rows framelist 0 [{"id":1,"title":"甲"},{"id":2,"title":"乙"}]
record framelist 2 {"title":"乙","members":""}
open 10008
tap-row 1
tap 保存
)");
    EXPECT_TRUE(r.ok) << r.out;
    EXPECT_EQ(r.out,
              "os ios\n"
              "open 10008 \"\" {\"function\":0,\"functionExt\":10008}\n"
              "load list framelist 0 &ask=1\n"
              "open 10010 \"详情\" {\"contentId\":2,\"function\":0,\"functionExt\":10010,\"pcatid\":0}\n"
              "load detail framelist 2\n"
              "request item_edit func=framelist itemid=2&title=乙&members=\n"
              "close 10010\n"
              "notify framelist\n"
              "load list framelist 0 &ask=2\n");
}

TEST(Scenario, ServerFilesAnswerLoadsAndAlertsAndToastsArePrinted) {
    ScenarioOutput r = run(R"(
os android
open 10010 {"contentId":3}
reply {"status":0,"message":"不行"}
tap 保存
)",
                {R"({"records":[{"function":"framelist","itemid":3,"record":{"title":"三"}}]})"});
    EXPECT_TRUE(r.ok) << r.out;
    EXPECT_NE(r.out.find("load detail framelist 3\n"), std::string::npos);
    EXPECT_NE(r.out.find("request item_edit - func=framelist&ticket=***&title=三\n"), std::string::npos);
    EXPECT_NE(r.out.find("toast \"不行\"\n"), std::string::npos);
}

TEST(Scenario, ShowPrintsTheScreen) {
    ScenarioOutput r = run("os android\nopen 10010\ntap 定位\nlocation 上海 市 31.2 121.5\nshow\n");
    EXPECT_TRUE(r.ok) << r.out;
    EXPECT_NE(r.out.find("screen 10010"), std::string::npos);
    EXPECT_NE(r.out.find("TextView \"上海 市 31.200000\""), std::string::npos);
    EXPECT_NE(r.out.find("Button \"保存\""), std::string::npos);
}

TEST(Scenario, ErrorsNameTheLineAndStopTheRun) {
    // Nested far deeper than any record: taken as bad JSON, not copied until the stack runs out.
    std::string deep = "{\"a\":" + std::string(100000, '[') + std::string(100000, ']') + "}";
    struct Case {
        std::string text;
        const char* error;
    } cases[] = {
        {"os ios\nfly away\nshow\n", "error 2: unknown command fly"},
        {"os ios\nrows framelist 0 [{\"id\":1\n", "error 2: bad JSON for rows"},
        {"os ios\nrecord framelist x {}\n", "error 2: not a number for record: x"},
        {"os ios\nopen 10008\ntap 没有\n", "error 3: no widget shows \"没有\""},
        {"os ios\nopen 99999\n", "error 2: no plugin 99999 in the package"},
        {"os ios\nmembers []\n", "error 2: no member picker is open"},
        {"os ios\nchoose 1\n", "error 2: no alert, sheet or dialog is shown"},
        {"os ios\nopen 10010\ncommand 110\n", "error 3: commands are Android's"},
        {"os mac\n", "error 1: os ios|android"},
        {"os android\ndensity 1e308\n", "error 2: density: a number above 0 and at most 10"},
        {"os android\ndensity nan\n", "error 2: density: a number above 0 and at most 10"},
        {"os ios\nrecord framelist 1 " + deep + "\n", "error 2: bad JSON for record"},
    };
    for (auto& c : cases) {
        ScenarioOutput r = run(c.text);
        EXPECT_FALSE(r.ok) << c.text;
        EXPECT_NE(r.out.find(c.error), std::string::npos) << r.out;
        EXPECT_EQ(r.out.find("screen "), std::string::npos) << "ran past the error: " << r.out;
    }
}

TEST(Scenario, TypedTextsPicturesAndValuesReachWhatShowsNoTextOfItsOwn) {
    const std::string png = VM_SOURCE_DIR "/tests/frame_plugin/detail/images/back.png";
    ScenarioOutput r = run("os ios\n"
                           "rows framelist 0 [{\"id\":1,\"title\":\"甲\"},{\"id\":2,\"title\":\" 乙 \"}]\n"
                           "open 10008\n"
                           "tap-image row.png\n"   // the topmost row's picture: row 2
                           "tap 图片\n"
                           "picture " + png + "\n"
                           "show\n"
                           "os android\n"
                           "open 10010\n"
                           "command 620\n"
                           "picture none\n"
                           "command 620\n"
                           "picture " + png + "\n"
                           "show\n");
    EXPECT_TRUE(r.ok) << r.out;
    EXPECT_NE(r.out.find("load detail framelist 2\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("Label \"picture " + png + "\""), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("ImageTable images=1"), std::string::npos) << r.out;
}

TEST(Scenario, BadPicturesAndMissingArgumentsAreErrors) {
    struct Case {
        std::string text;
        std::string error;
    } cases[] = {
        {"os android\nopen 10010\ncommand 620\npicture /no/such/photo.jpg\n", "error 4: picture: cannot read /no/such/photo.jpg"},
        {"os android\nopen 10010\ncommand 620\npicture " VM_SOURCE_DIR "/README.md\n",
         "error 4: picture: " VM_SOURCE_DIR "/README.md is not a PNG or JPEG picture"},
        {"os android\nopen 10010\npicture none\n", "error 3: no picture chooser is open"},
        {"os ios\nopen 10010\ntap-value\n", "error 3: usage: tap-value <caption>"},
        {"os ios\nopen 10010\ntap-value 没有\n", "error 3: no widget shows \"没有\""},
        {"os ios\nopen 10010\ntap-image none.png\n", "error 3: no widget shows the picture none.png"},
        {"os ios\nopen 10010\nfill | x\n", "error 3: usage: fill <caption> | <text>"},
    };
    for (auto& c : cases) {
        ScenarioOutput r = run(c.text);
        EXPECT_FALSE(r.ok) << c.text;
        EXPECT_NE(r.out.find(c.error + "\n"), std::string::npos) << r.out;
    }
}

TEST(Scenario, StandardInputGoesOnAfterAFailedLineAndReportsIt) {
    harness::setTimeZone("CST-8");
    for (bool failing : {false, true}) {
        std::ostringstream out;
        tool::ScenarioRunner runner(VM_TEST_PACKAGE, {}, out);
        std::istringstream in(std::string("os ios\nopen 10010\n") + (failing ? "tap 没有\n" : "") + "show\n");
        EXPECT_EQ(runner.runInteractive(in), !failing) << out.str();
        EXPECT_NE(out.str().find("screen 10010"), std::string::npos) << out.str();  // the run went on
    }
}

TEST(Scenario, TheAndroidSignChooserTakesItsCaptionsWithoutTheirBlanks) {
    harness::setTimeZone("CST-8");
    std::ostringstream out;
    tool::ScenarioRunner runner(harness::defaultPackagePath(), {}, out);
    bool ok = runner.runText("os android\nopen 10004\ntap 打卡\ntap 上班\nfill 备注: | 早会准时\nshow\n");
    EXPECT_TRUE(ok) << out.str();
    EXPECT_NE(out.str().find("EditText \"早会准时\""), std::string::npos) << out.str();
}

TEST(Scenario, MalformedServerDataDoesNotStopTheHost) {
    ScenarioOutput r = run("os ios\nrows framelist 0 [1, \"x\", null, {\"id\":\"abc\"}]\nopen 10008\nshow\n",
                {"not json", R"({"rows":[{"function":5}],"records":"x"})",
                 R"({"rows":[{"function":"framelist","category":"x"}],"records":[{"function":"framelist","itemid":null}]})"});
    EXPECT_TRUE(r.ok) << r.out;
}

}  // namespace
