#pragma once

#include <string>

#include "host/sim/Json.h"

namespace vm::common {

// The place of the host's current location record as the iOS screens show it: its "city",
// "district", "address" and "subaddress" joined with nothing between them (a missing or null
// part gives nothing).
std::string placeText(const Json& location);

}  // namespace vm::common
