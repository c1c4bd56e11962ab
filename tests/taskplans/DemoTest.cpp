// The task plans' part of the built-in demo runs through on the real package on both front-ends.
#include "TaskPlanSupport.h"
#include "tests/DemoSupport.h"

namespace {

// Plays the scenario once through the demo harness and then looks for each expected line in the
// collected output. A line counts as found wherever it stands, so neither order nor repetition is
// checked. The added newline ties the match to the line's end: an entry ending in "&status=1"
// fails if further fields follow it.
TEST(TaskPlanDemo, RunsAndSendsEachStep) {
    auto run = vm::harness::runDemoPart("90-taskplan.scenario");
    // A failed run stops here and prints its whole output, so the search below doesn't report
    // every line as absent.
    ASSERT_TRUE(run.ok) << run.out;
    // Neighbouring literals without a comma between them join into one expected line, so a stray
    // comma would split a request into two separate searches.
    for (const char* line : {
             R"(open 10042 "项目任务" {"function":0,"functionExt":10042,"isEnd":0,"pcatid":9001})",
             R"(open 10042 "" {"category":9001,"contentId":0,"function":0,"functionExt":10042})",
             "request item_add func=companyproject projectName=采购办公家具&projectStart=1425517200&projectEnd=1425517200"
             "&status=0&isMilestone=1&mainUser=1001&member=2002,3003,&pcatid=9001&remarks=",
             "request item_edit func=companyproject itemid=9011&status=1",
             "request item_edit func=companyproject itemid=9011&member=2002,",
             "request item_edit func=companyproject itemid=9011&projectName=拆除旧隔断（一期）&projectStart=1425258000"
             "&projectEnd=1425981600&status=2&isMilestone=1&mainUser=1001&remarks=三层东侧的隔断全部拆除，清运建筑垃圾",
             "request item_add - func=companyproject&ticket=***&pcatid=9001&projectName=采购办公家具&projectStart=1425517200"
             "&projectEnd=1425517200&status=0&isMilestone=0&mainUser=1001&member=2002,3003,&remarks=",
             "request item_edit - func=companyproject&ticket=***&pcatid=9001&itemid=9011&type=1&status=1",
             "request item_edit - func=companyproject&ticket=***&itemid=9011&member=2002,",
             "request item_edit - func=companyproject&ticket=***&pcatid=9001&itemid=9011&type=1&projectName=拆除旧隔断（一期）"
             "&projectStart=1425258000&projectEnd=1425981600&status=2&isMilestone=1&mainUser=1001"
             "&remarks=三层东侧的隔断全部拆除，清运建筑垃圾",
             "toast \"发布成功！\"",
             "notify companyproject",
         })
        EXPECT_NE(run.out.find(std::string(line) + "\n"), std::string::npos) << line;
}

}  // namespace
