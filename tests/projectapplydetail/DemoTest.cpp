// The project application detail's part of the built-in demo runs through on the real package.
#include "ProjectApplyDetailSupport.h"
#include "tests/DemoSupport.h"

namespace {

TEST(ProjectApplyDetailDemo, RunsAndSendsEachRequest) {
    auto run = vm::harness::runDemoPart("85-projectapplydetail.scenario");
    ASSERT_TRUE(run.ok) << run.out;
    // The lines come in two forms: on iOS func stands apart from the posted fields, on Android a
    // "-" takes its place and func and the masked ticket lead the fields. Each line is sought with
    // its line break, so nothing may follow the last field, while the order of the lines is not
    // checked.
    for (const char* line : {
             "alert \"提示\" \"该审批人已存在！\"",
             "request item_edit func=companyeventapply opinion=yes&itemid=8501&replyBody=同意，尽快搬"
             "&approverID=1003,1001,1005,&CC=1006,1007,",
             "request item_edit func=companyeventapply itemid=8502&opinion=recall&replyBody=撤回",
             "request item_add func=companyeventapply itemid=8503&eventName=年会筹备&eventStart=&eventEnd=1433066400"
             "&address=上海市浦东新区世纪大道100号&budget=30000&remarks=&mainUser=1004,&approverID=1003,&CC=",
             "open 10039 \"项目申请\" {\"contentId\":8504,\"function\":0,\"functionExt\":10039}",
             "request item_add func=companyeventapply eventName=客户培训中心&eventStart=1427850000&eventEnd=1443607200"
             "&address=北京市朝阳区建国路88号&budget=200000&remarks=租用两层用于客户培训&mainUser=1002,&approverID=1003,"
             "&CC=1006,&budgetName=&prices=&explains=",
             "request item_edit - func=companyeventapply&ticket=***&opinion=yes&itemid=8501&replyBody=同意，尽快搬"
             "&approverID=1003,1001,1005,&CC=1006,1007,",
             "request item_edit - func=companyeventapply&ticket=***&opinion=recall&replyBody=&itemid=8502",
             "request item_add - func=companyeventapply&ticket=***&eventName=年会筹备&eventStart=1432116000"
             "&eventEnd=1433066400&address=&budget=30000&mainUser=1004,&approverID=1003,&CC=&remarks=&itemid=8503",
             "request item_edit - func=companyeventapply&ticket=***&opinion=reply&replyBody=展位在几号馆？&itemid=8505",
             "request item_edit - func=companyeventapply&ticket=***&opinion=comment&replyBody=三号馆&itemid=8591",
         })
        EXPECT_NE(run.out.find(std::string(line) + "\n"), std::string::npos) << line;
    // After the reply the detail is drawn again from the reloaded record.
    std::size_t last = run.out.rfind("screen 10038");
    // Without this stop, a run that printed no such screen would search from npos, find nothing,
    // and pass the check that "提交评论中" is absent.
    ASSERT_NE(last, std::string::npos);
    // The search starts at the last printed detail, because the output holds the whole run and an
    // earlier screen must not answer for the final one.
    EXPECT_NE(run.out.find("TextView \" 评论(1)\"", last), std::string::npos);
    EXPECT_EQ(run.out.find("提交评论中", last), std::string::npos);
}

}  // namespace
