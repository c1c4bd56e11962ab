// Parsing of the JSON texts that the server and scenarios send: how deep a text may nest.
#include <gtest/gtest.h>

#include <string>

#include "host/sim/Json.h"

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

}  // namespace
