#pragma once

#include <string>

namespace vm::common {

// Text limits count UTF-8 bytes: three to a Chinese character ("15字" is 45 bytes).
std::size_t byteLength(const std::string& text);
// Percent-encodes all but the unreserved characters (letters, digits, - . _ ~).
std::string percentEncode(const std::string& text);
// Whether the text is a whole number of decimal digits (an optional sign first).
bool isInteger(const std::string& text);

}  // namespace vm::common
