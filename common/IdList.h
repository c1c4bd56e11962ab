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
// Each entry followed by a comma; an empty entry gives nothing.
std::string joinIdList(const std::vector<std::string>& ids);
// The member picker's "userlist" (ids each followed by "_") as an id list.
std::string userlistToIdList(const std::string& userlist);
// An id list again with the empty pieces dropped, each id followed by a comma ("7,,9" gives
// "7,9,"; a null or missing value gives "").
std::string normalizeIdList(const Json& value);
// An id list as a request posts it: its empty entries dropped ("34,,56," gives "34,56,", "78,,"
// gives "78,", ",," gives ""), everything else as it came (a bare "7" stays "7").
std::string postedIdList(const std::string& ids);
// How often `needle` occurs in `text`.
int countOccurrences(const std::string& text, const std::string& needle);

}  // namespace vm::common
