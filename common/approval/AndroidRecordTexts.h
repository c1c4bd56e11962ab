#pragma once

#include <string>

#include "host/android/JSONObject.h"
#include "host/android/TextView.h"

namespace vm::common::approval {

// How the Android approval details show a record's moments and name lists.

// "yyyy-MM-dd HH:mm 星期X" of a moment (X "一" to "六", "日" for Sunday), as a start or an end.
std::string momentText(long long seconds);

// A draft form's moment field from the record's moment under key: its momentText with the
// seconds kept as the field's tag, or empty and without seconds when the record has none.
void showMomentField(android::TextView& field, const android::JSONObject& r, const char* key);

// A name list ("李四,王五,") with blanks in place of its commas ("李四 王五 ").
std::string blanksForCommas(std::string text);

// Whether the record's request is the signed-in user's: its proposer id under the key (none
// where the key is missing) compared with the user's as Android compares ids.
bool isOwnAndroidRequest(const android::JSONObject& r, const std::string& proposerKey, long long loginUserId);

}  // namespace vm::common::approval
