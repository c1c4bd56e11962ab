// The trip detail's part of the built-in demo runs through on the real package.
#include "TripDetailSupport.h"
#include "tests/DemoSupport.h"

namespace {

// The scenario is run as a whole and its printed output is searched. A failed run stops the test
// at once and prints that output, since every later search would fail for the same reason.
TEST(TripDetailDemo, RunsAndSendsEachStep) {
    auto run = vm::harness::runDemoPart("72-tripdetail.scenario");
    ASSERT_TRUE(run.ok) << run.out;
    // Each line is searched with a newline appended, so it must end exactly there, but neither the
    // order nor the number of occurrences is checked. Requests without a ticket have the form seen
    // in the iOS tests, those with "- func=" and a ticket the Android form. The two differ in
    // substance too: a recall posts replyBody=撤回 in the first and an empty replyBody in the
    // second.
    for (const char* line :
         {"request item_edit func=companybusiness itemid=7201&opinion=yes&replyBody=同意，注意安全"
          "&approverID=1001,4004,6006,&CC=5005,7007,",
          "request item_edit func=companybusiness itemid=7202&opinion=recall&replyBody=撤回",
          "request item_add func=companybusiness itemid=7203&starting=上海&destination=杭州&reason=培训&workConnect="
          "&travelUser=1001,&days=2天&startTime=1426726800&backTime=1426759200&prices=500&approverID=2002,&CC=",
          R"(open 10033 "出差申请" {"contentId":7204,"function":0,"functionExt":10033})",
          "request item_edit - func=companybusiness&ticket=***&opinion=yes&replyBody=同意&category=0&itemid=7201"
          "&approverID=1001,4004,6006,&CC=5005,7007,",
          "request item_edit - func=companybusiness&ticket=***&opinion=recall&replyBody=&category=0&itemid=7202",
          "request item_add - func=companybusiness&ticket=***&starting=上海&destination=杭州&startTime=1426726800"
          "&backTime=1426759200&travelUser=1001,&reason=培训&workConnect=&prices=500&approverID=2002,&CC=&days="
          "&itemid=7203",
          "request item_add - func=companybusiness&ticket=***&starting=上海&destination=深圳&startTime=1427331600"
          "&backTime=1427418000&travelUser=1001,&reason=项目验收（改期）&workConnect=交给王五&prices=800"
          "&approverID=2002,&CC=5005,&days=1天",
          "request item_edit - func=companybusiness&ticket=***&opinion=reply&replyBody=一路顺风&category=0&itemid=7205",
          "request item_edit - func=companybusiness&ticket=***&opinion=comment&replyBody=到了报个平安&category=0"
          "&itemid=7251"})
        EXPECT_NE(run.out.find(std::string(line) + "\n"), std::string::npos) << line;
    // No newline is appended here, so further text may follow the view's caption on its line.
    EXPECT_NE(run.out.find("TextView \"回复 王五：好的\""), std::string::npos);
}

}  // namespace
