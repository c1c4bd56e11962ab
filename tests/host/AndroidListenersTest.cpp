// The Android touch and focus-change listeners and the width in ems, on widgets added to an
// open screen of the frame test plugin 10010.
#include <gtest/gtest.h>

#include "host/android/Activity.h"
#include "host/android/ColumnView.h"
#include "host/android/Delegates.h"
#include "host/android/VMPlugin.h"
#include "host/testing/Session.h"

using namespace vm;
using namespace vm::harness;
using namespace vm::android;

namespace {

// Works once a screen whose column view is a FunctionEmptyView is on top, so the tests call it
// after open(10010). The cast result isn't checked, and any other kind of view would make it null.
LinearLayoutPtr content(Session& s) {
    auto* view = dynamic_cast<FunctionEmptyView*>(s.host().topActivity()->columnView().get());
    return view->getContentView();
}

TEST(AndroidTouch, ATapDeliversPressThenLiftAndAConsumedLiftStopsTheClick) {
    for (bool consume : {false, true}) {
        // A fresh session per round keeps the row and listener of the first round out of the
        // second, where the same text is looked up again.
        Session s = standardSession(sim::Os::Android, VM_TEST_PACKAGE);
        s.open(10010);
        auto row = VMPlugin::createLinearLayout();
        auto text = VMPlugin::createTextView();
        text->setText("我发起的审批");
        row->addView(text);
        std::vector<std::string> seen;
        // The press returns false in both rounds; the two rounds differ in the answer to the lift
        // alone, so a missing click can be put down to that answer.
        row->setOnTouchListener([&seen, consume](View&, const MotionEvent& e) {
            seen.push_back(e.getAction() == MotionEvent::ACTION_DOWN ? "down" : "up");
            return consume && e.getAction() == MotionEvent::ACTION_UP;
        });
        row->setOnClickListener(delegateUtil::createOnClick({[&seen] { seen.emplace_back("click"); }}));
        content(s)->addView(row);

        s.tap("我发起的审批");
        EXPECT_EQ(seen, consume ? (std::vector<std::string>{"down", "up"}) : (std::vector<std::string>{"down", "up", "click"}))
            << consume;

        // Press and lift as separate steps give no click even in the round with consume false,
        // where the tap above ended in one.
        seen.clear();
        s.press("我发起的审批");
        EXPECT_EQ(seen, std::vector<std::string>{"down"});
        s.lift("我发起的审批");
        EXPECT_EQ(seen, (std::vector<std::string>{"down", "up"}));
    }
}

TEST(AndroidTouch, AViewWithOnlyATouchListenerTakesTapsAndPressNeedsOne) {
    Session s = standardSession(sim::Os::Android, VM_TEST_PACKAGE);
    s.open(10010);
    auto plain = VMPlugin::createTextView();
    plain->setText("无");
    content(s)->addView(plain);
    // Has to run before the listener is set: the same text view accepts touches afterwards.
    EXPECT_THROW(s.press("无"), HarnessError);
    int downs = 0;
    plain->setOnTouchListener([&downs](View&, const MotionEvent& e) {
        // The comparison adds 1 for a press and 0 for a lift, so one tap leaves the count at 1.
        downs += e.getAction() == MotionEvent::ACTION_DOWN;
        return true;
    });
    s.tap("无");
    EXPECT_EQ(downs, 1);
    EXPECT_NE(s.dump().find("\"无\" touch"), std::string::npos) << s.dump();
}

TEST(AndroidFocus, TheListenerHearsEachGainAndLoss) {
    Session s = standardSession(sim::Os::Android, VM_TEST_PACKAGE);
    s.open(10010);
    std::vector<std::string> seen;
    for (const char* hint : {"标题", "正文"}) {
        auto field = VMPlugin::createEditText();
        field->setHint(hint);
        std::string name = hint;
        field->setOnFocusChangeListener([&seen, name](View&, bool hasFocus) { seen.push_back(name + (hasFocus ? "+" : "-")); });
        content(s)->addView(field);
    }
    s.fill("标题", "一");
    s.fill("标题", "二");   // keeps the focus: nothing to tell
    // Moving to the second field takes the focus from the first, and the loss is heard before the
    // gain: 标题- and then 正文+.
    s.fill("正文", "三");
    // Hiding the keyboard also takes the focus away, which gives the last entry, 正文-.
    s.host().topActivity()->getSystemService().hideSoftInputFromWindow();
    EXPECT_EQ(seen, (std::vector<std::string>{"标题+", "标题-", "正文+", "正文-"}));
}

TEST(AndroidText, TheWidthInEmsShowsInTheDump) {
    Session s = standardSession(sim::Os::Android, VM_TEST_PACKAGE);
    s.open(10010);
    auto title = VMPlugin::createTextView();
    title->setText("标题 ");
    title->setMaxEms(10);
    content(s)->addView(title);
    EXPECT_EQ(title->getMaxEms(), 10);
    // The blank at the end of the title stays inside the quotes, and size=14 shows although the
    // test sets no size.
    EXPECT_NE(s.dump().find("\"标题 \" size=14 max-ems=10"), std::string::npos) << s.dump();
}

}  // namespace
