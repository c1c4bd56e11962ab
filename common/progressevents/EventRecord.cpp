/*
 * Builds the ordered post fields of a progress event and decides what its praise and edit controls
 * may do. The builders copy the values as they are, without checks, so the forms must have
 * validated them. The iOS and Android versions hold the same fields and differ only in order.
 */
#include "common/progressevents/EventRecord.h"

namespace vm::common::progressevents {

std::vector<PostField> iosNewEventFields(const EventValues& v, const std::string& projectId) {
    return {{"evolveName", v.subject}, {"evolveTime", v.time},     {"address", v.address}, {"isMilestone", v.milestone},
            {"mainUser", v.mainUser},  {"pcatid", projectId},      {"remarks", v.remarks}};
}

// Differs from the iOS list only at the end, where the remarks come before the project id.
std::vector<PostField> androidNewEventFields(const EventValues& v, const std::string& projectId) {
    return {{"evolveName", v.subject}, {"evolveTime", v.time},  {"address", v.address}, {"isMilestone", v.milestone},
            {"mainUser", v.mainUser},  {"remarks", v.remarks},  {"pcatid", projectId}};
}

std::vector<PostField> iosEditFields(const std::string& itemId, const EventValues& v) {
    return {{"itemid", itemId},
            {"evolveName", v.subject},
            {"evolveTime", v.time},
            {"address", v.address},
            {"isMilestone", v.milestone},
            {"mainUser", v.mainUser},
            {"opinion", opinion::kEdit},
            {"remarks", v.remarks}};
}

// The item id goes last here but first on iOS, and the opinion moves to the front.
std::vector<PostField> androidEditFields(const EventValues& v, const std::string& itemId) {
    return {{"opinion", opinion::kEdit}, {"evolveName", v.subject},   {"evolveTime", v.time},
            {"address", v.address},      {"isMilestone", v.milestone}, {"mainUser", v.mainUser},
            {"remarks", v.remarks},      {"itemid", itemId}};
}

const char* praiseOpinion(long long praised) { return praised == 1 ? opinion::kCancel : opinion::kSome; }

bool iosProjectOpen(const Json& isEnd) {
    // Integers and floats are tested apart, so 0 and 0.0 both count as open. A JSON false is
    // neither number nor text and counts as closed.
    if (isEnd.is_number_integer()) return isEnd.get<long long>() == 0;
    if (isEnd.is_number_float()) return isEnd.get<double>() == 0;
    return isEnd.is_string() && isEnd.get<std::string>() == "0";
}

bool androidEditAllowed(const android::JSONObject& record) {
    // The order matters: has keeps getString from being asked for a missing flag, and isMain is
    // read only once the project reads as open.
    return record.has("isEnd") && record.getString("isEnd") == "0" && record.getInt("isMain") == 1;
}

}  // namespace vm::common::progressevents
