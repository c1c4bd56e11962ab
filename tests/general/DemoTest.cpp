// The general applications' part of the built-in demo runs through on the real package.
#include "GeneralSupport.h"
#include "tests/DemoSupport.h"

namespace {

// Plays the scenario once and searches its output. iOS requests read "item_edit func=", while
// Android ones have a dash and a masked ticket, so the two forms prove that both front-ends sent
// theirs.
TEST(GeneralDemo, OpensTheListsPublishesAndDecidesOnBothFrontEnds) {
    auto run = vm::harness::runDemoPart("50-general.scenario");
    ASSERT_TRUE(run.ok) << run.out;
    // Each text is searched with a newline added, so it must reach the end of its output line. Its
    // start is not anchored, and the order of the lines is not checked.
    for (const char* line : {
             "open 10008 \"我发起的审批列表\" {\"category\":0,\"function\":0,\"functionExt\":10008}",
             "open 10008 \"我收到的审批列表\" {\"category\":1,\"function\":0,\"functionExt\":10008}",
             "open 10008 \"已审批列表\" {\"category\":2,\"function\":0,\"functionExt\":10008}",
             "load list companyapply 2 ",
             "alert \"提示\" \"不可向自己发送审批！\"",
             "request item_add func=companyapply title=采购投影仪&body=会议室的投影仪坏了，需要新购一台&approverID=1002,1003,&priority=1",
             "request item_edit func=companyapply itemid=5011&opinion=yes&replyBody=同意，尽快采购",
             "toast \"该审批人已存在！\"",
             "request item_add - func=companyapply&title=采购投影仪&body=会议室的投影仪坏了，需要新购一台&ticket=***&priority=1"
             "&approverID=1002,1003,",
             "request item_edit - func=companyapply&ticket=***&itemid=5011&opinion=yes&replyBody=同意，尽快采购",
         })
        EXPECT_NE(run.out.find(std::string(line) + "\n"), std::string::npos) << line;
    // Both reloaded details show the approver's new box.
    std::size_t boxes = 0;
    // Each search starts one place after the last hit, so every occurrence is counted once.
    for (std::size_t at = run.out.find("审批人：张三"); at != std::string::npos; at = run.out.find("审批人：张三", at + 1)) ++boxes;
    EXPECT_EQ(boxes, 2u);
}

}  // namespace
