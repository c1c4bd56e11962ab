/*
 * Turns minutes values into what the two front ends show and post. The state functions go through
 * one table lookup, so label and colour stay in step, and both are empty when no row matches. The
 * field builders return ordered lists: the position of a field is part of the result, and the
 * platform argument decides it.
 */
#include "common/meeting/MinutesRecord.h"

#include "common/IdList.h"
#include "common/Text.h"
#include "common/WholeNumber.h"
#include "host/android/JSONObject.h"

namespace vm::common::meeting {

namespace {
struct StateLook {
    const char* label;
    const char* iosColour;
    const char* androidColour;
};
// The row index is the state number, so the order must stay draft, then published.
const StateLook kStates[] = {{"未发布", "FB5B47", "FE6C01"}, {"已发布", "999999", "FF4040"}};

// The row of the state table a value shows, if any: iOS knows the numbers 0 and 1 only (1.0 is
// the number 1, a text "1" matches neither); Android reads the value as text and takes all but
// "0" as 1.
const StateLook* stateOf(const Json& value, sim::Os os) {
    // A value of 2 shows the published row here, while the iOS branch below finds no row for it.
    if (os == sim::Os::Android) return &kStates[android::jsonText(value) == "0" ? 0 : 1];
    auto v = wholeJsonNumber(value);
    return v == kDraft ? &kStates[0] : v == kPublished ? &kStates[1] : nullptr;
}
}  // namespace

std::string stateLabel(const Json& meetingstatus, sim::Os os) {
    const StateLook* s = stateOf(meetingstatus, os);
    return s ? s->label : "";
}

std::string stateColour(const Json& meetingstatus, sim::Os os) {
    const StateLook* s = stateOf(meetingstatus, os);
    return s ? (os == sim::Os::Ios ? s->iosColour : s->androidColour) : "";
}

RoleKeys roleKeys(Role role) {
    switch (role) {
        case Role::Recipients: return {"toUserId", "toUserName"};
        case Role::Host: return {"compereId", "compereName"};
        case Role::Recorder: return {"recorderId", "recorderName"};
        case Role::Participants: return {"participantsId", "participantsName"};
        case Role::Absentees: return {"absentId", "absentName"};
    }
    // Reached only by a value outside the enum; the keys are then empty texts, not null pointers.
    return {"", ""};
}

std::string roleCaption(Role role, sim::Os os) {
    switch (role) {
        case Role::Recipients: return "发送到";
        case Role::Host: return "会议主持";
        case Role::Recorder: return "会议记录";
        case Role::Participants: return os == sim::Os::Ios ? "参会人员" : "参与人员";
        case Role::Absentees: return "缺席人员";
    }
    return {};
}

// The count is in bytes, not characters: at three bytes a character, 500 Chinese characters make
// 1500 and pass, 501 make 1503 and are too long.
bool summaryTooLong(const std::string& summary) { return byteLength(summary) > kSummaryLimit; }
bool decisionTooLong(const std::string& decision) { return byteLength(decision) > kDecisionLimit; }

std::vector<PostField> publishFields(const MinutesFields& m, bool draft, sim::Os os,
                                     const std::optional<std::string>& itemId) {
    std::vector<PostField> out;
    // Without an id the field is left out, not posted empty.
    if (os == sim::Os::Android && itemId) out.push_back({"itemid", *itemId});
    out.push_back({"toUserId", postedIdList(m.toUserId)});
    if (os == sim::Os::Ios) {
        out.push_back({"time", m.time});
        out.push_back({"title", m.title});
    } else {
        out.push_back({"title", m.title});
        out.push_back({"time", m.time});
    }
    // Host and participants skip postedIdList because they are free text, not id lists. The
    // elements of a braced list are const, so f is a copy, and moving from it is fine.
    for (PostField f : {PostField{"address", m.address}, PostField{"compereId", m.compereId},
                        PostField{"recorderId", postedIdList(m.recorderId)},
                        PostField{"participantsId", m.participantsId}, PostField{"absentId", postedIdList(m.absentId)},
                        PostField{"meetingSummary", m.meetingSummary},
                        PostField{"meetingDecision", m.meetingDecision}})
        out.push_back(std::move(f));
    if (os == sim::Os::Ios && itemId) out.push_back({"itemid", *itemId});
    // The status closes the list on both platforms, so new fields belong above it.
    out.push_back({"status", draft ? "0" : "1"});
    return out;
}

std::vector<PostField> archiveFields(const std::string& itemId, const std::string& tab, sim::Os os) {
    if (os == sim::Os::Ios) return {{"itemid", itemId}, {"pcatid", tab}};
    return {{"pcatid", tab}, {"itemid", itemId}};
}

}  // namespace vm::common::meeting
