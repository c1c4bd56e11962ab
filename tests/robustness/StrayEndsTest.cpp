// A completion command ends only the send it names, and a member picker's result is taken only
// as the answer of the screen's own opening: a completion with no send of the screen under way,
// or a result that no picker of the screen asked for, changes nothing. Each case opens a screen
// of the demo, delivers the stray command and compares what the screen shows and sends.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "RobustnessSupport.h"
#include "host/android/Commands.h"
#include "host/testing/Session.h"

using namespace vm;
using namespace vm::harness;
using namespace vm::harness::robustness;
namespace command = vm::android::command;

namespace {

struct StrayCase {
    const char* name;
    int plugin;
    const char* column;   // the opening's column record, as JSON text
    int command;
    const char* param1;
    // What the user did before (a pick opened and answered), where anything.
    std::function<void(Session&)> before = nullptr;
};

// A picked member as the host's picker hands it over.
constexpr const char* kPick = R"({"usernamelist": "孙八,", "userlist": "6006_"})";

const std::vector<StrayCase> kStrays = {
    // The deletion and the archive of the minutes detail and the project hub end by their own
    // command alone.
    {"minutesDraftDeletionEnd", 10030, R"({"contentId": 6002, "pcatid": 0, "category": 0})", command::kDraftDone, "1"},
    {"minutesArchiveEnd", 10030, R"({"contentId": 6011, "pcatid": 1, "category": 1})", command::kArchiveDone, "1"},
    {"hubArchiveEnd", 10036, R"({"contentId": 8001, "pcatid": 0, "category": 0})", command::kArchiveDone, "1"},
    {"archivedHubDeletionEnd", 10036, R"({"contentId": 8003, "pcatid": 1, "category": 1})", command::kArchiveDone, "0"},
    // A member picker's result that no picker of the screen opened.
    {"scheduleEditorPick", 10003, R"({"contentId": 102})", command::kMemberPickerResult, "1"},
    {"generalApplicationPick", 10009, R"({})", command::kMemberPickerResult, "1"},
    {"leaveFormPick", 10025, R"({})", command::kMemberPickerResult, "1"},
    {"leaveFormSecondResultOfAPick", 10025, R"({})", command::kMemberPickerResult, "1",
     [](Session& s) {
         s.tap("审批人       必填");
         s.members(Json::array({member("2002", "李四")}));
     }},
    {"leaveDraftPick", 10026, R"({"contentId": 303, "pcatid": 0, "category": 0})", command::kMemberPickerResult, "1"},
    {"minutesFormPick", 10029, R"({})", command::kMemberPickerResult, "1"},
    {"minutesDraftPick", 10030, R"({"contentId": 6002, "pcatid": 0, "category": 0})", command::kMemberPickerResult, "1"},
    {"tripDraftPick", 10032, R"({"contentId": 7203, "pcatid": 0, "category": 0})", command::kMemberPickerResult, "1"},
    {"tripFormPick", 10033, R"({})", command::kMemberPickerResult, "1"},
    {"projectFormPick", 10035, R"({})", command::kMemberPickerResult, "1"},
    {"projectApplicationDraftPick", 10038, R"({"contentId": 8503, "pcatid": 0, "category": 0})",
     command::kMemberPickerResult, "1"},
    {"projectApplicationFormPick", 10039, R"({})", command::kMemberPickerResult, "1"},
    {"basicInformationEditorPick", 10041, R"({"contentId": 8001})", command::kMemberPickerResult, "1"},
    {"taskPlanFormPick", 10043, R"({"pcatid": 9001, "category": 9001})", command::kMemberPickerResult, "1"},
    {"eventFormPick", 10048, R"({"pcatid": 9301, "category": 9301})", command::kMemberPickerResult, "1"},
    {"traceDetailPick", 10052, R"({"contentId": 9601, "category": 0})", command::kMemberPickerResult, "1"},
    {"traceFormPick", 10053, R"({})", command::kMemberPickerResult, "1"},
};

void PrintTo(const StrayCase& c, std::ostream* os) { *os << c.name; }

class StrayCommand : public ::testing::TestWithParam<StrayCase> {};

TEST_P(StrayCommand, ChangesNothing) {
    const StrayCase& c = GetParam();
    Session s = standardSession(sim::Os::Android);
    serveDemoData(s);
    s.open(c.plugin, parseJson(c.column));
    if (c.before) c.before(s);
    const std::string shown = s.dump();
    const int screens = s.screenCount();
    s.clearEvents();
    s.command(c.command, std::string(c.param1), parseJson(kPick));
    EXPECT_EQ(s.screenCount(), screens);
    EXPECT_EQ(s.dump(), shown);
    EXPECT_TRUE(s.toasts().empty());
    EXPECT_TRUE(s.requestLines().empty());
}

INSTANTIATE_TEST_SUITE_P(Android, StrayCommand, ::testing::ValuesIn(kStrays),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
