#pragma once

#include <nlohmann/json.hpp>

namespace vm {

// Records, rows and replies as the server and the scenarios give them.
using Json = nlohmann::json;

// Parses text; gives a discarded value (is_discarded()) for text that is not JSON, or that
// nests values deeper than 256 levels.
Json parseJson(const std::string& text);

// A number as a whole number: the fraction dropped, and a value past the range of long long
// (as a malformed record may bring) held to its nearest end; an infinity or not a number gives 0.
long long wholeNumber(double value);

}  // namespace vm
