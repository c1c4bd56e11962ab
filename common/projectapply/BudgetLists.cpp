/*
 * Converts budget lists between entries and one separated text, and amounts between text and
 * number. Writing and then reading gives the same entries back only if none holds the separator,
 * which callers can test beforehand. Amounts are scanned by hand before conversion, so the whole
 * text has to be a decimal number.
 */
#include "common/projectapply/BudgetLists.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "common/IdList.h"

namespace vm::common::projectapply {

std::vector<std::string> readBudgetList(const std::string& text) {
    std::vector<std::string> pieces = split(text, kBudgetSeparator);
    // "a~b~" splits into "a", "b" and "", and the last piece goes. This relies on split returning
    // at least one piece even for an empty text, as pop_back on an empty vector is undefined.
    pieces.pop_back();  // what stands after the last "~" (the whole text when none is there)
    return pieces;
}

std::vector<std::string> readBudgetList(const Json& value) {
    if (!value.is_string()) return {};
    return readBudgetList(value.get<std::string>());
}

std::string writeBudgetList(const std::vector<std::string>& entries) {
    std::string out;
    for (auto& e : entries) out += e + kBudgetSeparator;
    return out;
}

bool holdsBudgetSeparator(const std::string& text) { return text.find(kBudgetSeparator) != std::string::npos; }

std::optional<double> readAmount(const std::string& text) {
    std::size_t a = text.find_first_not_of(" \t\r\n");
    if (a == std::string::npos) return std::nullopt;
    std::size_t b = text.find_last_not_of(" \t\r\n");
    std::string t = text.substr(a, b - a + 1);
    std::size_t i = 0;
    if (t[i] == '+' || t[i] == '-') ++i;
    int digits = 0;
    while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) ++i, ++digits;
    if (i < t.size() && t[i] == '.') {
        ++i;
        while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) ++i, ++digits;
    }
    // An exponent counts only with digits of its own: "1e" leaves i at the "e", and the
    // full-length test below refuses it.
    if (digits > 0 && i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        std::size_t e = i + 1;
        if (e < t.size() && (t[e] == '+' || t[e] == '-')) ++e;
        std::size_t from = e;
        while (e < t.size() && std::isdigit(static_cast<unsigned char>(t[e]))) ++e;
        if (e > from) i = e;
    }
    // strtod alone would also take "inf" or "0x10" and ignore trailing text such as "12abc".
    if (digits == 0 || i != t.size()) return std::nullopt;
    double v = std::strtod(t.c_str(), nullptr);
    // "1e999" passes the scan but overflows to infinity.
    if (!std::isfinite(v)) return std::nullopt;
    return v;
}

std::string totalText(double total) {
    if (!std::isfinite(total)) return "0";
    char buf[64];
    // Fifteen digits hide binary rounding: 0.1 + 0.2 shows as "0.3".
    if (total == std::floor(total) && std::fabs(total) < 1e15) std::snprintf(buf, sizeof buf, "%.0f", total);
    else std::snprintf(buf, sizeof buf, "%.15g", total);
    std::string out = buf;
    // A negative zero prints as "-0".
    return out == "-0" ? "0" : out;
}

}  // namespace vm::common::projectapply
