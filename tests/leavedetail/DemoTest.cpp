// The detail's part of the built-in demo runs through on the real package.
#include <fstream>
#include <sstream>

#include "LeaveDetailSupport.h"
#include "tools/plugin-host/ScenarioRunner.h"

namespace {

std::string readFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(LeaveDetailDemo, RunsAndSendsEachStep) {
    vm::harness::setTimeZone("CST-8");
    std::ostringstream out;
    vm::tool::ScenarioRunner runner(vm::harness::defaultPackagePath(),
                                    {readFile(VM_SOURCE_DIR "/demo/server/30-leavedetail.json")}, out);
    ASSERT_TRUE(runner.runText(readFile(VM_SOURCE_DIR "/demo/30-leavedetail.scenario"))) << out.str();
    for (const char* line :
         {"request item_edit func=companyleaveapply itemid=301&opinion=yes&replyBody=同意，注意休息"
          "&approverID=1001,4004,6006,&CC=5005,",
          "request item_edit func=companyleaveapply itemid=302&opinion=recall&replyBody=撤回",
          "request item_add func=companyleaveapply itemid=303&type=0&beginTime=1426726800&endTime=1426759200"
          "&days=半天&reason=办证&workConnect=&approverID=2002,&CC=",
          "request item_edit - func=companyleaveapply&ticket=***&opinion=reply&replyBody=恭喜恭喜&category=0&itemid=304",
          "request item_edit - func=companyleaveapply&ticket=***&opinion=comment&replyBody=谢谢&category=0&itemid=901"})
        EXPECT_NE(out.str().find(std::string(line) + "\n"), std::string::npos) << line;
}

}  // namespace
