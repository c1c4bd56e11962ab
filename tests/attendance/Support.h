#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/android/Activity.h"
#include "host/android/ColumnView.h"
#include "host/ios/VMViewController.h"
#include "host/sim/Clock.h"
#include "host/testing/Session.h"
#include "host/ui/Widget.h"

namespace vm::harness {

constexpr const char* kAttendance = "companyattendancerecord";

// A session on the real package, in China Standard Time, on Thursday 2015-03-05 at 09:00,
// signed in as 1001 张三.
inline Session attendanceSession(sim::Os os) {
    return standardSession(os);
}

// Seconds of a local moment of March 2015, in the sessions' time zone (also when no session
// has been made yet).
inline long long march(int day, int hour, int minute) {
    setTimeZone("CST-8");
    return sim::fromLocal(2015, 3, day, hour, minute, 0);
}

// The widget with the tag in any layer, shown or not.
inline ui::Widget* tagged(Session& s, int tag) {
    ui::Widget* found = nullptr;
    for (ui::Widget* layer : s.host().layers())
        ui::forEachInTree(*layer, [&](ui::Widget& w) {
            if (!found && w.tag == tag) found = &w;
        });
    return found;
}

template <class T>
T* shownAs(Session& s, const std::string& text) {
    return dynamic_cast<T*>(s.find(text));
}

// The title of the top screen: iOS the navigation bar's, Android the title bar's.
inline std::string screenTitle(Session& s) {
    if (auto* vc = s.host().topIosController()) return vc->title();
    if (auto* act = s.host().topActivity()) return act->columnView()->getTitleBar()->title()->getText();
    return {};
}

// Request lines from the n-th on.
inline std::vector<std::string> linesFrom(const std::vector<std::string>& lines, std::size_t n) {
    return n >= lines.size() ? std::vector<std::string>{} : std::vector<std::string>(lines.begin() + static_cast<long>(n), lines.end());
}

}  // namespace vm::harness
