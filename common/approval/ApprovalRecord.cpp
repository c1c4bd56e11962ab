/*
 * Reads values of an approval record into texts, colours, titles and lists, following each
 * front-end's own conversions. Codes are first reduced to text by codeText and then matched
 * against an index, so labels and colours share one lookup. Nothing here keeps state; unknown
 * codes come back as empty texts or a null look.
 */
#include "common/approval/ApprovalRecord.h"

#include <cstdlib>

#include "common/DateFormat.h"
#include "common/IdList.h"
#include "host/android/JSONObject.h"
#include "host/ios/Record.h"

namespace vm::common::approval {

namespace {
// Indexed by the status code, so the order is part of the meaning. A new entry also needs the
// bound 5 in statusLook and the count 6 in statusLabel and statusColour raised.
const StatusLook kStatus[] = {
    {"未提交", "ED8158", "F9B89C"}, {"待审批", "44E53D", "3FC638"}, {"审批中", "83CE6E", "5FD137"},
    {"已通过", "B5B5B5", "666666"}, {"未通过", "E13C3C", "FF4040"}, {"已撤回", "48BAE7", "666666"},
};

// Compares texts, not numbers: with count 6, 3 and "3" both give 3, while "03" and "6" give -1.
int codeIndex(const Json& code, int count) {
    std::string text = codeText(code);
    for (int i = 0; i < count; ++i)
        if (text == std::to_string(i)) return i;
    return -1;
}
}  // namespace

std::string codeText(const Json& code) {
    if (code.is_string()) return code.get<std::string>();
    if (code.is_number_integer()) return std::to_string(code.get<long long>());
    if (code.is_number_float()) return ios::stringValue(code);
    // Null, booleans, arrays and objects end up here; the empty text matches no index.
    return {};
}

std::string timeOfKey(const Json& record, const std::string& key, const std::string& pattern) {
    Json t = ios::objectForKey(record, key);
    // Tested before the conversion, so that an absent time never reaches formatTime as a number.
    if (ios::isObjectNull(t) || ios::stringValue(t).empty()) return {};
    return formatTime(ios::integerValue(t), pattern);
}

const StatusLook* statusLook(int code) { return code >= 0 && code <= 5 ? &kStatus[code] : nullptr; }

std::string statusLabel(const Json& code) {
    int i = codeIndex(code, 6);
    return i < 0 ? std::string() : kStatus[i].label;
}

std::string statusColour(const Json& code, sim::Os os) {
    int i = codeIndex(code, 6);
    if (i < 0) return {};
    return os == sim::Os::Ios ? kStatus[i].iosColour : kStatus[i].androidColour;
}

std::string codeLabel(const Json& code, const std::vector<std::string>& labels) {
    int i = codeIndex(code, static_cast<int>(labels.size()));
    return i < 0 ? std::string() : labels[static_cast<std::size_t>(i)];
}

bool isCopyToPerson(const Json& role) { return codeText(role) == "2"; }

bool isOwnRequest(const Json& proposerId, const Json& loginUserId, sim::Os os) {
    if (os == sim::Os::Ios) {
        if (ios::isObjectNull(proposerId) || ios::isObjectNull(loginUserId)) return false;
        return ios::stringValue(proposerId) == ios::stringValue(loginUserId);
    }
    if (proposerId.is_null() || loginUserId.is_null()) return false;
    // The zero test keeps two ids that both read as 0 from passing as the same user.
    return android::jsonInteger(proposerId) == android::jsonInteger(loginUserId) && android::jsonInteger(loginUserId) != 0;
}

bool isDraftStatus(const Json& status) {
    std::string t = codeText(status);
    return t == "0" || t == "5";
}

std::string iosDetailTitle(const Json& row, const Json& loginUserId, const DetailTitles& titles) {
    // A row without a proposer id is not the user's own and falls through to the name title.
    if (isOwnRequest(ios::objectForKey(row, titles.proposerKey), loginUserId, sim::Os::Ios))
        return isDraftStatus(ios::objectForKey(row, titles.statusKey)) ? titles.draft : titles.own;
    return ios::stringForKey(row, titles.nameKey) + titles.otherSuffix;
}

int getCharNums(const std::string& text, const std::string& ch) { return countOccurrences(text, ch); }

std::vector<std::string> androidListEntries(const std::string& text) {
    if (text == "null") return {};
    auto pieces = split(text, ",");
    int n = getCharNums(text, ",");
    // Drops what stands behind the last comma: "12,34," splits into three pieces, has two commas
    // and keeps 12 and 34; "12" has no comma and keeps nothing.
    if (static_cast<int>(pieces.size()) > n) pieces.resize(static_cast<std::size_t>(n));
    return pieces;
}

std::vector<std::string> iosListEntries(const Json& value) { return split_strName_strChar(value, ","); }

}  // namespace vm::common::approval
