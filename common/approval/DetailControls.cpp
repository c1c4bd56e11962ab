#include "common/approval/DetailControls.h"

#include "common/Text.h"
#include "host/ios/Record.h"

namespace vm::common::approval {

long long iosDecisionValue(const Json& value) {
    if (value.is_number()) return ios::wholeNumberValue(value).value_or(-1);
    if (value.is_string() && isInteger(value.get<std::string>())) return ios::integerValue(value);
    return -1;
}

long long androidDecisionValue(const std::string& text) {
    if (!isInteger(text) || text.size() > 18) return -1;
    long long n = std::stoll(text);
    return std::to_string(n) == text ? n : -1;
}

}  // namespace vm::common::approval
