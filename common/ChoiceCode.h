#pragma once

#include <optional>
#include <string>
#include <vector>

#include "host/sim/Json.h"

namespace vm::common {

// A value chosen from a fixed list is kept and posted as the 0-based row index. A stored code
// (a number, or a numeric text as records bring it) that is one of the rows gives its index;
// anything else (missing, null, out of range) gives none.
std::optional<int> choiceCode(const Json& stored, std::size_t rowCount);
// The row text of a stored code; empty when the code is not one of the rows.
std::string choiceText(const Json& stored, const std::vector<std::string>& rows);

}  // namespace vm::common
