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
// Whether an id list's last id ends as it came (a bare "7" stays "7") or gets the comma that
// follows every other id ("7" gives "7,").
enum class LastComma { AsItCame, Added };
// An id list as a request posts it and a screen keeps it: its empty entries dropped ("34,,56,"
// gives "34,56,", "78,," gives "78,", ",," gives ""), everything else as it came, but for the
// comma after the last id, which `last` decides ("7,,9" gives "7,9" or "7,9,").
std::string postedIdList(const std::string& ids, LastComma last = LastComma::AsItCame);
// How often `needle` occurs in `text`.
int countOccurrences(const std::string& text, const std::string& needle);

}  // namespace vm::common
