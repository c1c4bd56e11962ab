// An Android form or editor whose send fails or is refused keeps what the user entered: it stays
// open as it was (the host's toast says why), and sending again posts the same fields; once a send
// goes through, the form closes. Each case fills a form of the demo's data, then sends it three
// times: on a failed transfer, on a refusal, and on a success.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "RobustnessSupport.h"
#include "host/testing/Session.h"

using namespace vm;
using namespace vm::harness;
using namespace vm::harness::robustness;

namespace {

struct FormCase {
    const char* name;
    int plugin;
    const char* column;                  // the opening's column record, as JSON text
    std::function<void(Session&)> fill;  // what the user enters
    std::vector<std::string> send;       // the taps that send it (the button, the confirmation)
};

const std::vector<FormCase> kForms = {
    {"leaveForm", 10025, R"({})",
     [](Session& s) {
         s.fill("请假时长：", "2");
         s.fill("请假事由：", "家中有事");
         s.tap("审批人       必填");
         s.members(Json::array({member("34", "李四")}));
     },
     {"提交申请", "确定"}},
};

class KeptInput : public ::testing::TestWithParam<FormCase> {};

TEST_P(KeptInput, AFailedOrRefusedSendKeepsTheFormAndItsInput) {
    const FormCase& c = GetParam();
    Session s = standardSession(sim::Os::Android);
    serveDemoData(s);
    s.open(c.plugin, parseJson(c.column));
    c.fill(s);
    const std::string filled = s.dump();
    const int screens = s.screenCount();
    auto send = [&] {
        s.clearEvents();
        for (auto& tap : c.send) s.tap(tap);
        auto lines = s.requestLines();
        EXPECT_EQ(lines.size(), 1u);
        return lines.empty() ? std::string() : lines.back();
    };

    s.replyFail();
    const std::string posted = send();
    EXPECT_EQ(s.screenCount(), screens);
    EXPECT_EQ(s.dump(), filled);
    EXPECT_EQ(s.toasts(), std::vector<std::string>{"toast \"网络错误，请检查连接后重试\""});

    s.reply(R"({"status":0,"message":"审批流程已变更"})");
    EXPECT_EQ(send(), posted);
    EXPECT_EQ(s.screenCount(), screens);
    EXPECT_EQ(s.dump(), filled);
    EXPECT_EQ(s.toasts(), std::vector<std::string>{"toast \"审批流程已变更\""});

    s.reply(R"({"status":1,"message":""})");
    EXPECT_EQ(send(), posted);
    EXPECT_EQ(s.screenCount(), screens - 1);
}

INSTANTIATE_TEST_SUITE_P(AndroidForms, KeptInput, ::testing::ValuesIn(kForms),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
