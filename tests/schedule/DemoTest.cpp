// The day schedule's part of the built-in demo runs through on both front-ends.
#include "ScheduleSupport.h"
#include "tests/DemoSupport.h"

namespace {

// Runs the schedule part of the built-in demo once and searches its combined output for a list
// load and for the edit and add requests in both front-ends' formats.
TEST(ScheduleDemo, RunsThroughAndSavesAndAddsOnBothFrontEnds) {
    auto run = vm::harness::runDemoPart("10-schedule.scenario");
    // Stops with the output printed, since the searches need a finished run.
    ASSERT_TRUE(run.ok) << run.out;
    for (const char* line : {
             "load list companyuserschedule 0 &date=2015-03-06\n",
             "request item_edit func=companyuserschedule&itemid=102 ",
             "request item_add func=companyuserschedule&itemid= content=准备周五的评审材料&",
             "request item_edit - itemid=102&",
             "request item_add - ticket=***&func=companyuserschedule&beginTime=1425517200&content=准备周五的评审材料&",
         })
        EXPECT_NE(run.out.find(line), std::string::npos) << line;
}

}  // namespace
