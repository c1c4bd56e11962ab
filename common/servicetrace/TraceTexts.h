#pragma once

#include <string>

#include "host/sim/Events.h"
#include "host/sim/Json.h"

namespace vm::common::servicetrace {

// What the service trace screens (lists 10051, detail 10052, new form 10053) share of the
// trace's codes and times: the status labels of the lists and the detail, the deadline and
// completion times, and the address of the service trace page.

// A status label and its colour (six hex digits); both empty for a code without a label.
struct StatusText {
    std::string label;
    std::string colour;
};

// The status of a list row by its code ("0" to "5", a number or its text) in the list tab
// (0 sent, 1 received, 2 archived), as the front-end shows it.
StatusText rowStatus(int tab, const Json& code, sim::Os os);
// The status of the detail in the sent view (opened from tab 0) or the received view.
StatusText detailStatus(bool sentView, const Json& code, sim::Os os);

// The weekday name of weekday w (0 Sunday): "星期天", "星期一" to "星期六"; empty for any other.
std::string formatTime(int weekday);

// A moment as the iOS rows show it, in three texts: "%Y-%m-%d", "%H:%M" and the weekday name.
struct MomentTexts {
    std::string date, time, weekday;
};
MomentTexts iosMoment(long long seconds);
// A deadline as the Android screens show it: "yyyy-MM-dd HH:mm", an ideographic space, the
// weekday name.
std::string androidDeadline(long long seconds);
// A completion time on Android: "yyyy-MM-dd", an ideographic space, "HH:mm", an ideographic
// space, the weekday name.
std::string androidCompletion(long long seconds);

// The moment a trace was completed, from its process list: at status 4 the time of the last
// entry (the completion), at status 5 that of the entry before it (the last is the
// confirmation); the present where there is no such entry and at any other status.
long long completionTime(const Json& processList, long long status);

// The service trace page that new traces and resubmitted drafts are uploaded to: the host's
// scheme for it, its service host, "/companyservicetracker.do?cid=".
std::string servicePageUrl();
// The uploader's function name of a trace upload.
inline constexpr const char* kUploadFunction = "servicetracker";

}  // namespace vm::common::servicetrace
