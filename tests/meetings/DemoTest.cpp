// The meeting minutes' part of the built-in demo runs through on the real package.
#include "MeetingSupport.h"
#include "tests/DemoSupport.h"

namespace {

// Runs the minutes' part of the demo and looks up each expected line in its printed output. The
// requests come in two shapes, the iOS one with the function first and the Android one with a dash
// and a masked ticket, so both forms are covered. Each search includes the newline, so a line must
// end where the text ends: a further field after "status=1" would fail. Order and repetition of
// the lines are not checked.
TEST(MeetingDemo, RunsAndSendsEachRequest) {
    auto run = vm::harness::runDemoPart("60-meeting.scenario");
    // Stops here and prints the output, since after a failed run the searches below would mostly
    // report follow-on misses.
    ASSERT_TRUE(run.ok) << run.out;
    for (const char* line : {
             "request item_add func=companymeeting toUserId=1002,1003,&time=1425517200&title=周例会&address=三楼会议室"
             "&compereId=张三&recorderId=&participantsId=研发部,赵六,&absentId=&meetingSummary="
             "&meetingDecision=周五前完成测试版本&status=1",
             "request item_add func=companymeeting toUserId=&time=1425517200&title=&address=&compereId=&recorderId="
             "&participantsId=&absentId=&meetingSummary=&meetingDecision=&status=0",
             "request item_add func=companymeeting toUserId=1003,&time=1425623400&title=产品评审会&address=三楼会议室"
             "&compereId=张三&recorderId=&participantsId=产品组&absentId=&meetingSummary=&meetingDecision=下周一前定稿"
             "&itemid=6002&status=1",
             "request item_edit func=companymeeting itemid=6011&pcatid=1",
             "request item_add - func=companymeeting&ticket=***&toUserId=1002,1003,&title=周例会&time=1425517200"
             "&address=&compereId=张三&recorderId=&participantsId=研发部赵六&absentId=&meetingSummary="
             "&meetingDecision=周五前完成测试版本&status=1",
             "request item_add - func=companymeeting&ticket=***&toUserId=&title=&time=1425517200&address=&compereId="
             "&recorderId=&participantsId=&absentId=&meetingSummary=&meetingDecision=&status=0",
             "request item_add - func=companymeeting&ticket=***&itemid=6002&toUserId=1003,&title=产品评审会"
             "&time=1425623400&address=三楼会议室&compereId=张三&recorderId=&participantsId=产品组&absentId="
             "&meetingSummary=&meetingDecision=下周一前定稿&status=1",
             "request item_edit - func=companymeeting&ticket=***&pcatid=1&itemid=6011",
             "toast \"归档成功！\"",
         })
        EXPECT_NE(run.out.find(std::string(line) + "\n"), std::string::npos) << line;
}

}  // namespace
