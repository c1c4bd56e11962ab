// The progress events' part of the built-in demo runs through on the real package on both
// front-ends.
#include "EventSupport.h"
#include "tests/DemoSupport.h"

namespace {

TEST(ProgressEventDemo, RunsAndSendsEachStep) {
    // A single run drives both front-ends, and their lines can be told apart by the request form.
    // iOS puts func into the query and the rest into the posted fields. Android leaves the query
    // empty, printed as "-", and posts func and the masked ticket ahead of the other fields.
    auto run = vm::harness::runDemoPart("93-progressevent.scenario");
    ASSERT_TRUE(run.ok) << run.out;
    // Each line is searched for with its line break, so extra fields at its end make the search
    // fail. The start is not tied to a line start, and neither the order of the lines nor their
    // number is checked. The same step can differ by front-end: 三层验收 is added with isMilestone=1
    // on iOS and with 0 on Android.
    for (const char* line : {
             R"(open 10047 "项目动态" {"function":0,"functionExt":10047,"isEnd":0,"pcatid":9301})",
             "request item_edit func=companyevolve itemid=9311&opinion=some",
             "request item_add func=companyevolve evolveName=三层验收&evolveTime=1425517200&address=张江路100号"
             "&isMilestone=1&mainUser=1001&pcatid=9301&remarks=",
             "notify companyevolve",
             R"(open 10049 "动态详情" {"contentId":9311,"function":0,"functionExt":10049,"isEnd":0})",
             "request item_edit func=companyevolve itemid=9311&replyBody=辛苦了&opinion=reply",
             "request item_edit func=companyevolve itemid=9321&replyBody=明天验收&opinion=comment",
             "request item_edit func=companyevolve itemid=9311&evolveName=主体结构封顶（十八层）&evolveTime=1425450600"
             "&address=上海市浦东新区张江路88号&isMilestone=1&mainUser=1001&opinion=edit&remarks=十八层全部浇筑完成",
             R"(open 10047 "" {"category":9301,"contentId":0,"function":0,"functionExt":10047})",
             "request item_edit - func=companyevolve&ticket=***&opinion=some&itemid=9311",
             "request item_add - func=companyevolve&ticket=***&evolveName=三层验收&evolveTime=1425517200"
             "&address=张江路100号&isMilestone=0&mainUser=1001&remarks=&pcatid=9301",
             "request item_edit - func=companyevolve&ticket=***&opinion=reply&replyBody=辛苦了&itemid=9311",
             "request item_edit - func=companyevolve&ticket=***&opinion=comment&replyBody=明天验收&category=0&itemid=9321",
             "request item_edit - func=companyevolve&ticket=***&opinion=edit&evolveName=主体结构封顶（十八层）"
             "&evolveTime=1425450600&address=上海市浦东新区张江路88号&isMilestone=1&mainUser=1001"
             "&remarks=十八层全部浇筑完成&itemid=9311",
         })
        EXPECT_NE(run.out.find(std::string(line) + "\n"), std::string::npos) << line;
}

}  // namespace
