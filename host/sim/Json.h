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

// A value as text, as the iOS screens read and post one: texts as they are, numbers as their
// decimal text (a whole float without its fraction), true and false as "1" and "0", null as
// the empty text, anything else as its JSON text.
std::string valueText(const Json& value);

// A number as the platforms' integer readers take one (iOS integerValue, Android getLong): the
// fraction dropped, and a value past the range of long long (as a malformed record may bring)
// held to its nearest end; an infinity or not a number gives 0.
long long truncatedInteger(double value);

}  // namespace vm
