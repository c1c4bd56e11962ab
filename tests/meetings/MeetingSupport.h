#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/testing/Session.h"

namespace vm::harness {

inline const char* kMeeting = "companymeeting";
// 2015-03-05 09:00 in China Standard Time (a Thursday), the sessions' present.
inline const std::string kNow = "1425517200";
// 2015-03-07 09:05 in China Standard Time (a Saturday).
constexpr long long kMarch7At0905 = 1425690300;

// The texts of the row whose caption is shown (the caption's parent).
inline std::string rowOf(Session& s, const std::string& caption) { return shownTexts(*s.get(caption).parent()); }

// The member picker opened by a tap on the caption (the iOS rows), or by the n-th value after it
// that reacts to taps (the Android rows; n 1 the add picture after the names), confirmed with
// the members.
inline void pickByCaption(Session& s, const std::string& caption, const Json& members) {
    s.tap(caption);
    s.members(members);
}
inline void pickByValue(Session& s, const std::string& caption, const Json& members, int n = 0) {
    s.tapValue(caption, n);
    s.members(members);
}

// The iOS summary or decision editor opened by the value after the caption, the text typed and
// confirmed.
inline void editText(Session& s, const std::string& caption, const std::string& text) {
    s.tapValue(caption);
    s.type(text);
    s.tapBar(true);
}

// The posted fields of a request as "key=value" in post order.
inline std::vector<std::string> fieldsOf(const sim::RequestRecord& r) {
    std::vector<std::string> out;
    for (auto& [k, v] : r.fields) out.push_back(k + "=" + v);
    return out;
}

// Minutes 61 as the detail loads them: published, of tab 0, with every role; `fields` replace
// or add keys.
inline Json minutes(const Json& fields = Json::object()) {
    Json r{{"itemid", 61},
           {"pcatid", 0},
           {"meetingstatus", 1},
           {"title", "周例会"},
           {"time", kMarch7At0905},
           {"address", "三楼会议室"},
           {"toUserId", "1002,1003,"},
           {"toUserName", "李四,王五,"},
           {"compereId", "张三"},
           {"compereName", "张三总"},
           {"recorderId", "1004,"},
           {"recorderName", "赵六,"},
           {"participantsId", "全体"},
           {"participantsName", "全体人员"},
           {"absentId", "1005,"},
           {"absentName", "钱七,"},
           {"meetingSummary", "进度"},
           {"meetingDecision", "照办"}};
    for (auto& [k, v] : fields.items()) r[k] = v;
    return r;
}

// The same minutes as a stored draft.
inline Json draft(const Json& fields = Json::object()) {
    Json r = minutes({{"meetingstatus", 0}});
    for (auto& [k, v] : fields.items()) r[k] = v;
    return r;
}

// A text of that many bytes: Chinese characters (three bytes each), then Latin letters.
inline std::string textOfBytes(std::size_t bytes) {
    std::string out;
    for (; bytes >= 3; bytes -= 3) out += "议";
    out.append(bytes, 'a');
    return out;
}

}  // namespace vm::harness
