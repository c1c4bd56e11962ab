// The project applications' part of the built-in demo runs through on the real package.
#include "ProjectApplySupport.h"
#include "tests/DemoSupport.h"

namespace {

// The matches below run on the demo's whole printed output, so the order in which the lines come
// out is not checked, only that they occur.
TEST(ProjectApplyDemo, RunsAndSendsEachRequest) {
    auto run = vm::harness::runDemoPart("83-projectapply.scenario");
    ASSERT_TRUE(run.ok) << run.out;
    // The two posts without a ticket match the iOS form and the two with one the Android form. In
    // both pairs the draft differs from the submit by ending in status=0.
    for (const char* line : {
             "request item_add func=companyeventapply eventName=会议室扩建&eventStart=1426467600&eventEnd=1435626000"
             "&address=上海市徐汇区漕溪北路88号&budget=80000&remarks=扩建两间会议室&mainUser=1002,1004,"
             "&approverID=1003,1005,&CC=1006,&budgetName=&prices=&explains=",
             "request item_add func=companyeventapply eventName=&eventStart=1425517200&eventEnd=1425517200&address="
             "&budget=&remarks=&mainUser=&approverID=&CC=&status=0",
             "finish 10045 {\"eventList\":[\"两层\",\"投影和音响\"],\"nameList\":[\"装修\",\"设备\"],"
             "\"valueList\":[\"25000\",\"10000\"]}",
             "request item_add - func=companyeventapply&ticket=***&eventName=会议室扩建&eventStart=1426467600"
             "&eventEnd=1435626000&address=上海市徐汇区漕溪北路88号&budget=80000&remarks=扩建两间会议室"
             "&mainUser=1002,1004,&approverID=1003,1005,&CC=1006,",
             "request item_add - func=companyeventapply&ticket=***&eventName=&eventStart=1425517200"
             "&eventEnd=1425517200&address=&budget=&remarks=&mainUser=&approverID=&CC=&status=0",
             "alert \"提示\" \"该审批人已存在！\"",
             "toast \"审批人已存在，不能继续添加！\"",
         })
        EXPECT_NE(run.out.find(std::string(line) + "\n"), std::string::npos) << line;
    // The Android itemiser ends with its two items and their running total.
    std::size_t last = run.out.rfind("screen 10045");
    // A failed rfind gives npos, and substr(npos) would throw, so the test must stop here first.
    ASSERT_NE(last, std::string::npos);
    // The text is cut at the last 10045 screen, so an amount or caption printed for an earlier
    // screen cannot decide the checks below.
    std::string itemiser = run.out.substr(last);
    EXPECT_NE(itemiser.find("TextView \"￥25000\""), std::string::npos);
    EXPECT_EQ(itemiser.find("租金："), std::string::npos);
}

}  // namespace
