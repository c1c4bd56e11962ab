#pragma once

#include <string>
#include <vector>

#include "host/sim/Json.h"

namespace vm::common {

// Id lists and name lists: each entry followed by a comma, the last one included; no
// selection is the empty text.

// Splits at the separator and drops empty pieces; a null or missing value gives none.
std::vector<std::string> split_strName_strChar(const Json& value, const std::string& separator);
std::vector<std::string> split_strName_strChar(const std::string& text, const std::string& separator);
// The Android split: keeps every piece, empty ones included ("a,,b," gives a, "", b, "").
std::vector<std::string> split(const std::string& text, const std::string& separator);
// Each entry followed by a comma.
std::string joinIdList(const std::vector<std::string>& ids);
// The member picker's "userlist" (ids each followed by "_") as an id list.
std::string userlistToIdList(const std::string& userlist);
// An id list again with the empty pieces dropped ("7,,9," gives "7,9,").
std::string normalizeIdList(const Json& value);
// How often `needle` occurs in `text`.
int countOccurrences(const std::string& text, const std::string& needle);

}  // namespace vm::common
