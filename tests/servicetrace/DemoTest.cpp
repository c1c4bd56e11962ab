// The service tracking part of the built-in demo runs through on the real package.
#include "ServiceTraceSupport.h"
#include "tests/DemoSupport.h"

namespace {

TEST(ServiceTraceDemo, RunsAndSendsEachStep) {
    // Runs the whole scenario first and then searches its collected output, which is also printed
    // if the run itself fails.
    auto run = vm::harness::runDemoPart("96-servicetrace.scenario");
    ASSERT_TRUE(run.ok) << run.out;
    const std::string page = "upload servicetracker https://10.0.0.2/companyservicetracker.do?cid= ";
    // The times are local ones at UTC+8: 1425517200 is 2015-03-05 09:00 and 1425722400 is
    // 2015-03-07 18:00.
    for (const std::string& line : std::vector<std::string>{
             "open 10052 \"李四的服务跟踪\" {\"contentId\":9601,\"function\":0,\"functionExt\":10052}",
          "request item_edit func=companyservicetracker itemid=9601&executor=5005&opinion=process",
          "request item_edit func=companyservicetracker itemid=9602&opinion=yes",
          page + "explain=十楼饮水机不出水&endTime=1425517200&mainUser=3003&CC=",
          "request item_edit - func=companyservicetracker&ticket=***&opinion=finish&result=已疏通排水管&category=0&itemid=9604",
          "request item_edit - func=companyservicetracker&ticket=***&opinion=reply&replyBody=辛苦了&category=0&itemid=9605",
          "request item_edit - func=companyservicetracker&ticket=***&opinion=archive&category=0&itemid=9605",
          page + "ticket=***&explain=十楼饮水机不出水&mainUser=3003&CC=&endTime=1425517200",
          page + "ticket=***&explain=投影仪灯泡不亮&mainUser=3003&CC=4004,&endTime=1425722400&nowImage=96031,96032,"})
        EXPECT_NE(run.out.find(line + "\n"), std::string::npos) << line;
    EXPECT_NE(run.out.find("images=1 add-cell columns=6"), std::string::npos);
}

}  // namespace
