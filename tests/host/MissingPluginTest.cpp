// A screen opening a plugin that the package lacks: the opening shows as any other, then the
// host says that there is no such plugin, and the opener stays on top.
#include <gtest/gtest.h>

#include "host/testing/Session.h"

using namespace vm;
using namespace vm::harness;

namespace {

TEST(MissingPlugin, AnOpeningShowsItsLineThenThatThePluginIsMissing) {
    struct Case {
        sim::Os os;
        const char* open;
    } cases[] = {
        {sim::Os::Ios, R"(open 10042 "项目任务" {"function":0,"functionExt":10042,"isEnd":0,"pcatid":7})"},
        {sim::Os::Android, R"(open 10042 "" {"category":7,"contentId":0,"function":0,"functionExt":10042})"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(sim::osName(c.os));
        Session s = standardSession(c.os, VM_TEST_PACKAGE);
        s.open(10010);
        s.clearEvents();
        if (c.os == sim::Os::Ios)
            s.host().openFromIos(Json{{"functionExt", 10042}, {"function", 0}, {"pcatid", 7}, {"isEnd", 0}}, "项目任务");
        else
            s.host().startFunctionActivity(s.host().topActivity(), 0, 10042, 7, 0);
        s.idle();
        EXPECT_EQ(s.host().events().allLines(), (std::vector<std::string>{c.open, "info no plugin 10042"}));
        EXPECT_EQ(s.topPlugin(), 10010);
        EXPECT_EQ(s.screenCount(), 1);
    }
}

}  // namespace
