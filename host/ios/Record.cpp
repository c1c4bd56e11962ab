/*
 * Reads values out of JSON records without throwing on a wrong type. The ...ForKey text and
 * integer readers look the value up in place and pass it to the matching converter, so a missing
 * key converts just as null does.
 */
#include "host/ios/Record.h"

#include <cstdlib>

#include "host/ios/FormRequest.h"

namespace vm::ios {

bool isObjectNull(const Json& value) { return value.is_null() || value.is_discarded(); }

Json objectForKey(const Json& record, const std::string& key) {
    if (!record.is_object()) return nullptr;
    auto it = record.find(key);
    return it == record.end() ? Json(nullptr) : *it;
}

std::string stringValue(const Json& value) { return postText(value); }

namespace {
// The value under the key, read in place; null when there is none.
const Json& valueForKey(const Json& record, const std::string& key) {
    // Static, because a reference to it is returned and must outlive the call.
    static const Json none;
    if (!record.is_object()) return none;
    auto it = record.find(key);
    return it == record.end() ? none : *it;
}
}  // namespace

std::string stringForKey(const Json& record, const std::string& key) { return stringValue(valueForKey(record, key)); }

long long integerValue(const Json& value) {
    if (value.is_number_integer()) return value.get<long long>();
    // The fraction is dropped before the value becomes an integer.
    if (value.is_number_float()) return truncatedInteger(value.get<double>());
    if (value.is_boolean()) return value.get<bool>() ? 1 : 0;
    // Parsing stops at the first character that does not fit: "12abc" gives 12, "abc" gives 0.
    if (value.is_string()) return std::strtoll(value.get_ref<const std::string&>().c_str(), nullptr, 10);
    return 0;
}

long long integerForKey(const Json& record, const std::string& key) { return integerValue(valueForKey(record, key)); }

double doubleValue(const Json& value) {
    if (value.is_number()) return value.get<double>();
    if (value.is_string()) return std::strtod(value.get_ref<const std::string&>().c_str(), nullptr);
    // Booleans end up here as well, so true reads as 0, whereas integerValue gives 1.
    return 0;
}

Json objectFromJSONString(const std::string& text) {
    Json j = parseJson(text);
    if (j.is_discarded() || !j.is_object()) return nullptr;
    return j;
}

}  // namespace vm::ios
