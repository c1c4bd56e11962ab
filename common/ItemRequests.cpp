#include "common/ItemRequests.h"

#include "host/ios/Record.h"
#include "host/sim/Json.h"

namespace vm::common {

std::string functionQuery(const std::string& function) { return "func=" + function; }

std::string functionQuery(const std::string& function, long long itemId) {
    return "func=" + function + "&itemid=" + std::to_string(itemId);
}

std::string functionQueryEmptyItem(const std::string& function) { return "func=" + function + "&itemid="; }

Envelope readEnvelope(const std::string& reply) {
    Envelope e;
    Json j = parseJson(reply);
    if (j.is_discarded() || !j.is_object() || !j.contains("status")) return e;
    const Json& status = j["status"];
    if (!status.is_number() && !status.is_string()) return e;
    e.valid = true;
    e.refused = status.is_number() ? status.get<double>() == 0 : status.get<std::string>() == "0";
    e.message = ios::stringForKey(j, "message");
    return e;
}

}  // namespace vm::common
