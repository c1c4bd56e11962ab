#pragma once

#include <string>

#include "host/sim/Json.h"

namespace vm::ios {

// Reading records the way iOS screens see them: a JSON null is the host's null object, a
// missing key gives nothing, and a wrong type never throws.

// The host's null test: true for a missing value or a JSON null.
bool isObjectNull(const Json& value);
// The value under the key; null when the record is not a dictionary or has no such key.
Json objectForKey(const Json& record, const std::string& key);
// Text of a value: texts unchanged, numbers as decimal text, nothing for null or missing.
std::string stringValue(const Json& value);
std::string stringForKey(const Json& record, const std::string& key);
// The leading integer of a number or of a text, 0 otherwise (as intValue does).
long long integerValue(const Json& value);
long long integerForKey(const Json& record, const std::string& key);
double doubleValue(const Json& value);
// Host extension on text: the reply text read as a dictionary; null when it is not one.
Json objectFromJSONString(const std::string& text);

}  // namespace vm::ios
