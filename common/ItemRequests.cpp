/*
 * Builds the query text of item requests by joining strings; the function name goes in exactly as
 * the caller gives it.
 */
#include "common/ItemRequests.h"

namespace vm::common {

std::string functionQuery(const std::string& function) { return "func=" + function; }

std::string functionQuery(const std::string& function, long long itemId) {
    return "func=" + function + "&itemid=" + std::to_string(itemId);
}

std::string functionQueryEmptyItem(const std::string& function) { return "func=" + function + "&itemid="; }

}  // namespace vm::common
