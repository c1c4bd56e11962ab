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
    std::vector<std::string> closeTaps = {};  // after a success, the taps that close the screen (a status dialog's)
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
    // Group B
    {"newProject", 10035, R"({})",
     [](Session& s) {
         s.fill("项目名称：", "新办公楼装修");
         s.tapValue("负责人");
         s.members(Json::array({member("34", "李四")}));
     },
     {"发布", "确定"}},
    {"newProjectDraft", 10035, R"({})", [](Session& s) { s.fill("项目名称：", "新办公楼装修"); }, {"保存草稿", "确定"}},
    {"basicInformation", 10041, R"({"contentId": 8001})", [](Session& s) { s.fill("项目名称：", "新办公楼装修二期"); },
     {"保存", "确定"}},
    {"newTaskPlan", 10043, R"({"pcatid": 9001, "category": 9001})", [](Session& s) { s.fill("任务名称：  ", "拆除旧隔断"); },
     {"发布", "确定"}},
    {"taskPlanEditor", 10046, R"({"contentId": 9011})", [](Session& s) { s.fill("任务名称：  ", "拆除全部隔断"); },
     {"发布", "确定"}},
    {"newProgressEvent", 10048, R"({"pcatid": 9301, "category": 9301})", [](Session& s) { s.fill("主题：", "主体结构封顶"); },
     {"发布"}},
    {"progressEventEditor", 10050, R"({"contentId": 9311})", [](Session& s) { s.fill("主题：", "主体结构全部封顶"); },
     {"发布"}},
    {"newTrace", 10053, R"({})",
     [](Session& s) {
         s.fill("服务名称：", "修打印机");
         s.fill("服务说明：", "三楼卡纸");
         s.tap("负责人       必填");
         s.members(Json::array({member("3003", "王五")}));
         s.tapImage("add.png");
         s.picture("/tmp/printer.jpg");
     },
     {"提交申请", "确定"}, {"确定"}},
    {"newTraceDraft", 10053, R"({})",
     [](Session& s) {
         s.fill("服务名称：", "修打印机");
         s.tapImage("add.png");
         s.picture("/tmp/printer.jpg");
     },
     {"保存草稿", "确定"}, {"确定"}},
    {"traceDraft", 10052, R"({"contentId": 9603, "category": 0})",
     [](Session& s) {
         s.fill("服务名称：", "会议室投影仪维修");
         s.tapImage("add.png");
         s.picture("/tmp/projector.jpg");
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
    // The request line, and the picture files it uploads.
    auto send = [&] {
        s.clearEvents();
        for (auto& tap : c.send) s.tap(tap);
        auto lines = s.requestLines();
        EXPECT_EQ(lines.size(), 1u);
        return lines.empty() ? std::string() : lines.back() + " files=" + ::testing::PrintToString(s.lastRequest().files);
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
    for (auto& tap : c.closeTaps) s.tap(tap);
    EXPECT_EQ(s.screenCount(), screens - 1);
}

INSTANTIATE_TEST_SUITE_P(AndroidForms, KeptInput, ::testing::ValuesIn(kForms),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
