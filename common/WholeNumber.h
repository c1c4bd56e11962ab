#pragma once

#include <optional>
#include <string>

#include "host/sim/Json.h"

namespace vm::common {

// Whole numbers as records bring them: codes, tabs, states, row indexes and moments, sent as
// JSON numbers or as texts of digits. A value beyond either end of the range gives none, never
// a wrapped or pinned number. (A screen that reads a value the way its platform does, such as
// iOS integerValue or Android getLong, reads it through the host's record readers instead.)

// A text of decimal digits, an optional sign first and nothing else (no blanks), as the whole
// number it spells; none for any other text and for one beyond the range of long long.
std::optional<long long> digitsValue(const std::string& text);

// A JSON number with no fraction as that whole number (2.0 reads 2): an integer of the range of
// long long, or a float below 10^15 in size (past that a double may no longer hold the digits
// sent, and the screens show it in exponent form). None for a fraction, a number beyond those
// ends, a text or any other value.
std::optional<long long> wholeJsonNumber(const Json& value);

// A JSON number as wholeJsonNumber reads it, or a text of digits as digitsValue reads it; none
// for anything else.
std::optional<long long> wholeNumber(const Json& value);

}  // namespace vm::common
