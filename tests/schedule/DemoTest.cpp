// The day schedule's part of the built-in demo runs through on both front-ends.
#include <fstream>
#include <sstream>

#include "ScheduleSupport.h"
#include "tools/plugin-host/DemoData.h"
#include "tools/plugin-host/ScenarioRunner.h"

namespace {

TEST(ScheduleDemo, RunsThroughAndSavesAndAddsOnBothFrontEnds) {
    vm::harness::setTimeZone("CST-8");
    std::ifstream file(VM_SOURCE_DIR "/demo/10-schedule.scenario");
    ASSERT_TRUE(file) << "the demo scenario is missing";
    std::stringstream text;
    text << file.rdbuf();
    std::ostringstream out;
    vm::tool::ScenarioRunner runner(vm::harness::defaultPackagePath(), vm::tool::demoServerFiles(), out);
    ASSERT_TRUE(runner.runText(text.str())) << out.str();
    for (const char* line : {
             "load list companyuserschedule 0 &date=2015-03-06\n",
             "request item_edit func=companyuserschedule&itemid=102 ",
             "request item_add func=companyuserschedule&itemid= content=准备周五的评审材料&",
             "request item_edit - itemid=102&",
             "request item_add - ticket=***&func=companyuserschedule&beginTime=1425517200&content=准备周五的评审材料&",
         })
        EXPECT_NE(out.str().find(line), std::string::npos) << line;
}

}  // namespace
