#include "common/servicetrace/TraceTexts.h"

#include <cstdlib>

#include "common/DateFormat.h"
#include "common/approval/ApprovalRecord.h"
#include "host/ios/Record.h"
#include "host/sim/Services.h"

namespace vm::common::servicetrace {

namespace {
struct Look {
    const char* label;
    const char* ios;
    const char* android;
};

// The sent tab of the lists, codes 0 to 5.
const Look kSentRows[] = {
    {"未开始", "ED8158", "F9B89C"}, {"进行中", "44E53D", "5FD137"}, {"进行中", "44E53D", "5FD137"},
    {"进行中", "44E53D", "5FD137"}, {"已完成", "E13C3C", "666666"}, {"已确认", "48BAE7", "48BAE7"},
};
// The received and archived tabs, codes 1 to 5: the label, the iOS colour of each tab and the
// Android colour of both.
struct OtherLook {
    const char* label;
    const char* iosReceived;
    const char* iosArchived;
    const char* android;
};
const OtherLook kOtherRows[] = {
    {"待处理", "44E53D", "44E53D", "44E53D"}, {"处理中", "83CE6E", "83CE6E", "83CE6E"},
    {"已办结", "ED8158", "48BAE7", "B5B5B5"}, {"已完成", "E13C3C", "E13C3C", "E13C3C"},
    {"已确认", "48BAE7", "B5B5B5", "48BAE7"},
};
// The detail's received view, codes 1 to 5 (the confirmed label ends in a blank).
const Look kReceivedView[] = {
    {"待处理", "44E53D", "44E53D"}, {"处理中", "83CE6E", "83CE6E"}, {"已办结", "48BAE7", "B5B5B5"},
    {"已完成", "E13C3C", "B5B5B5"}, {"已确认 ", "B5B5B5", "ED8158"},
};
// The detail's sent view: 1 to 3 in progress, 4 completed, any other code confirmed.
const Look kSentInProgress{"进行中", "44E53D", "44E53D"};
const Look kSentCompleted{"已完成", "E13C3C", "83CE6E"};
const Look kSentOther{"已确认", "B5B5B5", "B5B5B5"};

// The code 0 to 5 of a value (a number or its text); -1 for anything else.
int codeOf(const Json& code) {
    std::string text = approval::codeText(code);
    for (int i = 0; i <= 5; ++i)
        if (text == std::to_string(i)) return i;
    return -1;
}

StatusText textOf(const Look& look, sim::Os os) { return {look.label, os == sim::Os::Ios ? look.ios : look.android}; }
}  // namespace

StatusText rowStatus(int tab, const Json& code, sim::Os os) {
    int c = codeOf(code);
    if (tab == 0) return c < 0 ? StatusText{} : textOf(kSentRows[c], os);
    if (c < 1) return {};
    const OtherLook& look = kOtherRows[c - 1];
    const char* colour = os == sim::Os::Android ? look.android : tab == 2 ? look.iosArchived : look.iosReceived;
    return {look.label, colour};
}

StatusText detailStatus(bool sentView, const Json& code, sim::Os os) {
    int c = codeOf(code);
    if (sentView) {
        if (c >= 1 && c <= 3) return textOf(kSentInProgress, os);
        return textOf(c == 4 ? kSentCompleted : kSentOther, os);
    }
    return c < 1 ? StatusText{} : textOf(kReceivedView[c - 1], os);
}

std::string formatTime(int weekday) {
    if (weekday < 0 || weekday > 6) return {};
    // Sunday reads "星期天" on both front-ends of the service traces.
    return weekdayName(weekday, sim::Os::Ios);
}

namespace {
std::string weekdayOfMoment(long long seconds) { return formatTime(std::atoi(common::formatTime(seconds, "%w").c_str())); }
}  // namespace

MomentTexts iosMoment(long long seconds) {
    return {common::formatTime(seconds, "%Y-%m-%d"), common::formatTime(seconds, "%H:%M"), weekdayOfMoment(seconds)};
}

std::string androidDeadline(long long seconds) {
    return common::formatTime(seconds, "yyyy-MM-dd HH:mm") + "\u3000" + weekdayOfMoment(seconds);
}

std::string androidCompletion(long long seconds) {
    return common::formatTime(seconds, "yyyy-MM-dd") + "\u3000" + common::formatTime(seconds, "HH:mm") + "\u3000" +
           weekdayOfMoment(seconds);
}

long long completionTime(const Json& processList, long long status) {
    std::size_t n = processList.is_array() ? processList.size() : 0;
    std::size_t back = status == 4 ? 1 : status == 5 ? 2 : 0;
    if (back == 0 || n < back) return now();
    return ios::integerForKey(processList[n - back], "prosubmitTime");
}

std::string servicePageUrl() {
    auto& settings = sim::Services::current().settings();
    return settings.servicePageScheme + "://" + settings.serviceHost + "/companyservicetracker.do?cid=";
}

}  // namespace vm::common::servicetrace
