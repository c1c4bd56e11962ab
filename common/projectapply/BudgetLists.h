#pragma once

#include <optional>
#include <string>
#include <vector>

#include "host/sim/Json.h"

namespace vm::common::projectapply {

// The budget lists of a project application: the items' names, amounts and descriptions as
// three texts, each entry followed by "~" (the last one too); no items give three empty
// texts. Entry i of the three lists belongs to item i. There is no escape, so a name or a
// description that holds "~" cannot travel (the screens that write them refuse it).
inline constexpr const char* kBudgetSeparator = "~";

// Reads a list: one entry per "~", the text before it, empty entries kept in their place so
// that the later ones stay with their items; what stands after the last "~" is no entry. A
// missing or null value (or one that is no text) gives none.
std::vector<std::string> readBudgetList(const Json& value);
std::vector<std::string> readBudgetList(const std::string& text);
// Each entry followed by "~"; the empty text for none.
std::string writeBudgetList(const std::vector<std::string>& entries);
bool holdsBudgetSeparator(const std::string& text);

// An amount as the Android itemiser takes it: a decimal number (an optional sign, digits with
// an optional fraction, ".5" and "12." too, and an optional exponent), blanks around it
// allowed; nullopt for any other text, and for a number too large to be finite, which would
// leave the running total no number.
std::optional<double> readAmount(const std::string& text);
// A total as the screens show it: whole numbers without a fraction ("350"), others with the
// digits they need ("12.5").
std::string totalText(double total);

}  // namespace vm::common::projectapply
