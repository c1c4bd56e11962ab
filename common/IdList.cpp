/*
 * Converts between comma-separated texts and lists of ids, and tidies the texts themselves. Both
 * filtering splits rest on the plain split, which keeps empty pieces, and drop those pieces
 * afterwards.
 */
#include "common/IdList.h"

#include "host/ios/Record.h"

namespace vm::common {

std::vector<std::string> split(const std::string& text, const std::string& separator) {
    std::vector<std::string> out;
    // An empty separator would match at every position without moving `start`, and the loop would
    // never end.
    if (separator.empty()) {
        out.push_back(text);
        return out;
    }
    std::size_t start = 0;
    while (true) {
        std::size_t at = text.find(separator, start);
        if (at == std::string::npos) {
            // The rest is kept even when empty, so an empty text gives one empty piece.
            out.push_back(text.substr(start));
            break;
        }
        out.push_back(text.substr(start, at - start));
        start = at + separator.size();
    }
    return out;
}

std::vector<std::string> split_strName_strChar(const std::string& text, const std::string& separator) {
    std::vector<std::string> out;
    for (auto& piece : split(text, separator))
        if (!piece.empty()) out.push_back(piece);
    return out;
}

std::vector<std::string> split_strName_strChar(const Json& value, const std::string& separator) {
    if (ios::isObjectNull(value)) return {};
    return split_strName_strChar(ios::stringValue(value), separator);
}

std::string joinIdList(const std::vector<std::string>& ids) {
    std::string out;
    for (auto& id : ids)
        if (!id.empty()) out += id + ",";
    return out;
}

std::string userlistToIdList(const std::string& userlist) {
    std::string out = userlist;
    for (char& c : out)
        if (c == '_') c = ',';
    return out;
}

std::string postedIdList(const std::string& ids, LastComma last) {
    std::string out;
    // A comma is copied only after something other than a comma, so leading and repeated ones
    // vanish: ",7,,9" gives "7,9".
    for (char c : ids)
        if (c != ',' || (!out.empty() && out.back() != ',')) out += c;
    if (last == LastComma::Added && !out.empty() && out.back() != ',') out += ',';
    return out;
}

int countOccurrences(const std::string& text, const std::string& needle) {
    // An empty needle would be found at the same place forever.
    if (needle.empty()) return 0;
    int n = 0;
    // Each search resumes past the last match, so "aa" occurs once in "aaa".
    for (std::size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + needle.size())) ++n;
    return n;
}

}  // namespace vm::common
