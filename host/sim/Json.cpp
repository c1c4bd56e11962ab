#include "host/sim/Json.h"

#include <cmath>
#include <limits>

namespace vm {

namespace {
// Records, rows and replies nest a few levels; text nested deeper than this is not taken as
// JSON, because copying or printing such a value would exhaust the stack.
constexpr int kMaxDepth = 256;

// Whether the text holds a value (a key, or a value in an array or object) nested deeper than
// kMaxDepth levels below the outermost value. One pass over the bytes, strings skipped; the
// parse that follows judges whether the text is JSON at all.
bool nestsTooDeep(const std::string& text) {
    int open = 0;
    for (std::size_t i = 0, n = text.size(); i < n; ++i) {
        char c = text[i];
        switch (c) {
            case ' ': case '\t': case '\n': case '\r': case ',': case ':':
                continue;
            case ']': case '}':
                if (open > 0) --open;
                continue;
            default:
                break;
        }
        // A value or a key begins here, at the depth of the containers open around it.
        if (open > kMaxDepth) return true;
        if (c == '[' || c == '{') {
            ++open;
        } else if (c == '"') {
            for (++i; i < n && text[i] != '"'; ++i)
                if (text[i] == '\\') ++i;
        }
    }
    return false;
}
}  // namespace

std::string valueText(const Json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number_unsigned()) return std::to_string(value.get<unsigned long long>());
    if (value.is_number_integer()) return std::to_string(value.get<long long>());
    if (value.is_number_float()) {
        double d = value.get<double>();
        if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 1e15) return std::to_string(static_cast<long long>(d));
        return value.dump();
    }
    if (value.is_boolean()) return value.get<bool>() ? "1" : "0";
    if (value.is_null() || value.is_discarded()) return "";
    return value.dump();
}

Json parseJson(const std::string& text) {
    // The depth is checked apart rather than by a parser callback: the library's callback
    // parser looks through every earlier element of an array at the end of each element, which
    // makes a reply of many rows quadratic to parse.
    if (nestsTooDeep(text)) return Json(Json::value_t::discarded);
    return Json::parse(text, nullptr, false);
}

SharedRows shareRows(Json&& rows) {
    SharedRows out;
    if (!rows.is_array()) return out;
    auto all = std::make_shared<const Json>(std::move(rows));
    out.reserve(all->size());
    for (const Json& row : *all) out.emplace_back(all, &row);
    return out;
}

long long truncatedInteger(double value) {
    if (!std::isfinite(value)) return 0;
    // 2^63 is exact as a double; every double below it converts without overflow.
    if (value >= 9223372036854775808.0) return std::numeric_limits<long long>::max();
    if (value <= -9223372036854775808.0) return std::numeric_limits<long long>::min();
    return static_cast<long long>(value);
}

}  // namespace vm
