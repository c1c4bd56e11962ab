#pragma once

#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

namespace vm {

// Records, rows and replies as the server and the scenarios give them.
using Json = nlohmann::json;

// A value that several holders share and none changes: a loaded row, held by the host's cache
// and by the lists that show it.
using SharedJson = std::shared_ptr<const Json>;
using SharedRows = std::vector<SharedJson>;
// The elements of an array as shared values, without copying them: they stay in the one array,
// which lives as long as any of them. Anything but an array gives no rows.
SharedRows shareRows(Json&& rows);

// Parses text; gives a discarded value (is_discarded()) for text that is not JSON, or that
// nests values deeper than 256 levels.
Json parseJson(const std::string& text);

// A number as a whole number: the fraction dropped, and a value past the range of long long
// (as a malformed record may bring) held to its nearest end; an infinity or not a number gives 0.
long long wholeNumber(double value);

}  // namespace vm
