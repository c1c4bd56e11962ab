#pragma once

#include <nlohmann/json.hpp>

namespace vm {

// Records, rows and replies as the server and the scenarios give them.
using Json = nlohmann::json;

// Parses text; gives a discarded value (is_discarded()) for text that is not JSON, or that
// nests values deeper than 256 levels.
Json parseJson(const std::string& text);

}  // namespace vm
