// The attendance part of the built-in demo runs through on both front-ends.
#include "Support.h"
#include "tests/DemoSupport.h"

namespace {

// Runs one scripted part of the demo and searches everything it printed. Requests with "-
// ticket=***" come from Android, those without from iOS.
TEST(AttendanceDemo, SignsInCommentsAndOpensAnEmployeeOnBothFrontEnds) {
    auto run = vm::harness::runDemoPart("40-attendance.scenario");
    ASSERT_TRUE(run.ok) << run.out;
    // Each line is searched from the start of the output, so their order is not checked. The
    // closing \n makes a match reach the line's end: a field appended to a request fails the test.
    for (const char* line : {
             "request item_add func=companyattendancerecord type=1&address=上海市徐汇区漕溪北路88号&latitude=31.2304&"
             "longitude=121.4737&submitTime=1425517200&remark=早会准时\n",
             "request item_edit func=companyattendancerecord itemid=11&descr=今天很准时\n",
             R"(open 10027 "我的考勤" {"function":0,"functionExt":10027,"type":"someone","userid":1001})",
             "request item_edit - ticket=***&func=companyattendancerecord&date=1425517200&descr=收到&itemid=11\n",
             "request item_add - ticket=***&func=companyattendancerecord&type=1&address=上海市徐汇区漕溪北路88号&"
             "remark=早会准时&latitude=31.2304&longitude=121.4737&submitTime=1425517200\n",
             "close 10004\n",
         })
        EXPECT_NE(run.out.find(line), std::string::npos) << line;
}

}  // namespace
