#pragma once

#include <string>
#include <vector>

#include "common/ItemRequests.h"
#include "host/android/JSONObject.h"
#include "host/sim/Json.h"

namespace vm::common::progressevents {

// A progress event as its two forms send it: the subject, the moment in whole seconds, the
// place, the milestone flag (0 or 1), the person in charge (ids) and the content, as texts.
struct EventValues {
    std::string subject;
    std::string time;
    std::string address;
    std::string milestone;
    std::string mainUser;
    std::string remarks;
};

// The fields of a new event and of an edit, in each front-end's order. On Android they follow
// "func" and "ticket".
std::vector<PostField> iosNewEventFields(const EventValues& v, const std::string& projectId);
std::vector<PostField> androidNewEventFields(const EventValues& v, const std::string& projectId);
std::vector<PostField> iosEditFields(const std::string& itemId, const EventValues& v);
std::vector<PostField> androidEditFields(const EventValues& v, const std::string& itemId);

// The opinion of a tap on a praise control: "cancel" withdraws the user's praise (state 1),
// "some" praises (any other state).
const char* praiseOpinion(long long praised);

// The project's closed flag as the iOS screens test it: open only for the number 0 or the
// text "0"; a missing or null flag, or any other value, counts as closed.
bool iosProjectOpen(const Json& isEnd);
// The Android detail's edit gate: the record's "isEnd" reads 0 (and is there at all) and its
// "isMain" reads 1.
bool androidEditAllowed(const android::JSONObject& record);

}  // namespace vm::common::progressevents
