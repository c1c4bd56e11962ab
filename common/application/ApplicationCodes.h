#pragma once

#include <string>

#include "host/sim/Events.h"
#include "host/sim/Json.h"

namespace vm::common::application {

// The codes of a general application and the plugin images that show them in its list and its
// detail. iOS compares a code's text form with "0", "1" and "2" (a number or a text alike);
// Android reads it as a whole number (0 when it is none).

// Priority ("priority"): 0 normal, 1 urgent. iOS, list and detail: "gray.png" for "0",
// "light.png" for "1", no icon for any other value.
std::string iosPriorityImage(const Json& code);
// Android list: "light.png" for 1, "gray.png" for any other value.
std::string androidListPriorityImage(long long code);
// Android detail: "gray.png" for 0, "light.png" for any other value.
std::string androidDetailPriorityImage(long long code);

// Approval state ("applystatus"): 0 waiting "wait.png", 1 passed "pass.png", 2 not passed
// "fail.png"; any other value, an absent one included, shows "fail.png" too.
std::string iosStateImage(const Json& code);
std::string androidStateImage(long long code);

// The word of a reply entry's "replystatus": "0" "未通过", "1" "已通过"; any other value shows
// nothing on iOS and "已通过" on Android.
std::string replyStatusWord(const Json& status, sim::Os os);

}  // namespace vm::common::application
