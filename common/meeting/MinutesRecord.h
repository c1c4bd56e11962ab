#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/ItemRequests.h"
#include "host/sim/Events.h"
#include "host/sim/Json.h"

namespace vm::common::meeting {

// Meeting minutes as the three plugins (lists 10028, form 10029, detail 10030) exchange them
// with the server: the list tabs, the published state, the people roles, the text limits and
// the fields of the five item requests in each front-end's post order.

// The list tabs.
inline constexpr int kPublishedByMe = 0;
inline constexpr int kReceived = 1;
inline constexpr int kArchived = 2;

// "meetingstatus": a draft, stored for its writer only, or published to the recipients.
inline constexpr int kDraft = 0;
inline constexpr int kPublished = 1;

// The state label of a list row: "未发布" for 0, "已发布" for 1. iOS shows nothing for any
// other value; Android shows "已发布" for every value but "0".
std::string stateLabel(const Json& meetingstatus, sim::Os os);
// Its colour, six hex digits (iOS 未发布 FB5B47, 已发布 999999; Android FE6C01, FF4040); empty
// where no label shows.
std::string stateColour(const Json& meetingstatus, sim::Os os);

// The five people roles: the caption of their row, the key their value is posted under and
// the key under which the item record names them. Recipients, recorder and absentees travel
// as id lists; host and participants as the free text their field shows.
enum class Role { Recipients, Host, Recorder, Participants, Absentees };
struct RoleKeys {
    const char* posted;
    const char* names;
};
RoleKeys roleKeys(Role role);
std::string roleCaption(Role role, sim::Os os);

// The other captions of the form and the detail.
inline constexpr const char* kTopicCaption = "会议主题：";
inline constexpr const char* kTimeCaption = "会议时间";
inline constexpr const char* kAddressCaption = "会议地点：";
inline constexpr const char* kSummaryCaption = "会议提要：";
inline constexpr const char* kDecisionCaption = "会议决议：";

// Text limits in bytes: a summary longer than 1500 bytes is refused by the iOS forms, a
// decision longer than 6000 bytes by every publishing form; the limits themselves pass.
inline constexpr std::size_t kSummaryLimit = 1500;
inline constexpr std::size_t kDecisionLimit = 6000;
bool summaryTooLong(const std::string& summary);
bool decisionTooLong(const std::string& decision);

// What a publish or a draft posts, each value as the form shows or keeps it; the id lists go
// out without empty entries.
struct MinutesFields {
    std::string toUserId, time, title, address, compereId, recorderId, participantsId, absentId, meetingSummary,
        meetingDecision;
};

// The fields of publishing ("status" "1") or storing a draft ("status" "0"), with "itemid"
// where a stored draft is published: iOS posts "toUserId", "time", "title", ... "itemid"
// just before "status"; Android (after "func" and "ticket") "itemid" first, then "toUserId",
// "title", "time", ... "status".
std::vector<PostField> publishFields(const MinutesFields& minutes, bool draft, sim::Os os,
                                     const std::optional<std::string>& itemId = std::nullopt);
// The fields of an archive: iOS "itemid", "pcatid"; Android "pcatid", "itemid".
std::vector<PostField> archiveFields(const std::string& itemId, const std::string& tab, sim::Os os);

// The Android requests name the completion commands of host/android/Commands.h: published
// kPublishDone, a draft stored or deleted kDraftDone, archived kArchiveDone.

}  // namespace vm::common::meeting
