#pragma once

#include <optional>
#include <string>

namespace vm::common {

// Text limits count UTF-8 bytes: three to a Chinese character ("15字" is 45 bytes).
std::size_t byteLength(const std::string& text);
// Percent-encodes all but the unreserved characters (letters, digits, - . _ ~).
std::string percentEncode(const std::string& text);
// Whether the text is a whole number of decimal digits (an optional sign first).
bool isInteger(const std::string& text);
// A decimal number written out whole: an optional sign, digits, and an optional fraction after
// a "."; nullopt for any other text (the empty one included).
std::optional<double> decimalNumber(const std::string& text);
// A number in its own decimal form: no needless fraction or trailing zeros ("7", "45.5").
std::string decimalText(double value);

}  // namespace vm::common
