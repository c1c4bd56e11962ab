// The projects' part of the built-in demo runs through on the real package on both front-ends.
#include "ProjectSupport.h"
#include "tests/DemoSupport.h"

namespace {

TEST(ProjectDemo, RunsAndSendsEachStep) {
    // The scenario's whole output comes back as one text, which the checks below search.
    auto run = vm::harness::runDemoPart("80-project.scenario");
    // A run that broke off would fail nearly every search below, so the test stops here and prints
    // the output.
    ASSERT_TRUE(run.ok) << run.out;
    // Each line must occur with a line break right after it, so a request with further fields at
    // its end doesn't match; the order of the lines isn't checked. Both spellings of the requests
    // cover adding, progress, archiving and editing. The start 1425517200 is 2015-03-05 09:00 in
    // China Standard Time, and the edited end 1430474400 is 2015-05-01 18:00.
    for (const char* line : {
             "request item_add func=companyevent eventName=员工培训计划&eventStart=1425517200&eventEnd=1425517200"
             "&address=上海市徐汇区漕溪北路&budget=50000&mainUser=1001&member=2002,3003,&remarks=",
             "request item_edit func=companyevent itemid=8001&opinion=edit&schedule=100",
             "request item_edit func=companyevent itemid=8001&opinion=archive",
             "request item_edit func=companyevent itemid=8001&opinion=edit&eventName=新办公楼装修（一期）"
             "&eventStart=1425517200&eventEnd=1430474400&address=上海市浦东新区世纪大道100号&budget=200000"
             "&mainUser=1001&remarks=三层办公区的装修与搬迁",
             "request item_add - func=companyevent&ticket=***&pcatid=0&type=0&eventName=员工培训计划&eventStart=1425517200"
             "&eventEnd=1425517200&address=&budget=&mainUser=1001&member=2002,3003,&remarks=",
             "request item_edit - func=companyevent&ticket=***&itemid=8001&opinion=edit&schedule=100",
             "request item_edit - func=companyevent&ticket=***&itemid=8001&opinion=archive",
             "toast \"归档成功！\"",
             "request item_edit - func=companyevent&ticket=***&pcatid=0&itemid=8001&opinion=edit&type=0&eventName=新办公楼装修"
             "&eventStart=1425517200&eventEnd=1430474400&address=上海市浦东新区世纪大道200号&budget=200000&mainUser=1001"
             "&remarks=三层办公区的装修与搬迁",
             "load list companyevent 1 ",
         })
        EXPECT_NE(run.out.find(std::string(line) + "\n"), std::string::npos) << line;
}

}  // namespace
