// Parsing of the JSON texts that the server and scenarios send: how deep a text may nest; and
// how a JSON value prints.
#include <gtest/gtest.h>

#include <string>

#include "host/android/TextView.h"
#include "host/ios/VMViewController.h"
#include "host/sim/Json.h"
#include "host/testing/Session.h"
#include "host/ui/Widget.h"

using namespace vm;
using vm::Json;
using vm::parseJson;

namespace {

std::string nestedArrays(int levels, const std::string& inside) {
    return std::string(static_cast<std::size_t>(levels), '[') + inside + std::string(static_cast<std::size_t>(levels), ']');
}

std::string nestedObjects(int levels) {
    std::string text;
    for (int i = 0; i < levels; ++i) text += "{\"a\":";
    text += "1";
    for (int i = 0; i < levels; ++i) text += "}";
    return text;
}

TEST(JsonParsing, TakesValuesUpTo256LevelsBelowTheOutermostAndNoDeeper) {
    struct Case {
        const char* name;
        std::string text;
        bool taken;
    } cases[] = {
        {"a value 256 levels down", nestedArrays(256, "1"), true},
        {"a value 257 levels down", nestedArrays(257, "1"), false},
        {"an empty array 256 levels down", nestedArrays(257, ""), true},
        {"an empty array 257 levels down", nestedArrays(258, ""), false},
        {"keys 256 levels down", nestedObjects(256), true},
        {"keys 257 levels down", nestedObjects(257), false},
        {"brackets inside a text", "[\"" + std::string(300, '[') + "\"]", true},
        {"brackets after an escaped quote", "[\"\\\"" + std::string(300, '{') + "\"]", true},
        {"deep and broken", "{\"a\":" + std::string(100000, '['), false},
        {"broken", "[{\"id\":1},", false},
        {"a reply of rows", "[{\"id\":1,\"name\":\"张三\",\"list\":[[]]},{\"id\":2}]", true},
    };
    for (const Case& c : cases) EXPECT_EQ(!parseJson(c.text).is_discarded(), c.taken) << c.name;
    EXPECT_EQ(parseJson("[{\"id\":1,\"name\":\"张三\"},{\"id\":2}]"),
              Json::array({{{"id", 1}, {"name", "张三"}}, {{"id", 2}}}));
}

// A JSON value prints one way wherever the host prints one (an open line's column record, a
// finish line's record, an Android view's tag in show): compact, its controls escaped, and a
// byte that is not UTF-8 as U+FFFD, so that the text stays JSON.
TEST(JsonPrinting, AValuePrintsAlikeInOpenAndFinishLinesAndInATag) {
    const Json note = "甲\n乙\x7f丙\xe2\x80\xa8丁\x9b";
    const std::string printed = R"("甲\n乙\u007f丙\u2028丁)" "\xef\xbf\xbd" R"(")";

    harness::Session s = harness::standardSession(sim::Os::Ios, VM_TEST_PACKAGE);
    s.host().openFromIos(Json{{"functionExt", 10010}, {"function", 0}, {"note", note}}, "详情");
    EXPECT_EQ(s.opens().back(), R"(open 10010 "详情" {"function":0,"functionExt":10010,"note":)" + printed + "}");
    s.host().topIosController()->finishController(Json{{"note", note}});
    EXPECT_EQ(s.lines(sim::Event::Kind::Finish).back(), R"(finish 10010 {"note":)" + printed + "}");

    android::TextView view;
    view.setTag(Json{{"note", note}});
    std::string line = ui::dumpTree(view, 0);
    EXPECT_NE(line.find(R"( tag={"note":)" + printed + "} "), std::string::npos) << line;
}

}  // namespace
