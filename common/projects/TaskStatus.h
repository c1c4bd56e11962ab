#pragma once

#include <string>

#include "host/sim/Events.h"
#include "host/sim/Json.h"

namespace vm::common::projects {

// A task plan's status code, 0 to 4, as the project screens show it: its label and, per
// front-end, the colour of the task plan screens (six hex digits).
struct TaskStatusLook {
    const char* label;
    const char* iosColour;
    const char* androidColour;
    const char* colour(sim::Os os) const { return os == sim::Os::Ios ? iosColour : androidColour; }
};

// The look of a code; null for a code outside 0 to 4, which shows no label.
const TaskStatusLook* taskStatusLook(long long code);
// iOS compares the code's text ("0" to "4", a number as its decimal text); any other value has no look.
const TaskStatusLook* iosTaskStatusLook(const Json& code);

}  // namespace vm::common::projects
