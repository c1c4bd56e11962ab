/*
 * Drives the scenario runner with small command texts and compares what it prints, mostly by
 * looking for single lines in the output. The helpers build a fresh runner for each call and hand
 * back its verdict together with its text, so no host, screen or server change passes from one
 * call to the next; tests that need several inputs on one runner build their own. Failures are
 * recognised by lines of the form "error N: ...", where N counts the scenario's lines from 1. One
 * test checks the text escaping and the request encoding directly, without a runner.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "host/sim/Events.h"
#include "host/testing/Session.h"
#include "host/ui/PrintedText.h"
#include "tools/plugin-host/DemoData.h"
#include "tools/plugin-host/ScenarioRunner.h"

using namespace vm;

namespace {

// What one run leaves behind. The verdict alone can't tell which line failed or why, so the error
// tests check it together with the "error N:" line in the printed text.
struct ScenarioOutput {
    bool ok;
    std::string out;
};

ScenarioOutput run(const std::string& text, std::vector<std::string> serverFiles = {},
                   const std::string& package = VM_TEST_PACKAGE) {
    // The zone is set before the runner exists, so the run does not depend on the machine's own
    // zone. In POSIX notation the sign is reversed: CST-8 lies eight hours ahead of UTC.
    harness::setTimeZone("CST-8");
    std::ostringstream out;
    // The stream is declared before the runner that prints to it, so it is destroyed after the
    // runner.
    tool::ScenarioRunner runner(package, std::move(serverFiles), out);
    bool ok = runner.runText(text);
    return ScenarioOutput{ok, out.str()};
}

// The same on the real package.
ScenarioOutput runReal(const std::string& text) { return run(text, {}, harness::defaultPackagePath()); }

// The text run as standard input is, on the real package: a failed line is reported and the
// next one runs.
ScenarioOutput runTyped(const std::string& text) {
    harness::setTimeZone("CST-8");
    std::ostringstream out;
    tool::ScenarioRunner runner(harness::defaultPackagePath(), {}, out);
    std::istringstream in(text);
    // The result is false as soon as one line has failed, even when the lines after it ran well.
    // Callers that expect a refusal therefore look at the error lines and not at this flag.
    bool ok = runner.runInteractive(in);
    return ScenarioOutput{ok, out.str()};
}

// The first control character (other than the line end) or byte that is not UTF-8 of a text,
// as its position; npos when it holds none.
std::size_t firstControl(const std::string& text) {
    // The position moves by whole units, so a character of several bytes is judged once, at its
    // first byte, and its later bytes are not taken for stray ones. The loop ends only because a
    // unit is at least one byte long. A line end is let through because it closes the printed
    // lines themselves.
    for (std::size_t i = 0; i < text.size();) {
        ui::TextUnit unit = ui::textUnitAt(text, i);
        if (unit.kind != ui::TextUnit::Kind::Plain && text[i] != '\n') return i;
        i += unit.length;
    }
    return std::string::npos;
}

// Counts the lines that begin with "error ". The same word in the middle of a line, such as inside
// a quoted text, does not count: a hit must stand at position 0 or right after a line end. The
// search goes on one character after each hit, so "error 3: x\nerror 5: y\n" gives 2.
int errorLines(const std::string& out) {
    int n = 0;
    for (std::size_t at = out.find("error "); at != std::string::npos; at = out.find("error ", at + 1))
        if (at == 0 || out[at - 1] == '\n') ++n;
    return n;
}

// The whole output is compared, so the order of the lines is pinned too. Rows count from 0:
// tap-row 1 picks the second row, whose id 2 becomes the contentId of the opened screen and the
// itemid of the request. Saving closes that screen and notifies framelist, and this makes the list
// load again, seen as ask going from 1 to 2. The comment and the now, rows and record lines print
// nothing.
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

// The record comes from the server file alone: contentId 3 finds the entry with itemid 3, and its
// title comes back in the saved request, which proves that the load reached the screen. An Android
// request line prints "-" where the iOS one has the item id, and its ticket is masked as ***. A
// reply with status 0 surfaces as a toast here, where iOS shows an alert.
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
    // The address holds a blank itself, so the last two words are the numbers and all the words
    // before them the address. The screen prints the latitude with six decimals: 31.2 becomes
    // 31.200000.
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
        // Blanks are spaces and tabs: any other white space is part of a word.
        {"os ios\n\vshow\n", "error 2: unknown command \\u000bshow"},
        {"os ios\n\fopen 10010\nshow\n", "error 2: unknown command \\u000copen"},
        {"os\vios\nshow\n", "error 1: unknown command os\\u000bios"},
        {"os ios\nrows framelist 0 [{\"id\":1\n", "error 2: bad JSON for rows"},
        {"os ios\nrecord framelist x {}\n", "error 2: not a number for record: x"},
        {"os ios\nopen 10008\ntap 没有\n", "error 3: no widget shows \"没有\""},
        {"os ios\nopen 99999\n", "error 2: no plugin 99999 in the package"},
        {"os ios\nmembers []\n", "error 2: no member picker is open"},
        {"os ios\nchoose 1\n", "error 2: no alert, sheet or dialog is shown"},
        {"os ios\nopen 10010\ncommand 110\n", "error 3: commands are Android's"},
        {"os mac\n", "error 1: usage: os ios|android"},
        {"os android\ndensity 1e308\n", "error 2: density: a number above 0 and at most 10"},
        {"os android\ndensity nan\n", "error 2: density: a number above 0 and at most 10"},
        {"os ios\nrecord framelist 1 " + deep + "\n", "error 2: bad JSON for record"},
    };
    for (auto& c : cases) {
        ScenarioOutput r = run(c.text);
        EXPECT_FALSE(r.ok) << c.text;
        EXPECT_NE(r.out.find(c.error), std::string::npos) << r.out;
        // A show that runs prints "screen " and the screen's number, so finding no such text means
        // that the lines after the failed one were not run.
        EXPECT_EQ(r.out.find("screen "), std::string::npos) << "ran past the error: " << r.out;
    }
}

// A line means exactly what it says: nothing of it is left out, and no value taken that no
// place or parameter could have.
TEST(Scenario, ExtraWordsAndValuesNoCommandTakesAreErrors) {
    // For extra words the message quotes the part of the line that was understood, then the rest:
    // "company 5 6 7" takes 5 and reports "6 7". For a value out of range it repeats the word as
    // typed, which is why nan and NAN are expected in their own spelling. Words such as nan and
    // infinity matter because C's number parsing reads them as numbers, and a nan passes a check
    // written as "below the minimum or above the maximum".
    struct Case {
        std::string text;
        std::string error;
    } cases[] = {
        {"os android please\n", R"(error 1: extra words after "os android": please)"},
        {"os ios\nios-version 7 8\n", R"(error 2: extra words after "ios-version 7": 8)"},
        {"os ios\ndensity 2 x\n", R"(error 2: extra words after "density 2": x)"},
        {"os ios\nticket a b\n", R"(error 2: extra words after "ticket a": b)"},
        {"os ios\ncompany 5 6 7\n", R"(error 2: extra words after "company 5": 6 7)"},
        {"os ios\nopen 10010\nback 5 6\n", R"(error 3: extra words after "back": 5 6)"},
        {"os ios\nopen 10010\nshow me\n", R"(error 3: extra words after "show": me)"},
        {"os ios\nopen 10010\nrequests all\n", R"(error 3: extra words after "requests": all)"},
        {"os ios\nopen 10010\nscreens all\n", R"(error 3: extra words after "screens": all)"},
        {"os ios\nopen 10008\ntap-row 1 2\n", R"(error 3: extra words after "tap-row 1": 2)"},
        {"os ios\nopen 10010\ntap-tag 1 2\n", R"(error 3: extra words after "tap-tag 1": 2)"},
        {"os ios\nopen 10010\ntap-bar left now\n", R"(error 3: extra words after "tap-bar left": now)"},
        {"os ios\nopen 10010\ntap 删除\nchoose 1 2\n", R"(error 4: extra words after "choose 1": 2)"},
        {"os ios\nopen 10010\ntap 编辑\ndone now\n", R"(error 4: extra words after "done": now)"},
        {"os ios\nopen 10010\ntap 编辑\ncancel now\n", R"(error 4: extra words after "cancel": now)"},
        {"os android\nopen 10010\ncommand 690 1 [1]\n", "error 3: command: the second parameter is not a JSON object"},
        {"os android\nopen 10010\ncommand 110 nil \"x\"\n", "error 3: command: the second parameter is not a JSON object"},
        {"os android\nopen 10010\ntap 定位\nlocation 上海 nan 121.5\n", "error 4: location: a latitude lies within -90 and 90: nan"},
        {"os android\nopen 10010\ntap 定位\nlocation 上海 -inf 121.5\n", "error 4: location: a latitude lies within -90 and 90: -inf"},
        {"os android\nopen 10010\ntap 定位\nlocation 上海 90.5 121.5\n", "error 4: location: a latitude lies within -90 and 90: 90.5"},
        {"os android\nopen 10010\ntap 定位\nlocation - 31.2 infinity\n",
         "error 4: location: a longitude lies within -180 and 180: infinity"},
        {"os android\nopen 10010\ntap 定位\nlocation 上海 31.2 -180.01\n",
         "error 4: location: a longitude lies within -180 and 180: -180.01"},
        {"os android\nopen 10010\ntap 定位\nlocation 上海 31.2 NAN\n", "error 4: location: a longitude lies within -180 and 180: NAN"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.text);
        // The appended show must not run. Without it, a runner that reported the error and went on
        // would leave no trace in the output.
        ScenarioOutput r = run(c.text + "show\n");
        EXPECT_FALSE(r.ok);
        // The line end is part of the search, so nothing may follow the expected message on its
        // line.
        EXPECT_NE(r.out.find(c.error + "\n"), std::string::npos) << r.out;
        EXPECT_EQ(r.out.find("screen "), std::string::npos) << "ran past the error: " << r.out;
    }
    // The texts of several words, and the edges of the earth.
    ScenarioOutput r = run("os android\nuser 7 张 三\nopen 10010\ntap 定位\nlocation 上海 市 -90 180\n"
                           "tap 定位\nlocation - 90 -180\nshow\n");
    EXPECT_TRUE(r.ok) << r.out;
}

// The address of a fix is taken as typed between its first and last character; the blanks before
// the latitude only part it from the numbers.
TEST(Scenario, ALocationKeepsItsAddressAsTyped) {
    // Percent codes make the kept blanks visible: "%20%2088号" is two spaces followed by 88号, and
    // %09 is a tab. In the third case the blanks around the address are gone, but the single one
    // inside it stays.
    struct Case {
        const char* address;   // as the line gives it, blanks around it included
        const char* sent;      // as the sign-in request posts it
    } cases[] = {
        {"漕溪北路  88号", "漕溪北路%20%2088号"},
        {"漕溪北路\t88号", "漕溪北路%0988号"},
        {"  \t漕溪北路 88号 \t ", "漕溪北路%2088号"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.address);
        // The location line answers the step opened by tapping 上班, and the request is sent only by
        // the last tap. The latitude is expected as 31.2304, without the padding to six decimals
        // that the frame screen's text has.
        ScenarioOutput r = runReal(std::string("os ios\nnow 2015-03-05 09:00\nuser 1001 张三\nopen 10004\n"
                                               "tap 打卡\ntap 上班\nlocation ") +
                                   c.address + " 31.2304 121.4737\ntap 确认打卡\n");
        EXPECT_TRUE(r.ok) << r.out;
        EXPECT_NE(r.out.find(std::string("&address=") + c.sent + "&latitude=31.2304&"), std::string::npos) << r.out;
    }
}

// A tab parts a command's name from its arguments as it parts the words after it.
TEST(Scenario, ATabAfterACommandsNameIsABlank) {
    ScenarioOutput r = run("os\tios\nopen\t10010\t{\"contentId\":3}\nshow\t\n");
    EXPECT_TRUE(r.ok) << r.out;
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test. The JSON after the second tab must arrive whole, with its contentId of 3, and the tab
    // after show must not count as an extra word.
    EXPECT_EQ(r.out.rfind("os ios\nopen 10010 \"\" {\"contentId\":3,", 0), 0u) << r.out;
    EXPECT_NE(r.out.find("screen 10010"), std::string::npos) << r.out;
}

// The command list of the README is the runner's table: the same commands, in the same order,
// with the same arguments.
TEST(Scenario, TheReadmeListsTheCommandsOfTheRunnersTable) {
    std::ifstream file(VM_SOURCE_DIR "/tools/plugin-host/README.md");
    ASSERT_TRUE(file);
    // The list is the block of indented lines before the paragraph that names the table; each
    // line is a usage, then, after two blanks or more, what it does.
    std::vector<std::string> listed;
    // A line of text that is not indented empties the list, so of several indented blocks only the
    // last one before the closing paragraph remains. Empty lines neither add to a block nor end
    // it.
    for (std::string line; std::getline(file, line);) {
        if (line.rfind("The runner holds these commands in one table", 0) == 0) break;
        if (line.rfind("    ", 0) != 0) {
            if (!line.empty()) listed.clear();
            continue;
        }
        // The usage runs from column 4 to the first pair of blanks: in "    show  prints it" the
        // pair is found at 8, which leaves the four characters "show". A line without a
        // description finds no pair; the count is then huge and substr cuts it at the end of the
        // line.
        std::string usage = line.substr(4, line.find("  ", 4) - 4);
        listed.push_back(usage.substr(0, usage.find_last_not_of(' ') + 1));
    }
    // The vectors are compared as wholes, so a command that is added, renamed or moved in the
    // runner's table needs the same change in the README.
    EXPECT_EQ(listed, tool::ScenarioRunner::commandUsages());
}

// A carriage return alone ends a line as CR LF and LF do, on standard input too.
TEST(Scenario, EveryLineEndRunsItsLine) {
    // The texts mix the three line ends, leave the last line with and without one, and place empty
    // lines between commands. Each runs twice, as a whole text and as a stream, because the two
    // ways in must split lines alike.
    for (std::string text :
         {"os ios\ropen 10010\rshow\r", "os ios\r\nopen 10010\rshow", "os ios\n\ropen 10010\r\n\rshow\n"}) {
        SCOPED_TRACE(::testing::PrintToString(text));
        ScenarioOutput r = run(text);
        EXPECT_TRUE(r.ok) << r.out;
        EXPECT_NE(r.out.find("screen 10010"), std::string::npos) << r.out;
        std::ostringstream out;
        tool::ScenarioRunner runner(VM_TEST_PACKAGE, {}, out);
        std::istringstream in(text);
        EXPECT_TRUE(runner.runInteractive(in)) << out.str();
        EXPECT_NE(out.str().find("screen 10010"), std::string::npos) << out.str();
    }
    // Each line end counts one line.
    ScenarioOutput r = run("os ios\r\nopen 10010\r\rfly\n");
    EXPECT_NE(r.out.find("error 4: unknown command fly\n"), std::string::npos) << r.out;
}

// Follows pictures on both platforms within a single text: the second os line starts over on
// Android. On iOS the row is opened through its picture, and the load of item 2 shows which row
// was hit. On Android the chooser is opened twice and the first time left with "picture none", so
// exactly one image may be in the table at the end.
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

// A picture path can fail in two ways told apart by their messages: it can't be read, or it can be
// read and is no picture, for which the README serves. The other cases reach for something that is
// not on the screen, or leave out an argument and get the command's usage back.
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
        {"os ios\nopen 10010\ntap 审批人\nmembers\n",
         R"(error 4: usage: members <JSON array of {"userid","nickname"}> | members [] | members none)"},
    };
    for (auto& c : cases) {
        ScenarioOutput r = run(c.text);
        EXPECT_FALSE(r.ok) << c.text;
        EXPECT_NE(r.out.find(c.error + "\n"), std::string::npos) << r.out;
    }
}

TEST(Scenario, StandardInputGoesOnAfterAFailedLineAndReportsIt) {
    // This test builds its own runner and so passes by the helpers, which otherwise set the zone.
    harness::setTimeZone("CST-8");
    for (bool failing : {false, true}) {
        std::ostringstream out;
        tool::ScenarioRunner runner(VM_TEST_PACKAGE, {}, out);
        std::istringstream in(std::string("os ios\nopen 10010\n") + (failing ? "tap 没有\n" : "") + "show\n");
        // Both halves of the rule are checked with the same text: the failed line makes the result
        // false, yet the show after it still prints its screen.
        EXPECT_EQ(runner.runInteractive(in), !failing) << out.str();
        EXPECT_NE(out.str().find("screen 10010"), std::string::npos) << out.str();  // the run went on
    }
}

TEST(Scenario, TheAndroidSignChooserTakesItsCaptionsWithoutTheirBlanks) {
    harness::setTimeZone("CST-8");
    std::ostringstream out;
    tool::ScenarioRunner runner(harness::defaultPackagePath(), {}, out);
    // The caption is typed here as plain 上班, while AQuotedTextKeepsItsBlanks taps it in quotes
    // with two leading blanks. Both must open the chooser with the field 备注:.
    bool ok = runner.runText("os android\nopen 10004\ntap 打卡\ntap 上班\nfill 备注: | 早会准时\nshow\n");
    EXPECT_TRUE(ok) << out.str();
    EXPECT_NE(out.str().find("EditText \"早会准时\""), std::string::npos) << out.str();
}

// The server files are read once and shared by the hosts of one runner: what a scenario sets on
// its host's server stays with that host, and an ended session leaves nothing to the next line.
TEST(Scenario, EveryNewHostStartsFromTheServerFiles) {
    harness::setTimeZone("CST-8");
    std::ostringstream out;
    tool::ScenarioRunner runner(VM_TEST_PACKAGE,
                                {R"({"rows":[{"function":"framelist","category":0,"rows":[{"id":1,"title":"文件里的"}]}]})"},
                                out);
    // Every call goes to the same runner, so a text without an os line continues on the host that
    // the call before it left. The stream is emptied first, and the returned text is that of this
    // call alone.
    auto runLines = [&](const std::string& text) {
        out.str("");
        std::istringstream in(text);
        EXPECT_TRUE(runner.runInteractive(in)) << out.str();
        return out.str();
    };
    std::string changed = runLines("os android\nrows framelist 0 [{\"id\":2,\"title\":\"改过的\"}]\nopen 10008\nshow\n");
    EXPECT_NE(changed.find("\"改过的\""), std::string::npos) << changed;
    EXPECT_EQ(changed.find("\"文件里的\""), std::string::npos) << changed;

    // A new host of the same runner starts from the files again.
    std::string again = runLines("os android\nopen 10008\nshow\n");
    EXPECT_NE(again.find("\"文件里的\""), std::string::npos) << again;
    EXPECT_EQ(again.find("\"改过的\""), std::string::npos) << again;

    // So does the first line after an ended session, on a new iOS host, as on a new runner.
    runLines("rows framelist 0 [{\"id\":2,\"title\":\"改过的\"}]\n");
    runner.endSession();
    std::string fresh = runLines("open 10008\nshow\n");
    // The session ended, so this text needs a host without naming one. The host made for it prints
    // no os line, which is why the output begins with the open line, and the missing word Activity
    // tells that it isn't an Android screen.
    EXPECT_EQ(fresh.find("open 10008"), 0u) << fresh;
    EXPECT_EQ(fresh.find("Activity"), std::string::npos) << fresh;
    EXPECT_NE(fresh.find("\"文件里的\""), std::string::npos) << fresh;
    EXPECT_EQ(fresh.find("\"改过的\""), std::string::npos) << fresh;
}

// The bad data comes in from both sides: rows set by the scenario that are not objects or have a
// text as id, and server files that are no JSON or hold values of the wrong type. Only a run
// without an error is asked for, not what the list shows.
TEST(Scenario, MalformedServerDataDoesNotStopTheHost) {
    ScenarioOutput r = run("os ios\nrows framelist 0 [1, \"x\", null, {\"id\":\"abc\"}]\nopen 10008\nshow\n",
                {"not json", R"({"rows":[{"function":5}],"records":"x"})",
                 R"({"rows":[{"function":"framelist","category":"x"}],"records":[{"function":"framelist","itemid":null}]})"});
    EXPECT_TRUE(r.ok) << r.out;
}

// ---- what is printed

TEST(Scenario, NoPrintedValuePrintsALineOfItsOwnOrAControl) {
    struct Case {
        const char* name;
        bool realPackage;
        std::string text;
        std::vector<std::string> printed;   // as the output holds them
    } cases[] = {
        {"a picture address in show", true,
         "os ios\n"
         R"(record companyservicetracker 9601 {"pcatid":1,"image":"http://x/1.png\nrequest item_add func=x ticket=1,"})" "\n"
         R"(open 10052 {"contentId":9601})" "\nshow\n",
         {R"(url=http://x/1.png\nrequest item_add func=x ticket=1)"}},
        {"a shown text", false,
         "os ios\n" R"(record framelist 2 {"title":"甲\t乙\u0000丙\u001b[2J丁\u0085\r"})" "\n"
         R"(open 10010 {"contentId":2})" "\nshow\n",
         {R"(Label "甲\t乙\u0000丙\u001b[2J丁\u0085\r")"}},
        {"a request", false,
         "os ios\n" R"(record framelist 2 {"title":"甲\n乙\u0085"})" "\n" R"(open 10010 {"contentId":2})" "\ntap 保存\n",
         {"request item_edit func=framelist itemid=2&title=甲%0A乙%C2%85&members="}},
        {"an alert", false,
         "os ios\nopen 10010\n" R"(reply {"status":0,"message":"不\n行\u0007"})" "\ntap 保存\n",
         {R"(alert "提示" "不\n行\u0007")"}},
        {"a toast", false,
         "os android\nopen 10010\n" R"(reply {"status":0,"message":"不\t行\u001b"})" "\ntap 保存\n",
         {R"(toast "不\t行\u001b")"}},
        {"an open line", false, "os ios\n" R"(open 10010 {"note":"甲\u0085乙\u007f"})" "\n",
         {R"(open 10010 "" {"function":0,"functionExt":10010,"note":"甲\u0085乙\u007f"})"}},
        {"an error", false, "os ios\nopen 10010\ntap 没\x1b[2J有\n", {R"(error 3: no widget shows "没\u001b[2J有")"}},
        {"line and paragraph separators", false,
         "os ios\n" R"(record framelist 2 {"title":"甲\u2028request item_add func=x\u2029乙"})" "\n"
         R"(open 10010 {"contentId":2})" "\nshow\ntap 保存\n",
         {R"(Label "甲\u2028request item_add func=x\u2029乙")",
          "request item_edit func=framelist itemid=2&title=甲%E2%80%A8request%20item_add%20func%3Dx%E2%80%A9乙&members="}},
        {"bytes that are not UTF-8, typed on iOS", false,
         "os ios\nopen 10010\ntap 编辑\ntype 甲\x9b乙\x85丙\xe2\x80\ntap-bar right\nshow\ntap 保存\n",
         {R"(Label "甲\x9b乙\x85丙\xe2\x80")", "request item_edit func=framelist itemid=0&title=甲%9B乙%85丙%E2%80&members="}},
        {"bytes that are not UTF-8, typed on Android", false,
         "os android\nopen 10010\ntap 输入\ntype 甲\x9b乙\ntap 确定\nshow\ntap 保存\n",
         {R"(TextView "甲\x9b乙")", "request item_edit - func=framelist&ticket=***&title=甲%9B乙"}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScenarioOutput r = c.realPackage ? runReal(c.text) : run(c.text);
        std::size_t control = firstControl(r.out);
        // On failure the message starts at the offending character, not at the top of the output.
        EXPECT_EQ(control, std::string::npos) << r.out.substr(control == std::string::npos ? 0 : control);
        for (auto& p : c.printed) EXPECT_NE(r.out.find(p), std::string::npos) << p << "\n" << r.out;
        EXPECT_EQ(r.out.find("\nrequest item_add func=x"), std::string::npos) << r.out;
    }
}

// One reading of what prints as it stands, for texts and request fields alike.
TEST(PrintedText, ControlsAndBytesThatAreNotUtf8StandOut) {
    // In the case cut short, E7 announces three bytes but only 94 follows, so both stand out one
    // by one and the letter a prints normally. Its literal is split in two because a is a
    // hexadecimal digit and would otherwise belong to \x94. C0 AF is a slash written in too many
    // bytes, ED A0 80 is the surrogate U+D800, and F4 90 80 80 would be U+110000.
    struct Case {
        const char* name;
        std::string text;
        const char* escaped;   // as texts print it
        const char* encoded;   // as a request field prints it
    } cases[] = {
        {"UTF-8 as it stands", "甲 a😀", "甲 a😀", "甲%20a😀"},
        {"C0, DEL and C1", "\n\t\r\x01\x7f\xc2\x85\xc2\x9f", R"(\n\t\r\u0001\u007f\u0085\u009f)", "%0A%09%0D%01%7F%C2%85%C2%9F"},
        {"the line and paragraph separators", "\xe2\x80\xa8\xe2\x80\xa9", R"(\u2028\u2029)", "%E2%80%A8%E2%80%A9"},
        {"lone bytes", "\x9b\x85\xff", R"(\x9b\x85\xff)", "%9B%85%FF"},
        {"a character cut short", "\xe7\x94" "a\xe7", R"(\xe7\x94a\xe7)", "%E7%94a%E7"},
        {"an overlong form", "\xc0\xaf\xe0\x80\xaf", R"(\xc0\xaf\xe0\x80\xaf)", "%C0%AF%E0%80%AF"},
        {"a surrogate and a code past U+10FFFF", "\xed\xa0\x80\xf4\x90\x80\x80",
         R"(\xed\xa0\x80\xf4\x90\x80\x80)", "%ED%A0%80%F4%90%80%80"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ui::escapeControls(c.text), c.escaped);
        EXPECT_EQ(sim::encodeRequestText(c.text), c.encoded);
    }
    // The input is three bytes: a double quote, a backslash and 9B. Quoting adds the outer quotes
    // and escapes the first two with a backslash, so a backslash that belongs to the text can't be
    // mistaken for the start of an escape.
    EXPECT_EQ(ui::quoteText("\"\\\x9b"), R"("\"\\\x9b")");
}

// ---- numbers, moments and files

TEST(Scenario, NumbersBeyondTheirRangeAndMomentsThatDoNotExistAreErrors) {
    // Many of these numbers would turn into harmless ones if cut to a narrower type: 4294977298 is
    // 2^32 + 10002, 4294967406 is 2^32 + 110, and 18446744073709551621 is 2^64 + 5. Rows, tags and
    // choices are held to 32 bits, item ids and categories to 64. The row 2147483647 is the
    // largest in range, so it gets the other message, that no such row exists.
    struct Case {
        std::string text;
        std::string error;
    } cases[] = {
        {"os ios\nopen 4294977298\n", "error 2: number out of range for open: 4294977298"},
        {"os ios\nopen 99999999999999999999\n", "error 2: number out of range for open: 99999999999999999999"},
        {"os android\nopen 10010\ncommand 4294967406\n", "error 3: number out of range for command: 4294967406"},
        {"os android\nopen 10010\ncommand 690 4294967297 {}\n", "error 3: number out of range for command: 4294967297"},
        {"os ios\nopen 10008\ntap-row 4294967297\n", "error 3: number out of range for tap-row: 4294967297"},
        {"os ios\nopen 10008\ntap-row 2147483648\n", "error 3: number out of range for tap-row: 2147483648"},
        {"os ios\nopen 10008\ntap-row 2147483647\n", "error 3: no row 2147483647"},
        {"os ios\nopen 10010\ntap-tag -2147483649\n", "error 3: number out of range for tap-tag: -2147483649"},
        {"os ios\nopen 10010\ntap 删除\nchoose 4294967297\n", "error 4: number out of range for choose: 4294967297"},
        {"os ios\nrecord framelist 18446744073709551621 {}\n",
         "error 2: number out of range for record: 18446744073709551621"},
        {"os ios\nrows framelist 9223372036854775808 []\n", "error 2: number out of range for rows: 9223372036854775808"},
        {"os ios\ncounts framelist -9223372036854775809 {}\n",
         "error 2: number out of range for counts: -9223372036854775809"},
        {"os ios\nios-version inf\n", "error 2: ios-version: a number of 0 or more"},
        {"os ios\nios-version nan\n", "error 2: ios-version: a number of 0 or more"},
        {"os ios\nios-version -1\n", "error 2: ios-version: a number of 0 or more"},
        {"os ios\nnow 2015-02-31 09:00\n", "error 2: not a moment: 2015-02-31 09:00"},
        {"os ios\nnow 2015-02-29 09:00\n", "error 2: not a moment: 2015-02-29 09:00"},
        {"os ios\nnow 2015-04-31 09:00\n", "error 2: not a moment: 2015-04-31 09:00"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.text);
        ScenarioOutput r = run(c.text + "show\n");
        EXPECT_FALSE(r.ok);
        EXPECT_NE(r.out.find(c.error + "\n"), std::string::npos) << r.out;
        // Exactly one error line is expected: the run stops at the first failure, and the show
        // added after it neither fails nor prints.
        EXPECT_EQ(errorLines(r.out), 1) << r.out;
        EXPECT_EQ(r.out.find("screen "), std::string::npos) << "ran past the error: " << r.out;
    }
    // A day that the calendar has and a number at the edge of its range are taken.
    ScenarioOutput r = run("os ios\nnow 2016-02-29 23:59\nios-version 0\nrecord framelist 9223372036854775807 {}\n");
    EXPECT_TRUE(r.ok) << r.out;
}

TEST(Scenario, AServerFileEntryWhoseItemIdIsBeyondItsRangeIsLeftOut) {
    // 2^64 - 1 would be filed under -1.
    ScenarioOutput r = run("os ios\nopen 10010 {\"contentId\":-1}\nshow\n",
                           {R"({"records":[{"function":"framelist","itemid":18446744073709551615,"record":{"title":"甲"}}]})"});
    EXPECT_TRUE(r.ok) << r.out;
    EXPECT_EQ(r.out.find("Label \"甲\""), std::string::npos) << r.out;
}

TEST(Scenario, APictureThatIsNoRegularFileIsRefusedWithoutWaitingOnIt) {
    // The process id in the name keeps test processes that run at the same time out of each
    // other's folder.
    std::string folder = ::testing::TempDir() + "scenario-pictures-" + std::to_string(::getpid());
    std::filesystem::create_directories(folder);
    std::string fifo = folder + "/photo.png";
    // Opening a FIFO for reading normally blocks until someone opens it for writing, and nobody
    // does here. A runner that opened the path before looking at its type would hang the test. The
    // name ends in .png, so the name can't be the reason for the refusal.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // The folder itself serves as the second path that exists but is no regular file.
    for (const std::string& path : {fifo, folder}) {
        ScenarioOutput r = run("os android\nopen 10010\ncommand 620\npicture " + path + "\n");
        EXPECT_FALSE(r.ok);
        EXPECT_NE(r.out.find("error 4: picture: " + path + " is not a regular file\n"), std::string::npos) << r.out;
    }
    std::filesystem::remove_all(folder);
}

TEST(Scenario, AByteOrderMarkBeforeTheFirstLineIsSkipped) {
    const std::string text = "\xEF\xBB\xBFos ios\nopen 10010\n";
    ScenarioOutput r = run(text);
    EXPECT_TRUE(r.ok) << r.out;
    EXPECT_EQ(r.out.rfind("os ios\nopen 10010 ", 0), 0u) << r.out;
    {
        std::ostringstream out;
        tool::ScenarioRunner runner(VM_TEST_PACKAGE, {}, out);
        std::istringstream in(text);
        EXPECT_TRUE(runner.runInteractive(in)) << out.str();
    }
    // Only before the first line.
    r = run("os ios\n\xEF\xBB\xBFopen 10010\n");
    EXPECT_NE(r.out.find("error 2: unknown command \xEF\xBB\xBFopen"), std::string::npos) << r.out;
}

// A moment is written yyyy-MM-dd HH:mm, every part in full: any other form is refused with the
// command's usage, never read as some moment.
TEST(Scenario, AMomentIsWrittenInFull) {
    // Most of these would pass a lenient reader. "-0:+5" has the same five characters as HH:mm,
    // and number parsing usually takes signs, so neither the length nor a successful parse is
    // enough. Two blanks or a tab between date and time are refused as well, although blanks
    // elsewhere in a line are interchangeable.
    for (const char* step : {"now 2015-03-05", "now 2015-3-5 09:00", "now 2015-03-05 9:5", "now 2015-03-05  09:00",
                             "now 2015-03-05\t09:00", "now 2015-03-05 -0:+5", "now +2015-03-05 09:00",
                             "now 2015-03-05 09:00 x", "now", "date 2015-03-09", "date 2015-03-09 8:05"}) {
        SCOPED_TRACE(step);
        // Takes the word before the first blank, since now and date are refused with their own
        // usage. For the bare "now" no blank is found and substr returns the whole word.
        std::string command = std::string(step).substr(0, std::string(step).find(' '));
        ScenarioOutput r = run(std::string("os ios\n") + step + "\n");
        EXPECT_FALSE(r.ok);
        EXPECT_NE(r.out.find("error 2: usage: " + command + " <yyyy-MM-dd HH:mm>\n"), std::string::npos) << r.out;
    }
    EXPECT_TRUE(run("os ios\nnow 2015-03-05 09:05\n").ok);
}

// ---- texts, pastes and picks

TEST(Scenario, AQuotedTextKeepsItsBlanks) {
    // The Android sign chooser's remark field, filled or typed into.
    struct Case {
        std::string step;
        std::string shown;   // the field's text as show prints it; empty: an error
        std::string error;
    } cases[] = {
        {R"(fill 备注: | "  ")", R"(EditText "  ")", ""},
        {R"(fill 备注: |    "  早会 ")", R"(EditText "  早会 ")", ""},
        {R"(fill "备注:" | "\"早会\"")", R"(EditText "\"早会\"")", ""},
        {R"(fill 备注: |  早会  )", R"(EditText " 早会")", ""},
        {"fill 备注: |\t早会", R"(EditText "早会")", ""},
        {R"(type "  ")", R"(EditText "  ")", ""},
        {R"(type "a\\b")", R"(EditText "a\\b")", ""},
        {R"(type 6")", R"(EditText "6\"")", ""},
        {R"(type ")", R"(EditText "\"")", ""},
        {R"(type    早会)", R"(EditText "早会")", ""},
        {"type \t \"早会 \"", R"(EditText "早会 ")", ""},
        {R"(type "早"会")", "", R"(error 5: a double quote inside a quoted text is written \")"},
        {R"(type "早\会")", "", R"(error 5: a backslash inside a quoted text is written \\)"},
        {R"(type "早会\")", "", R"(error 5: a backslash inside a quoted text is written \\)"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.step);
        ScenarioOutput r = runReal("os android\nopen 10004\ntap 打卡\ntap 上班\n" + c.step + "\nshow\n");
        if (c.shown.empty()) {
            EXPECT_FALSE(r.ok);
            EXPECT_NE(r.out.find(c.error + "\n"), std::string::npos) << r.out;
        } else {
            EXPECT_TRUE(r.ok) << r.out;
            // The blank added to the search must follow the closing quote, so the field's text has
            // to end exactly there.
            EXPECT_NE(r.out.find(c.shown + " "), std::string::npos) << r.out;
        }
    }
    // A quoted caption of a field, blanks and a bar included.
    ScenarioOutput r = runReal("os android\nopen 10004\ntap 打卡\ntap \"  上班\"\nfill \"备注:\" | \"|\"\nshow\n");
    EXPECT_TRUE(r.ok) << r.out;
    EXPECT_NE(r.out.find(R"(EditText "|" )"), std::string::npos) << r.out;
}

TEST(Scenario, APasteGoesPastTheIosNumberPadToTheProgressChecks) {
    // The record's raw strings join into one JSON line, as only the plain "\n" pieces end a
    // scenario line. The event starts at a schedule of 60, and tapping the 60% it shows opens the
    // entry that the steps below fill.
    const std::string hub =
        "os ios\nuser 1001 张三\n"
        R"(record companyevent 8801 {"itemid":8801,"pcatid":0,"eventName":"新办公楼装修","mainUser":1001,)"
        R"("mainUserName":"张三","schedule":60,"isEnd":0,"isMain":1,"isproposer":0})" "\n"
        R"(open 10036 {"contentId":8801,"pcatid":0})" "\ntap 60%\n";
    // The same -1 shows the difference: typed, the minus is dropped and 1 is sent; pasted, it
    // arrives whole and the check answers with an alert. Pasting 45.5 keeps its decimal point and
    // is sent as it is.
    struct Case {
        const char* step;
        const char* printed;
    } cases[] = {
        {"paste -1", R"(alert "提示" "进度不能小于0")"},
        {"paste 45.5", "request item_edit func=companyevent itemid=8801&opinion=edit&schedule=45.5"},
        {"type -1", "request item_edit func=companyevent itemid=8801&opinion=edit&schedule=1"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.step);
        ScenarioOutput r = runReal(hub + c.step + "\ntap 确定\n");
        EXPECT_TRUE(r.ok) << r.out;
        EXPECT_NE(r.out.find(std::string(c.printed) + "\n"), std::string::npos) << r.out;
    }
}

TEST(Scenario, AConfirmedPickWithNobodyTickedIsToldApartFromNone) {
    // The Android frame screen shows the confirmed ids and names; result code 0 keeps them.
    const std::string picked = "os android\nopen 10010\ntap 成员\n"
                               R"(members [{"userid":"7","nickname":"李四"}])" "\ntap 成员\n";
    ScenarioOutput r = run(picked + "members []\nshow\n");
    EXPECT_TRUE(r.ok) << r.out;
    EXPECT_NE(r.out.find(R"(TextView "|")"), std::string::npos) << r.out;
    r = run(picked + "members none\nshow\n");
    EXPECT_TRUE(r.ok) << r.out;
    EXPECT_NE(r.out.find(R"(TextView "7,|李四")"), std::string::npos) << r.out;
    // An iOS single-choice picker is confirmed with a member or left.
    r = run("os ios\nopen 10010\ntap 审批人\nmembers []\n");
    EXPECT_NE(r.out.find("error 4: a single-choice member picker is confirmed with one member\n"), std::string::npos)
        << r.out;
}

// members takes members only: each an object whose "userid" is a non-empty text or a whole
// number, and one of them for a single-choice picker. What it refuses leaves the picker open.
TEST(Scenario, MembersTakesMembersOnly) {
    // The new project form: its person in charge is a single choice, its members a multiple one.
    struct Picker {
        const char* name;
        const char* opening;
        bool single;
    } pickers[] = {
        {"iOS person in charge", "os ios\nopen 10035 {\"category\":0}\ntap 负责人\n", true},
        {"iOS members", "os ios\nopen 10035 {\"category\":0}\ntap 添加干系人\n", false},
        {"Android person in charge", "os android\nopen 10035 {\"category\":0}\ntap-value 负责人\n", true},
        {"Android members", "os android\nopen 10035 {\"category\":0}\ntap 添加干系人\n", false},
    };
    // Items are numbered from 1, and the first one that does not qualify is named: in the list
    // with a good member followed by {"userid":{}} it is item 2.
    const std::string notAMember = R"( is not an object whose "userid" is a non-empty text or a whole number)";
    const std::string oneMember = "a single-choice member picker is confirmed with one member";
    struct Case {
        const char* members;
        std::string error;   // empty: taken
        // Marks answers that only a single choice refuses, namely nobody or two members. They are
        // skipped for the multiple pickers, where the expected error would not come.
        bool singleOnly;
    } cases[] = {
        {R"(["2002"])", "members: item 1" + notAMember, false},
        {"[{}]", "members: item 1" + notAMember, false},
        {"[null]", "members: item 1" + notAMember, false},
        {R"([{"nickname":"李四"}])", "members: item 1" + notAMember, false},
        {R"([{"userid":"","nickname":"李四"}])", "members: item 1" + notAMember, false},
        {R"([{"userid":null,"nickname":"李四"}])", "members: item 1" + notAMember, false},
        {R"([{"userid":2002.5,"nickname":"李四"}])", "members: item 1" + notAMember, false},
        {R"([{"userid":true,"nickname":"李四"}])", "members: item 1" + notAMember, false},
        {R"([{"userid":["2002"],"nickname":"李四"}])", "members: item 1" + notAMember, false},
        {R"([{"userid":"2002","nickname":"李四"},{"userid":{}}])", "members: item 2" + notAMember, false},
        {"[]", oneMember, true},
        {R"([{"userid":"2002","nickname":"李四"},{"userid":"3003","nickname":"王五"}])", oneMember, true},
        {R"([{"userid":2002,"nickname":"李四"}])", "", false},
    };
    for (auto& p : pickers) {
        for (auto& c : cases) {
            if (c.singleOnly && !p.single) continue;
            SCOPED_TRACE(std::string(p.name) + ": members " + c.members);
            // The picker is still open after a refused answer: "members none" leaves it.
            ScenarioOutput r = runTyped(p.opening + std::string("members ") + c.members + "\nmembers none\n");
            if (c.error.empty()) {
                EXPECT_NE(r.out.find("error 5: no member picker is open\n"), std::string::npos) << r.out;
                EXPECT_EQ(errorLines(r.out), 1) << r.out;
            } else {
                EXPECT_NE(r.out.find("error 4: " + c.error + "\n"), std::string::npos) << r.out;
                EXPECT_EQ(errorLines(r.out), 1) << r.out;
            }
        }
    }
}

// ---- the demo

TEST(Scenario, TheDemoPrintsEachScenariosOpeningCommentBeforeItsOutput) {
    harness::setTimeZone("CST-8");
    // Each call gets its own runner, so the demo that fails below does not start from what the
    // first one left.
    auto demo = [](const std::vector<std::string>& parts) {
        std::ostringstream out;
        tool::ScenarioRunner runner(VM_TEST_PACKAGE, {}, out);
        bool ok = runner.runDemo(parts);
        return ScenarioOutput{ok, out.str()};
    };
    // An opening ends at the first line that is no comment: a command in the first part, an empty
    // line in the second. Comments after that are not printed. The second part also begins with a
    // byte order mark, which must not appear before its "#".
    ScenarioOutput r = demo({"# The first part\n#   on iOS.\nos ios\n# not the opening\nopen 10010\n",
                             "\xEF\xBB\xBF# The second part.\n\n# not the opening\nos android\n"});
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.out, "# The first part\n#   on iOS.\nos ios\n"
                     "open 10010 \"\" {\"function\":0,\"functionExt\":10010}\n"
                     "# The second part.\nos android\n");
    // An error stops the demo; its line is counted in its part.
    r = demo({"# One.\nos ios\nfly\n", "# Two.\nos ios\n"});
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.out, "# One.\nos ios\nerror 3: unknown command fly\n");
    // Every part of the built-in demo opens with its comment.
    for (const std::string& part : tool::demoScenarios()) EXPECT_EQ(part.rfind("# ", 0), 0u) << part.substr(0, 80);
}

}  // namespace
