// The business trips' part of the built-in demo runs through on the real package.
#include "TripSupport.h"
#include "tests/DemoSupport.h"

namespace {

// Plays one scenario and looks for the lines it must leave in the output. The request lines come
// in both platforms' forms: those with "- func=" and a ticket are Android's, the others iOS's.
TEST(TripDemo, RunsAndSendsEachRequest) {
    auto run = vm::harness::runDemoPart("70-trip.scenario");
    // Stops here with the whole output as the message, since the searches below would only repeat
    // the failure.
    ASSERT_TRUE(run.ok) << run.out;
    // Each line is searched with its line break added, so its end must match exactly, and a
    // further field after "&CC=1003," would be noticed. The order of the lines is not checked. The
    // times can be read as China Standard Time: 1425862800 to 1426035600 is 2015-03-09 09:00 to
    // 2015-03-11 09:00.
    for (const char* line :
         {R"(open 10032 "我的出差审批" {"category":0,"contentId":7001,"function":0,"functionExt":10032,"pcatid":0})",
          R"(open 10032 "" {"category":0,"contentId":7001,"function":0,"functionExt":10032})",
          "alert \"提示\" \"你已添加该审批人！\"",
          "request item_add func=companybusiness starting=北京&destination=上海&reason=参加客户的年度技术交流会"
          "&workConnect=日常工作交给李四&travelUser=1001,1005,&days=3天&startTime=1425862800&backTime=1426035600"
          "&prices=3000&approverID=1002,1004,&CC=1003,1006,",
          "request item_add func=companybusiness starting=&destination=&reason=&workConnect=&travelUser=&days="
          "&startTime=1425517200&backTime=1425517200&prices=&approverID=&CC=&status=0",
          "request item_add func=companybusiness starting=北京&destination=成都&reason=项目验收&workConnect=日常工作交给李四"
          "&travelUser=1001,1005,&days=3天&startTime=1425519000&backTime=1425778200&prices=3000&approverID=1002,1004,&CC=1003,",
          "toast \"该用户已是出差人！\"",
          "toast \"审批人已存在，不能添加！\"",
          "request item_add - func=companybusiness&ticket=***&starting=北京&destination=上海&startTime=1425859500"
          "&backTime=1426069800&travelUser=1001,1005,&reason=参加客户的年度技术交流会&workConnect=日常工作交给李四"
          "&prices=3000&approverID=1002,1004,&CC=1003,1006,&days=3天",
          "request item_add - func=companybusiness&ticket=***&starting=&destination=&startTime=1425517200"
          "&backTime=1425517200&travelUser=0&reason=&workConnect=&prices=&approverID=&CC=&status=0&days="})
        EXPECT_NE(run.out.find(std::string(line) + "\n"), std::string::npos) << line;
    // Both lists show their tabs with the counts.
    EXPECT_NE(run.out.find("TextView \"我收到的(2)\""), std::string::npos);
    // Searched without a line break, so more text may follow on the same line.
    EXPECT_NE(run.out.find("Label \"北京 - 上海\""), std::string::npos);
}

}  // namespace
