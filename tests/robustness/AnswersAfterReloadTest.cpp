// An Android question, dialog, chooser or editor whose answer sends is answered for the record as
// last loaded: a reload (a refresh, the end of a comment) can come while it is open, and where
// the reloaded record no longer offers the step, the answer sends nothing and the screen stays as
// it was; where the reload kept the step, the answer sends as ever. Each case opens the answer on
// a demo record, reloads a changed record, then answers.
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

struct AnswerCase {
    const char* name;
    int plugin;
    const char* function;
    long long item;
    const char* column;    // the opening's column record, as JSON text
    const char* opened;    // the demo record's changes as served at the opening, as JSON text
    const char* reloaded;  // the changes of the record the reload brings
    int reload;            // the command that reloads the screen
    std::function<void(Session&)> ask;     // opens the answer
    std::function<void(Session&)> answer;  // answers it
    bool sends;            // the reload kept the step
};

void tapping(Session& s, const std::vector<std::string>& texts) {
    for (auto& t : texts) s.tap(t);
}
std::function<void(Session&)> taps(std::vector<std::string> texts) {
    return [texts](Session& s) { tapping(s, texts); };
}
std::function<void(Session&)> titleBarStep() {
    return [](Session& s) { s.tapBar(true); };
}
// Taps the text, then types into the dialog's field.
std::function<void(Session&)> writeIn(std::string tap, std::string text) {
    return [tap, text](Session& s) {
        s.tap(tap);
        s.type(text);
    };
}


const std::vector<AnswerCase> kAnswers = {
    // The application details' controls: the decision dialogs, the title bar's questions, the
    // draft page's questions, and a reply to a message.
    {"leaveAgreeAfterBecomingCopyTo", 10026, "companyleaveapply", 301, R"({"contentId": 301, "category": 1})", "{}",
     R"({"personType": "2"})", command::kMessageDone, writeIn("同意", "同意"), taps({"确定"}), false},
    {"leaveDisagreeAfterAnotherRefused", 10026, "companyleaveapply", 301, R"({"contentId": 301, "category": 1})", "{}",
     R"({"applystatus": 4})", command::kMessageDone, writeIn("不同意", "不行"), taps({"确定"}), false},
    {"leaveAgreeAfterItsApproval", 10026, "companyleaveapply", 301, R"({"contentId": 301, "category": 1})", "{}",
     R"({"applystatus": 3, "replylist": [{"replystatus": "1", "replyBody": "好", "replytime": 1425776700, "userName": "张三"}]})",
     command::kMessageDone, writeIn("同意", "同意"), taps({"确定"}), false},
    {"leaveAgreeStillTheApproversTurn", 10026, "companyleaveapply", 301, R"({"contentId": 301, "category": 1})", "{}",
     R"({"applystatus": 2})", command::kMessageDone, writeIn("同意", "同意"), taps({"确定"}), true},
    {"leaveRecallAfterItsApproval", 10026, "companyleaveapply", 302, R"({"contentId": 302, "category": 0})", "{}",
     R"({"applystatus": 3})", command::kMessageDone, titleBarStep(), taps({"确定"}), false},
    {"leaveDraftSubmitAfterItsSubmission", 10026, "companyleaveapply", 303, R"({"contentId": 303, "category": 0})",
     R"({"approverID": "2002,", "approverName": "李四,"})", R"({"applystatus": 1})", command::kMessageDone,
     taps({"提交申请"}), taps({"确定"}), false},
    {"leaveDraftDeleteAfterItsSubmission", 10026, "companyleaveapply", 303, R"({"contentId": 303, "category": 0})", "{}",
     R"({"applystatus": 1})", command::kMessageDone, taps({"删除"}), taps({"确定"}), false},
    {"leaveReplyToAMessageNoLongerListed", 10026, "companyleaveapply", 304, R"({"contentId": 304, "category": 1})", "{}",
     R"({"messagelist": []})", command::kMessageDone, writeIn("新婚快乐", "谢谢"), taps({"确定"}), false},
    {"leaveReplyToAMessageStillListed", 10026, "companyleaveapply", 304, R"({"contentId": 304, "category": 1})", "{}",
     R"({"days": "11天"})", command::kMessageDone, writeIn("新婚快乐", "谢谢"), taps({"确定"}), true},
    {"tripArchiveAfterItsRecall", 10032, "companybusiness", 7205, R"({"contentId": 7205, "category": 1})", "{}",
     R"({"businessstatus": 5})", command::kMessageDone, titleBarStep(), taps({"确定"}), false},
    {"tripAgreeAfterItsApproval", 10032, "companybusiness", 7201, R"({"contentId": 7201, "category": 1})", "{}",
     R"({"businessstatus": 3})", command::kMessageDone, writeIn("同意", "同意"), taps({"确定"}), false},
    {"projectApplicationDisagreeAfterItsRefusal", 10038, "companyeventapply", 8501,
     R"({"contentId": 8501, "category": 1})", "{}", R"({"eventStatus": "4"})", command::kMessageDone,
     writeIn("不同意", "不行"), taps({"确定"}), false},
    {"projectApplicationRecallAfterItsApproval", 10038, "companyeventapply", 8502, R"({"contentId": 8502, "category": 0})",
     "{}", R"({"eventStatus": "3"})", command::kMessageDone, titleBarStep(), taps({"确定"}), false},
    // The project hub: "归档" at progress 100 only, the progress editor and "删除" of its person in
    // charge or proposer.
    {"hubArchiveAfterProgress80", 10036, "companyevent", 8001, R"({"contentId": 8001, "category": 0})",
     R"({"schedule": 100})", R"({"schedule": 80})", command::kRefresh, titleBarStep(), taps({"确定"}), false},
    {"hubProgressAfterAHandover", 10036, "companyevent", 8001, R"({"contentId": 8001, "category": 0})", "{}",
     R"({"isMain": 0})", command::kRefresh, writeIn("60%", "70"), taps({"确定"}), false},
    {"hubProgressStillInCharge", 10036, "companyevent", 8001, R"({"contentId": 8001, "category": 0})", "{}",
     R"({"eventName": "新办公楼装修（一期）"})", command::kRefresh, writeIn("60%", "70"), taps({"确定"}), true},
    {"hubDeleteAfterItsReopening", 10036, "companyevent", 8003, R"({"contentId": 8003, "category": 1})", "{}",
     R"({"isEnd": 0, "schedule": 90})", command::kRefresh, titleBarStep(), taps({"确定"}), false},
    // The task plan's status chooser.
    {"taskStatusAfterAHandover", 10044, "companyproject", 9011, R"({"contentId": 9011, "isEnd": 0})", "{}",
     R"({"isMain": 0})", command::kRefresh, taps({"已完成"}), [](Session& s) { s.choose(3); }, false},
    // The service trace detail: every step of its roles.
    {"traceDeadlineAfterItsCompletion", 10052, "companyservicetracker", 9601, R"({"contentId": 9601, "category": 1})",
     "{}", R"({"serviceTrackerstatus": 4})", command::kMessageDone,
     [](Session& s) {
         s.tapValue("截止时间：");
         s.date("2015-03-20 09:00");
     },
     taps({"保存"}), false},
    {"traceCompleteAfterItsCompletion", 10052, "companyservicetracker", 9601, R"({"contentId": 9601, "category": 1})",
     "{}", R"({"serviceTrackerstatus": 4})", command::kMessageDone, writeIn("完成", "已修好"), taps({"确定"}), false},
    {"traceAssignAfterItsCompletion", 10052, "companyservicetracker", 9601, R"({"contentId": 9601, "category": 1})",
     "{}", R"({"serviceTrackerstatus": 4})", command::kMessageDone, taps({"分派"}), taps({"确定"}), false},
    {"traceConcludeAfterAHandover", 10052, "companyservicetracker", 9604, R"({"contentId": 9604, "category": 1})", "{}",
     R"({"personalType": "2"})", command::kMessageDone, writeIn("办结", "已办"), taps({"确定"}), false},
    {"traceAcceptAfterTheResultWasWithdrawn", 10052, "companyservicetracker", 9602, R"({"contentId": 9602, "category": 0})",
     "{}", R"({"result": null})", command::kMessageDone, taps({"确认"}), taps({"确定"}), false},
    {"traceRecallAfterItWasTakenOn", 10052, "companyservicetracker", 9601, R"({"contentId": 9601, "category": 0})",
     R"({"proposer": 1001})", R"({"serviceTrackerstatus": 2})", command::kMessageDone, titleBarStep(), taps({"确定"}),
     false},
    {"traceArchiveAfterItWasReopened", 10052, "companyservicetracker", 9605, R"({"contentId": 9605, "category": 1})", "{}",
     R"({"serviceTrackerstatus": 4})", command::kMessageDone, titleBarStep(), taps({"确定"}), false},
    {"traceDraftSubmitAfterItsSubmission", 10052, "companyservicetracker", 9603, R"({"contentId": 9603, "category": 0})",
     "{}", R"({"serviceTrackerstatus": 1})", command::kMessageDone, taps({"提交申请"}), taps({"确定"}), false},
    // A progress event's reply.
    {"eventReplyToAMessageNoLongerListed", 10049, "companyevolve", 9311, R"({"contentId": 9311, "isEnd": 0})", "{}",
     R"({"itemList": []})", command::kRefresh, writeIn("辛苦了", "应该的"), taps({"确定"}), false},
};

void PrintTo(const AnswerCase& c, std::ostream* os) { *os << c.name; }

class AnswerAfterReload : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(AnswerAfterReload, IsTakenOnlyWhileTheReloadedRecordOffersItsStep) {
    const AnswerCase& c = GetParam();
    Session s = standardSession(sim::Os::Android);
    s.record(c.function, c.item, demoRecord(c.function, c.item, parseJson(c.opened)));
    s.open(c.plugin, parseJson(c.column));
    c.ask(s);
    ASSERT_FALSE(s.host().overlays().empty()) << "the answer is open";
    s.record(c.function, c.item, demoRecord(c.function, c.item, parseJson(c.reloaded)));
    s.command(c.reload);
    s.clearEvents();
    const int screens = s.screenCount();
    c.answer(s);
    if (c.sends) {
        EXPECT_EQ(s.requestLines().size(), 1u);
        return;
    }
    EXPECT_TRUE(s.requestLines().empty());
    EXPECT_EQ(s.screenCount(), screens);
    EXPECT_TRUE(s.host().overlays().empty());
    EXPECT_FALSE(s.host().androidPicker().has_value());
}

INSTANTIATE_TEST_SUITE_P(Android, AnswerAfterReload, ::testing::ValuesIn(kAnswers),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
