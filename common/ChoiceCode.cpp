#include "common/ChoiceCode.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "common/Text.h"

namespace vm::common {

std::optional<int> choiceCode(const Json& stored, std::size_t rowCount) {
    long long code = -1;
    if (stored.is_number_integer()) code = stored.get<long long>();
    else if (stored.is_number_float()) {
        double d = stored.get<double>();
        if (d != std::floor(d)) return std::nullopt;
        code = wholeNumber(d);
    } else if (stored.is_string() && isInteger(stored.get<std::string>())) {
        errno = 0;
        code = std::strtoll(stored.get<std::string>().c_str(), nullptr, 10);
        if (errno != 0) return std::nullopt;
    } else {
        return std::nullopt;
    }
    if (code < 0 || static_cast<std::size_t>(code) >= rowCount) return std::nullopt;
    return static_cast<int>(code);
}

std::string choiceText(const Json& stored, const std::vector<std::string>& rows) {
    auto code = choiceCode(stored, rows.size());
    return code ? rows[static_cast<std::size_t>(*code)] : std::string();
}

}  // namespace vm::common
