#pragma once

#include <gtest/gtest.h>

#include <string>

#include "host/testing/Session.h"

namespace vm::harness {

// A session on the real package, in China Standard Time, at 2015-03-05 09:00, signed in as
// user 1001.
inline Session leaveSession(sim::Os os) {
    return standardSession(os);
}

// 2015-03-04 14:30 in China Standard Time.
constexpr long long kMarch4At1430 = 1425450600;

// The texts shown under a widget, in tree order, joined with "|" (hidden ones left out).
inline std::string shownTexts(ui::Widget& root) {
    std::string out;
    ui::forEachInTree(root, [&](ui::Widget& w) {
        if (w.showsText() && w.isShown() && !w.shownText().empty()) out += (out.empty() ? "" : "|") + w.shownText();
    });
    return out;
}

}  // namespace vm::harness
