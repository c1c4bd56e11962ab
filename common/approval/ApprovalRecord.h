#pragma once

#include <string>
#include <vector>

#include "host/sim/Events.h"
#include "host/sim/Json.h"

namespace vm::common::approval {

// The approval request record that the approval family shares (leave requests, business
// trips, project applications and, in part, service traces). Each feature reads it under its
// own keys; these helpers take the values. A sibling feature keeps its own codes (the leave
// its types, common/leave/LeaveTexts) as a list of labels read with codeLabel, and its list
// titles as a DetailTitles (the leave's: {"请假条", "我的请假审批", "的请假条"}; a feature
// whose record names the status or the proposer under other keys sets statusKey, proposerKey
// and nameKey).

// Approval status 0 to 5: label and colour (six hex digits) per front-end; any other code
// gives an empty label.
struct StatusLook {
    const char* label;
    const char* iosColour;
    const char* androidColour;
};
const StatusLook* statusLook(int code);
std::string statusLabel(const Json& code);                 // by the text form "0" to "5"
std::string statusColour(const Json& code, sim::Os os);    // empty for an unknown code

// The label of a code among a feature's labels of codes 0, 1, 2 ... (the leave types): by
// the code's text form; empty for any other code.
std::string codeLabel(const Json& code, const std::vector<std::string>& labels);

// The list tabs (their captions and count keys are the feature's TabTexts).
enum Tab { kSent = 0, kReceived = 1, kArchived = 2 };

// Viewer role: "1" approver, "2" copy-to person; "0" (archived rows) counts as an approver.
bool isCopyToPerson(const Json& role);

// The own-request test: iOS compares the text forms, Android the numbers.
bool isOwnRequest(const Json& proposerId, const Json& loginUserId, sim::Os os);
// Status 0 (a stored draft) or 5 (recalled).
bool isDraftStatus(const Json& status);

// The title with which an iOS list opens the detail of a row: the draft title for the user's
// own request in status 0 or 5, the own title for the user's own request in any other status,
// and the proposer's name followed by the suffix for anyone else's.
struct DetailTitles {
    std::string draft;        // "请假条"
    std::string own;          // "我的请假审批"
    std::string otherSuffix;  // "的请假条"
    std::string statusKey = "applystatus";
    std::string proposerKey = "proposerID";
    std::string nameKey = "proposerName";
};
std::string iosDetailTitle(const Json& row, const Json& loginUserId, const DetailTitles& titles);

// A time key of a row or record (whole seconds) formatted in local time with the pattern; the
// empty text when the key is missing, null or empty.
std::string timeOfKey(const Json& record, const std::string& key, const std::string& pattern);

// The text form of a code as the lists compare it ("3" for 3 or "3").
std::string codeText(const Json& code);

// Android readers of an id or name list: split keeping empty pieces, and take as many
// entries as the text holds commas (getCharNums), so the piece behind the last comma is never
// read ("12,34" gives one entry).
int getCharNums(const std::string& text, const std::string& ch);
std::vector<std::string> androidListEntries(const std::string& text);
// iOS readers: split at commas, empty pieces dropped, the null object giving none.
std::vector<std::string> iosListEntries(const Json& value);

}  // namespace vm::common::approval
