/*
 * Turns command parameters into numbers and extras, and passes commands and category records to a
 * screen's handlers, answering 0 where no handler is set.
 */
#include "host/android/ColumnViewMethodFilter.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace vm::android {

int CommandParam::toInt() const {
    if (nil_) return 0;
    // Reads the leading number: "12ab" gives 12, a text without one 0. Larger values are clamped,
    // so 3000000000 gives 2147483647.
    long long v = std::strtoll(text_.c_str(), nullptr, 10);
    return static_cast<int>(std::clamp<long long>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

Intent::Intent(JSONObject record) : record_(std::move(record)) {
    for (auto& [key, value] : record_.json().items()) extras_[key] = jsonText(value);
}

std::string Intent::getStringExtra(const std::string& key) const {
    auto it = extras_.find(key);
    return it == extras_.end() ? std::string() : it->second;
}

int ColumnViewMethodFilter::preCommand(int cmdId, const CommandParam& param1, const Intent* param2) {
    if (!h_.preCommand) return 0;
    auto handler = h_.preCommand;  // a handler may install another filter
    return handler(cmdId, param1, param2);
}

int ColumnViewMethodFilter::doCategory(JSONObject& category) {
    if (!h_.doCategory) return 0;
    // Copied for the same reason as in preCommand.
    auto handler = h_.doCategory;
    return handler(category);
}

}  // namespace vm::android
