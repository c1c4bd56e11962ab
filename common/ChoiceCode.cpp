/*
 * Accepts a stored choice only when it is an index within the list, and choiceText relies on that
 * check before it indexes its rows.
 */
#include "common/ChoiceCode.h"

#include "common/WholeNumber.h"

namespace vm::common {

std::optional<int> choiceCode(const Json& stored, std::size_t rowCount) {
    auto code = wholeNumber(stored);
    // With three rows, 2 passes and 3 gives none.
    if (!code || *code < 0 || static_cast<std::size_t>(*code) >= rowCount) return std::nullopt;
    return static_cast<int>(*code);
}

std::string choiceText(const Json& stored, const std::vector<std::string>& rows) {
    auto code = choiceCode(stored, rows.size());
    return code ? rows[static_cast<std::size_t>(*code)] : std::string();
}

}  // namespace vm::common
