/*
 * Checks the small helpers both front ends build on: id lists, text lengths and encoding, dates,
 * choice codes, server replies, whole numbers and request strings. Most tests feed a table of
 * inputs to one helper and print the failing input, so a new edge case is usually one more row.
 * Much of the weight lies on bad input, which has to come back as empty, absent or the nearest
 * limit. The date tests depend on the time zone set by their fixture, and the portrait test on a
 * host it creates first.
 */
#include <gtest/gtest.h>

#include <climits>
#include <optional>

#include "common/ChoiceCode.h"
#include "common/DateFormat.h"
#include "common/IdList.h"
#include "common/ItemRequests.h"
#include "common/Portrait.h"
#include "common/Text.h"
#include "common/WholeNumber.h"
#include "common/attendance/AttendanceCodes.h"
#include "host/android/JSONObject.h"
#include "host/ios/Record.h"
#include "host/sim/Events.h"
#include "host/sim/Host.h"
#include "host/testing/Session.h"

using namespace vm;
using namespace vm::common;

namespace {

// Tests that turn local time into seconds or back need this fixture; otherwise their results would
// follow the zone of the machine. In this notation the sign counts westwards, so CST-8 means eight
// hours ahead of UTC.
struct Shanghai : ::testing::Test {
    void SetUp() override { harness::setTimeZone("CST-8"); }
};

TEST(IdLists, SplitDropsEmptyPiecesAndTheAndroidSplitKeepsThem) {
    EXPECT_EQ(split_strName_strChar(std::string("7,,9,"), ","), (std::vector<std::string>{"7", "9"}));
    EXPECT_TRUE(split_strName_strChar(Json(nullptr), ",").empty());
    EXPECT_TRUE(split_strName_strChar(std::string(""), ",").empty());
    // The empty pieces stay, also the one after the last comma, so positions in the result still
    // match those in the text.
    EXPECT_EQ(split("a,,b,", ","), (std::vector<std::string>{"a", "", "b", ""}));
    EXPECT_EQ(joinIdList({"7", "9"}), "7,9,");
    EXPECT_EQ(joinIdList({}), "");
    EXPECT_EQ(userlistToIdList("7_9_"), "7,9,");
    EXPECT_EQ(postedIdList("7,,9", LastComma::Added), "7,9,");
    EXPECT_EQ(countOccurrences("a/fid1,b/fid2,", "fid"), 2);
}

// By default the closing comma is kept as found: 7,,9 becomes 7,9 while 34,,56, keeps its comma.
// LastComma::Added supplies one where it is missing, but a list with no ids left stays empty
// instead of becoming a lone comma.
TEST(IdLists, APostedListLosesItsEmptyEntriesAndNothingElse) {
    struct Case {
        const char* ids;
        const char* posted;
        const char* withLastComma;
    } cases[] = {{"34,,56,", "34,56,", "34,56,"}, {"78,,", "78,", "78,"}, {",34,", "34,", "34,"}, {",,", "", ""},
                 {"", "", ""},                     {"7", "7", "7,"},     {"7,,9", "7,9", "7,9,"}};
    for (auto& c : cases) {
        EXPECT_EQ(postedIdList(c.ids), c.posted) << c.ids;
        EXPECT_EQ(postedIdList(c.ids, LastComma::Added), c.withLastComma) << c.ids;
    }
    EXPECT_EQ(joinIdList({"7", "", "9"}), "7,9,");
}

TEST(Text, ByteLengthCountsUtf8Bytes) {
    EXPECT_EQ(byteLength("15字"), 5u);
    // Fifteen characters of three bytes each make 45, so a limit checked with byteLength is
    // reached much sooner by Chinese text than by digits.
    EXPECT_EQ(byteLength("请假事由请假事由请假事由请假事"), 45u);
    EXPECT_EQ(percentEncode("a b&c=中"), "a%20b%26c%3D%E4%B8%AD");
}

TEST_F(Shanghai, DateFormatterTakesPercentAndLetterPatterns) {
    // The weekday matters for the %w row, which counts from Sunday as 0 and so gives 4.
    long long t = localToSeconds(2015, 3, 5, 9, 5);  // a Thursday
    struct Case {
        const char* pattern;
        const char* expected;
    } cases[] = {
        {"%Y-%m-%d", "2015-03-05"},       {"%H:%M", "09:05"},
        {"%w", "4"},                      {"%m月%d日", "03月05日"},
        {"%Y年%m月%d日", "2015年03月05日"}, {"%y/%m/%d", "15/03/05"},
        {"yyyy-MM-dd HH:mm", "2015-03-05 09:05"}, {"MM月dd日 HH:mm", "03月05日 09:05"},
        {"yyyy.MM.dd HH:mm", "2015.03.05 09:05"}, {"yy/MM/dd", "15/03/05"},
        {"yyyy-MM-dd HH:mm:ss", "2015-03-05 09:05:00"},
    };
    for (auto& c : cases) EXPECT_EQ(formatTime(t, c.pattern), c.expected) << c.pattern;
    EXPECT_EQ(formatTime(localToSeconds(2015, 3, 5, 23, 59), "%H:%M"), "23:59");
    // Positions count from 1: the date takes 10 characters and the blank is the 11th, so the time
    // starts at 12.
    EXPECT_EQ(cut(formatTime(t, "yyyy-MM-dd HH:mm"), 12, 5), "09:05");
    // The length counts characters, not bytes. Three bytes would end in the middle of 月.
    EXPECT_EQ(cut("03月05日", 1, 3), "03月");
}

TEST_F(Shanghai, LocalTextToSecondsHasSecondZero) {
    auto s = secondsOfLocalText("2015-03-05 09:05");
    ASSERT_TRUE(s);
    EXPECT_EQ(*s, 1425517500);  // 2015-03-05 01:05:00 UTC
    EXPECT_FALSE(secondsOfLocalText("5.3.2015"));
    // Month 13 is refused, not carried over into January of the next year.
    EXPECT_FALSE(secondsOfLocalText("2015-13-05 09:05"));
}

// Day 0 is Sunday, and the two front ends word it differently. Day 7 isn't taken as another Sunday
// but gives an empty name.
TEST(Weekdays, SundayDiffersPerFrontEnd) {
    EXPECT_EQ(weekdayName(0, sim::Os::Ios), "星期天");
    EXPECT_EQ(weekdayName(0, sim::Os::Android), "星期日");
    EXPECT_EQ(weekdayName(1, sim::Os::Ios), "星期一");
    EXPECT_EQ(weekdayName(6, sim::Os::Android), "星期六");
    EXPECT_EQ(weekdayName(7, sim::Os::Ios), "");
}

// The second argument is the number of rows, so with 3 rows the codes 0 to 2 are accepted and 3 is
// already too large. Digits too long for an integer give no choice rather than a wrapped index
// that might happen to fit.
TEST(ChoiceCodes, OnlyARowIndexPreselects) {
    EXPECT_EQ(choiceCode(Json(2), 3), 2);
    EXPECT_EQ(choiceCode(Json("1"), 3), 1);
    EXPECT_FALSE(choiceCode(Json(3), 3));
    EXPECT_FALSE(choiceCode(Json(-1), 3));
    EXPECT_FALSE(choiceCode(Json(nullptr), 3));
    EXPECT_FALSE(choiceCode(Json("x"), 3));
    EXPECT_FALSE(choiceCode(Json("99999999999999999999999"), 3));
    EXPECT_EQ(choiceText(Json(1), {"a", "b"}), "b");
    EXPECT_EQ(choiceText(Json(5), {"a", "b"}), "");
}

// Status 0 means refused, as a number or as text. A reply that is no object or has no status is
// neither valid nor refused, so testing refused alone would let a broken reply pass as a success.
TEST(Envelope, ReadsStatusAndMessage) {
    struct Case {
        const char* reply;
        bool valid, refused;
        const char* message;
    } cases[] = {
        {R"({"status":0,"message":"已过期"})", true, true, "已过期"},
        {R"({"status":"0","message":"x"})", true, true, "x"},
        {R"({"status":1,"message":""})", true, false, ""},
        {R"({"status":2})", true, false, ""},
        {R"({"message":"no status"})", false, false, ""},
        {R"([1,2])", false, false, ""},
        {"<html>", false, false, ""},
        {"", false, false, ""},
    };
    for (auto& c : cases) {
        Envelope e = readEnvelope(c.reply);
        EXPECT_EQ(e.valid, c.valid) << c.reply;
        EXPECT_EQ(e.refused, c.refused) << c.reply;
        if (c.refused) {
            EXPECT_EQ(e.message, c.message) << c.reply;
        }
    }
}

// Converting 1e300 straight to an integer is undefined in C++, so these readers stop at the
// nearest limit. choiceCode gives no value for the same number, since a limit would be no sensible
// row.
TEST(RecordReaders, ANumberPastTheRangeOfAnIntegerReadsAsItsNearestEnd) {
    Json record{{"id", 1e300}, {"low", -1e300}};
    EXPECT_EQ(ios::integerForKey(record, "id"), LLONG_MAX);
    EXPECT_EQ(ios::integerForKey(record, "low"), LLONG_MIN);
    android::JSONObject js(record);
    EXPECT_EQ(js.getLong("id"), LLONG_MAX);
    EXPECT_EQ(js.getLong("low"), LLONG_MIN);
    EXPECT_FALSE(choiceCode(Json(1e300), 3));
}

// wholeJsonNumber takes JSON numbers alone, while wholeNumber also reads digit text with an
// optional sign. Integers may use the full signed range, but a float must stay below 10^15 in
// size: 999999999999999.0 is read and 1e15 is not, although it has no fraction. Text has to be
// digits throughout, so a blank on either side makes it unreadable.
TEST(RecordReaders, AWholeNumberReadsUpToEitherEndOfTheRangeAndNoFurther) {
    const std::optional<long long> none;
    struct Case {
        const char* name;
        Json value;
        std::optional<long long> number;  // wholeJsonNumber
        std::optional<long long> read;    // wholeNumber
    } cases[] = {
        {"an integer", 42, 42, 42},
        {"the largest integer", LLONG_MAX, LLONG_MAX, LLONG_MAX},
        {"the smallest integer", LLONG_MIN, LLONG_MIN, LLONG_MIN},
        {"one past the largest", 9223372036854775808ull, none, none},
        {"the largest unsigned", 18446744073709551615ull, none, none},
        {"a number with no fraction", 2.0, 2, 2},
        {"a negative one", -3.0, -3, -3},
        {"a fraction", 2.5, none, none},
        {"a float just below 10^15", 999999999999999.0, 999999999999999, 999999999999999},
        {"a float of 10^15", 1e15, none, none},
        {"a float of -10^15", -1e15, none, none},
        {"a float past the range", 1e300, none, none},
        {"digits", "42", none, 42},
        {"digits with a sign", "+7", none, 7},
        {"negative digits", "-5", none, -5},
        {"the largest digits", "9223372036854775807", none, LLONG_MAX},
        {"the smallest digits", "-9223372036854775808", none, LLONG_MIN},
        {"digits past the largest", "9223372036854775808", none, none},
        {"digits past the smallest", "-9223372036854775809", none, none},
        {"digits after a blank", " 5", none, none},
        {"digits before a blank", "5 ", none, none},
        {"a text of a fraction", "2.0", none, none},
        {"a sign alone", "-", none, none},
        {"an empty text", "", none, none},
        {"null", nullptr, none, none},
        {"true", true, none, none},
    };
    for (auto& c : cases) {
        EXPECT_EQ(wholeJsonNumber(c.value), c.number) << c.name;
        EXPECT_EQ(wholeNumber(c.value), c.read) << c.name;
    }
    // An unsigned number past the signed range is no status code and no moment, not the -1 or the
    // negative number it wraps to.
    EXPECT_FALSE(attendance::statusCode(Json(18446744073709551615ull)));
    EXPECT_FALSE(attendance::momentOf(Json(9223372036854775808ull)));
}

// Without an item the parameter is left out altogether, whereas functionQueryEmptyItem keeps
// itemid= with nothing after it. The two strings are not interchangeable.
TEST(FunctionQuery, ItemIdsAreIntegers) {
    EXPECT_EQ(functionQuery("companyleaveapply"), "func=companyleaveapply");
    EXPECT_EQ(functionQuery("companyleaveapply", 42), "func=companyleaveapply&itemid=42");
    EXPECT_EQ(functionQueryEmptyItem("companyuserschedule"), "func=companyuserschedule&itemid=");
}

TEST(Portrait, UidIsPercentEncodedOnTheServiceHost) {
    // userPortraitUrl is given no host, so the host must exist and have its serviceHost set before
    // the first call.
    sim::Host host(sim::Os::Ios);
    host.settings().serviceHost = "10.1.2.3";
    EXPECT_EQ(userPortraitUrl("17"), "http://10.1.2.3/userFaceImage.jsp?uid=17&subnail=1");
    // Left as they are, the & and = in this uid would add a parameter x to the address.
    EXPECT_EQ(userPortraitUrl("1&x=2"), "http://10.1.2.3/userFaceImage.jsp?uid=1%26x%3D2&subnail=1");
}

TEST(RequestLine, EncodesOnlyWhatWouldBreakTheLineAndHidesTheTicket) {
    sim::RequestRecord r;
    r.action = "item_add";
    r.query = "func=companyleaveapply";
    // The blanks, &, =, + and % in the reason are encoded, since a bare & would look like the
    // start of another field. The Chinese text stays readable, unlike with percentEncode. The
    // ticket keeps its name but shows *** as its value.
    r.fields = {{"ticket", "secret"}, {"reason", "看病 & 休息=1+1%"}, {"days", "2"}};
    EXPECT_EQ(sim::requestLine(r),
              "request item_add func=companyleaveapply ticket=***&reason=看病%20%26%20休息%3D1%2B1%25&days=2");
    sim::RequestRecord bare;
    bare.action = "item_delete";
    bare.query = "func=companyuserschedule&itemid=3";
    // With no fields the line ends after the query, without a blank at the end.
    EXPECT_EQ(sim::requestLine(bare), "request item_delete func=companyuserschedule&itemid=3");
}

}  // namespace
