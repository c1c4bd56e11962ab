#pragma once

#include <gtest/gtest.h>

#include <string>

#include "host/testing/Session.h"

namespace vm::harness {

inline constexpr const char* kProjectApply = "companyeventapply";

// The texts the top screen shows (every layer: bars, page, overlays).
inline std::string screenTexts(Session& s) {
    std::string out;
    for (ui::Widget* layer : s.host().layers()) {
        std::string t = shownTexts(*layer);
        if (!t.empty()) out += (out.empty() ? "" : "|") + t;
    }
    return out;
}

// 2015-03-05 09:00 in China Standard Time, the sessions' clock.
inline constexpr const char* kNowSeconds = "1425517200";

// The request's fields as "key=value" in post order.
inline std::vector<std::string> postedFields(const sim::RequestRecord& r) {
    std::vector<std::string> out;
    for (auto& [k, v] : r.fields) out.push_back(k + "=" + (k == "ticket" ? std::string("***") : v));
    return out;
}

}  // namespace vm::harness
