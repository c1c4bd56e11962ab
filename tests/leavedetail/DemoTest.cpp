// The detail's part of the built-in demo runs through on the real package.
#include "LeaveDetailSupport.h"
#include "tests/DemoSupport.h"

namespace {

// Plays the scenario once and searches its collected output, so other lines and their order do not
// matter; that output is printed when the run fails.
TEST(LeaveDetailDemo, RunsAndSendsEachStep) {
    auto run = vm::harness::runDemoPart("30-leavedetail.scenario");
    ASSERT_TRUE(run.ok) << run.out;
    // Lines with a dash and a ticket have the Android form, the others the iOS form. The newline
    // added in the search stops a line ending in CC= from matching a longer one.
    for (const char* line :
         {"request item_edit func=companyleaveapply itemid=301&opinion=yes&replyBody=同意，注意休息"
          "&approverID=1001,4004,6006,&CC=5005,",
          "request item_edit func=companyleaveapply itemid=302&opinion=recall&replyBody=撤回",
          "request item_add func=companyleaveapply itemid=303&type=0&beginTime=1426726800&endTime=1426759200"
          "&days=半天&reason=办证&workConnect=&approverID=2002,&CC=",
          "request item_edit - func=companyleaveapply&ticket=***&opinion=reply&replyBody=恭喜恭喜&category=0&itemid=304",
          "request item_edit - func=companyleaveapply&ticket=***&opinion=comment&replyBody=谢谢&category=0&itemid=901"})
        EXPECT_NE(run.out.find(std::string(line) + "\n"), std::string::npos) << line;
}

}  // namespace
