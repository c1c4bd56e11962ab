/*
 * Stateless helpers that check, encode and print text byte by byte. Both number checks skip one
 * leading sign, then test every character that follows.
 */
#include "common/Text.h"

#include <cstdio>
#include <cstdlib>

namespace vm::common {

std::size_t byteLength(const std::string& text) { return text.size(); }

std::string percentEncode(const std::string& text) {
    std::string out;
    // Unsigned, so a byte above 7F stays positive and prints as two digits: E5 becomes "%E5".
    for (unsigned char c : text) {
        bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                          c == '.' || c == '_' || c == '~';
        if (unreserved) {
            out += static_cast<char>(c);
        } else {
            char buf[4];
            std::snprintf(buf, sizeof buf, "%%%02X", c);
            out += buf;
        }
    }
    return out;
}

bool isInteger(const std::string& text) {
    std::size_t i = (!text.empty() && (text[0] == '-' || text[0] == '+')) ? 1 : 0;
    // Refuses the empty text and a sign alone.
    if (i >= text.size()) return false;
    for (; i < text.size(); ++i)
        if (text[i] < '0' || text[i] > '9') return false;
    return true;
}

std::optional<double> decimalNumber(const std::string& text) {
    std::size_t i = (!text.empty() && (text[0] == '-' || text[0] == '+')) ? 1 : 0;
    std::size_t digits = 0;
    bool point = false;
    for (; i < text.size(); ++i) {
        if (text[i] >= '0' && text[i] <= '9') ++digits;
        else if (text[i] == '.' && !point) point = true;
        else return std::nullopt;
    }
    // "-" and "." pass the loop but hold no digit; "5." and ".5" are accepted.
    if (digits == 0) return std::nullopt;
    return std::strtod(text.c_str(), nullptr);
}

std::string decimalText(double value) {
    if (value == 0) value = 0;  // no "-0"
    char buf[40];
    // Fifteen significant digits hide binary rounding: 0.1 + 0.2 prints "0.3".
    std::snprintf(buf, sizeof buf, "%.15g", value);
    return buf;
}

}  // namespace vm::common
