// A screen left is gone: once every screen of a session has closed, the widgets it built are gone
// with it, whatever the user tried on it (dialogs, pickers, screens it opened, commands), on both
// front-ends. That what arrives for a screen after it has gone does nothing is checked in
// tests/host/AndroidFrameTest.cpp:
// AndroidModules.AFinishedScreenIsGoneAndWhatComesForItLaterDoesNothing.
#include <gtest/gtest.h>

#include <string>

#include "RobustnessSupport.h"
#include "host/android/Activity.h"
#include "host/android/ColumnView.h"
#include "host/testing/Explore.h"
#include "host/testing/Session.h"

using namespace vm;
using namespace vm::harness;
using namespace vm::harness::robustness;

namespace {

void leaveEverything(Session& s) {
    for (int guard = 0; guard < 20 && s.screenCount() > 0; ++guard) {
        try {
            s.back();
        } catch (const HarnessError&) {
            // An iOS screen under a sheet or modal: the host's own back closes it below.
        }
        if (s.screenCount() > 0 && s.host().os() == sim::Os::Ios) {
            s.host().popTopIos();
            s.idle();
        }
    }
}

class ScreenLifetime : public ::testing::TestWithParam<std::tuple<sim::Os, std::size_t>> {};

TEST_P(ScreenLifetime, LeavesNoWidgetBehind) {
    auto [os, index] = GetParam();
    const Target& t = kTargets[index];
    SCOPED_TRACE(std::string(sim::osName(os)) + " " + std::to_string(t.plugin) + " " + t.column.dump());
    Session s = standardSession(os);
    serveDemoData(s);
    s.idle();
    const long long before = ui::Widget::liveCount();
    s.open(t.plugin, t.column);
    try {
        exploreEverything(s);
    } catch (const HarnessError&) {
        // A step the screen does not offer.
    }
    leaveEverything(s);
    ASSERT_EQ(s.screenCount(), 0);
    EXPECT_EQ(ui::Widget::liveCount(), before);
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenLifetime,
                         ::testing::Combine(::testing::Values(sim::Os::Ios, sim::Os::Android),
                                            ::testing::Range<std::size_t>(0, kTargets.size())),
                         [](const auto& info) {
                             std::size_t index = std::get<1>(info.param);
                             return std::string(sim::osName(std::get<0>(info.param))) + "_" +
                                    std::to_string(kTargets[index].plugin) + "_" + std::to_string(index);
                         });

// A location request ends with the screen that made it: an Android screen that asks for a fix
// as it opens (the attendance sign-in, the new leave form, the trip application detail and form,
// the new and the edited progress event) and is left before the fix leaves no request waiting.
class LocationRequests : public ::testing::TestWithParam<std::size_t> {};

TEST_P(LocationRequests, EndWithTheScreenThatMadeThem) {
    const Target& t = kTargets[GetParam()];
    SCOPED_TRACE(std::to_string(t.plugin) + " " + t.column.dump());
    Session s = standardSession(sim::Os::Android);
    serveDemoData(s);
    s.open(t.plugin, t.column);
    leaveEverything(s);
    ASSERT_EQ(s.screenCount(), 0);
    EXPECT_TRUE(s.host().location().androidPending.empty());
}

INSTANTIATE_TEST_SUITE_P(Screens, LocationRequests, ::testing::Range<std::size_t>(0, kTargets.size()),
                         [](const auto& info) {
                             return std::to_string(kTargets[info.param].plugin) + "_" + std::to_string(info.param);
                         });

}  // namespace
