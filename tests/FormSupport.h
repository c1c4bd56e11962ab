#pragma once

#include <string>
#include <vector>

#include "host/testing/Session.h"

namespace vm::harness {

// What the tests of the project family's forms and details (projects, task plans, progress
// events) read alike.

// The texts of the row that shows the caption.
inline std::string rowOf(Session& s, const std::string& caption) { return shownTexts(*s.get(caption).parent()); }

// Whether a shown widget shows the plugin picture of that file name.
inline bool shownImage(Session& s, const std::string& name) {
    for (auto* w : s.findAll<ui::Widget>())
        if (w->isShown() && w->showsImage(name)) return true;
    return false;
}

// How often the screen of the plugin closed (the member picker's closings left out).
inline int closings(const Session& s, int pluginId) {
    int n = 0;
    for (auto& line : s.closes()) n += line == "close " + std::to_string(pluginId);
    return n;
}

// The fields of the last request as "key=value", in post order.
inline std::vector<std::string> postedFields(const Session& s) {
    std::vector<std::string> out;
    for (auto& [k, v] : s.lastRequest().fields) out.push_back(k + "=" + v);
    return out;
}

// How the server answers an in-place change (a failed transfer, a refusal, a success), and
// whether the choice then stands.
struct ChangeOutcome {
    const char* name;
    const char* reply;   // null: the transfer fails
    bool stands;
};
inline const ChangeOutcome kChangeOutcomes[] = {
    {"failed", nullptr, false},
    {"refused", R"({"status":0,"message":"项目已归档"})", false},
    {"done", R"({"status":1})", true},
};
// The outcome as the server's answer to the next request.
inline void answerNext(Session& s, const ChangeOutcome& o) {
    if (o.reply) s.reply(o.reply);
    else s.replyFail();
}

}  // namespace vm::harness
