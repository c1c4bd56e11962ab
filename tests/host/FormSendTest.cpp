// The send piece of the Android screens (common::FormSend) on the frame test plugin's detail
// screen, whose filter is replaced by one that hands every command to the piece: one send at a
// time, ended only by its own end.
#include <gtest/gtest.h>

#include "common/ItemRequests.h"
#include "common/android/FormSend.h"
#include "host/android/Activity.h"
#include "host/android/ColumnView.h"
#include "host/android/Commands.h"
#include "host/testing/Session.h"

namespace command = vm::android::command;

using namespace vm;
using namespace vm::harness;
using android::CommandParam;

namespace {

class FormSendTest : public ::testing::Test {
protected:
    void SetUp() override {
        s.open(10010);
        view = s.host().topActivity()->columnView().get();
        view->setCommandFilter(std::make_shared<android::ColumnViewMethodFilter>(android::FilterHandlers{
            [this](int cmd, const CommandParam& p1, const android::Intent*) {
                send.complete(cmd, p1);
                return 0;
            },
            nullptr,
        }));
        s.clearEvents();
    }
    // A post of the text, its end heard in `ends` (1 went through, 0 not), the screen staying
    // open, or, without `heard`, closing the screen after a success.
    bool post(const std::string& text, bool heard = true) {
        common::FormSend::Ended ended = nullptr;
        if (heard) ended = [this](bool ok) { ends.push_back(ok ? 1 : 0); };
        return send.post("framelist", common::action::kEdit, {{"title", text}}, view, command::kPublishDone,
                         heard ? common::AtEnd::StayOpen : common::AtEnd::CloseOnSuccess, {.successToast = "发布成功！"},
                         ended);
    }
    android::Activity* screen() const { return view->getContext(); }

    Session s = standardSession(sim::Os::Android, VM_TEST_PACKAGE);
    android::ColumnView* view = nullptr;
    common::FormSend send;
    std::vector<int> ends;
};

TEST_F(FormSendTest, ASecondSendBeforeTheFirstHasEndedPostsNothing) {
    EXPECT_TRUE(post("一"));
    EXPECT_TRUE(send.underWay());
    EXPECT_TRUE(screen()->isProgressShown());
    EXPECT_FALSE(post("二"));
    s.idle();
    EXPECT_EQ(s.requestLines().size(), 1u);
    EXPECT_EQ(ends, std::vector<int>{1});
    EXPECT_FALSE(send.underWay());
    EXPECT_FALSE(screen()->isProgressShown());
    // Once it has ended, the next send goes out.
    EXPECT_TRUE(post("三"));
    s.idle();
    EXPECT_EQ(s.requestLines().size(), 2u);
    EXPECT_NE(s.requestLines().back().find("title=三"), std::string::npos);
    EXPECT_EQ(ends, (std::vector<int>{1, 1}));
}

TEST_F(FormSendTest, OnlyTheEndOfTheSendUnderWayEndsIt) {
    // Nothing under way: a completion command ends nothing and closes nothing.
    EXPECT_FALSE(send.complete(command::kPublishDone, CommandParam::number(1)));
    ASSERT_TRUE(post("一", false));
    for (auto [cmd, param1] : {std::pair{command::kDraftDone, CommandParam::number(1)},
                               std::pair{command::kMessageDone, CommandParam::number(0)},
                               std::pair{command::kPublishDone, CommandParam()},
                               std::pair{command::kPublishDone, CommandParam("2")}})
        EXPECT_FALSE(send.complete(cmd, param1)) << cmd << " " << param1.text();
    EXPECT_TRUE(send.underWay());
    EXPECT_TRUE(s.closes().empty());
    // Its own end: after a success the toast, and the screen closes.
    s.idle();
    EXPECT_EQ(s.toasts(), std::vector<std::string>{"toast \"发布成功！\""});
    EXPECT_EQ(s.closes(), std::vector<std::string>{"close 10010"});
}

TEST_F(FormSendTest, AFailedSendLeavesTheScreenOpenForAnotherTry) {
    s.replyFail();
    ASSERT_TRUE(post("一", false));
    s.idle();
    EXPECT_TRUE(s.closes().empty());
    EXPECT_FALSE(send.underWay());
    EXPECT_TRUE(post("一", false));
}

// A send that is not an API task (the data uploader): ended by its command after it went through
// and by its failure's with param1 0 alone; its busy indicator goes at its end.
TEST_F(FormSendTest, ASendOfItsOwnEndsByEitherOfItsCommands) {
    int started = 0;
    auto run = [&] {
        return send.run(view, {command::kUploadDone, command::kCloseRequest}, [&] { ++started; },
                        common::AtEnd::StayOpen, {.progressTitle = "提示", .progressText = "提交申请"},
                        [this](bool ok) { ends.push_back(ok ? 1 : 0); });
    };
    ASSERT_TRUE(run());
    EXPECT_FALSE(run());
    EXPECT_EQ(started, 1);
    EXPECT_EQ(screen()->progressText(), "提示: 提交申请");
    for (auto [cmd, param1] : {std::pair{command::kCloseRequest, CommandParam()},
                               std::pair{command::kCloseRequest, CommandParam::number(1)},
                               std::pair{command::kUploadDone, CommandParam::number(0)},
                               std::pair{command::kDraftDone, CommandParam::number(1)}})
        EXPECT_FALSE(send.complete(cmd, param1)) << cmd << " " << param1.text();
    EXPECT_TRUE(screen()->isProgressShown());
    EXPECT_TRUE(send.complete(command::kUploadDone, CommandParam::number(1)));
    EXPECT_FALSE(screen()->isProgressShown());
    ASSERT_TRUE(run());
    EXPECT_TRUE(send.complete(command::kCloseRequest, CommandParam::number(0)));
    EXPECT_FALSE(screen()->isProgressShown());
    EXPECT_EQ(ends, (std::vector<int>{1, 0}));
    EXPECT_TRUE(s.closes().empty());
}

}  // namespace
