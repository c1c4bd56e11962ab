/*
 * Turns raw record values into the numbers that decide() matches.
 */
#include "common/approval/DetailControls.h"

#include "common/WholeNumber.h"

namespace vm::common::approval {

long long iosDecisionValue(const Json& value) { return wholeNumber(value).value_or(-1); }

long long androidDecisionValue(const std::string& text) {
    auto n = digitsValue(text);
    // Writing the number back exposes leading zeros: "01" reads 1, whose text "1" differs.
    return n && std::to_string(*n) == text ? *n : -1;
}

}  // namespace vm::common::approval
