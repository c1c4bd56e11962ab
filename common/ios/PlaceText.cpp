/*
 * Appends four keys of a location record in a fixed order, widest area first.
 */
#include "common/ios/PlaceText.h"

#include "host/ios/Record.h"

namespace vm::common {

std::string placeText(const Json& location) {
    std::string text;
    for (const char* key : {"city", "district", "address", "subaddress"}) text += ios::stringForKey(location, key);
    return text;
}

}  // namespace vm::common
