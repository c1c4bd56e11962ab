// The harness steps that find what they act on by a typed text or a picture: tap, tapValue,
// fill and tapImage, on widgets added to an open screen of the frame test plugin 10010.
#include <gtest/gtest.h>

#include "host/android/Activity.h"
#include "host/android/ColumnView.h"
#include "host/android/Commands.h"
#include "host/android/Delegates.h"
#include "host/android/ImageTable.h"
#include "host/android/VMPlugin.h"
#include "host/ios/Button.h"
#include "host/ios/Label.h"
#include "host/ios/MemberPicker.h"
#include "host/ios/TextInput.h"
#include "host/ios/VMViewController.h"
#include "host/testing/Session.h"

namespace command = vm::android::command;

using namespace vm;
using namespace vm::harness;

namespace {

// The content of the open Android screen, where the cases put their widgets.
android::LinearLayoutPtr androidContent(Session& s) {
    // The cast gives null for any other kind of view and the result is used at once, so the
    // topmost Android screen must be one built on FunctionEmptyView, as 10010 is.
    auto* view = dynamic_cast<android::FunctionEmptyView*>(s.host().topActivity()->columnView().get());
    return view->getContentView();
}

// One button per text, each noting its text in `tapped` when tapped.
void addAndroidButtons(Session& s, const std::vector<std::string>& texts, std::string& tapped) {
    // Buttons are added in list order, so a later text ends up above an earlier one; the cases
    // about the topmost match rest on that.
    for (const auto& text : texts) {
        auto b = android::VMPlugin::createButton();
        b->setText(text);
        // The handler copies its text, because the loop variable is gone when the tap comes, but
        // refers to `tapped`, so the caller's string must live as long as the buttons can be
        // tapped.
        b->setOnClickListener(android::delegateUtil::createOnClick({[&tapped, text] { tapped = text; }}));
        androidContent(s)->addView(b);
    }
}

TEST(TypedTexts, TapMeetsAShownTextExactlyElseOnceBlanksAreTrimmed) {
    struct Case {
        const char* name;
        std::vector<std::string> shown;   // in tree order: the later one lies above
        std::string typed;
        std::string tapped;               // empty: no widget shows it
    } cases[] = {
        {"exact", {"上班"}, "上班", "上班"},
        {"leading", {"  上班"}, "上班", "  上班"},
        {"trailing", {"请假类型    "}, "请假类型", "请假类型    "},
        {"fullWidth", {"\u3000创建人"}, "创建人", "\u3000创建人"},
        {"tabs", {"\t备注\t"}, "备注", "\t备注\t"},
        {"typedWithBlanks", {"确定"}, "\u3000确定 ", "确定"},
        {"exactBeforeTrimmed", {"上班", "  上班"}, "上班", "上班"},
        {"topmostWins", {"  上班", "上班  "}, "上班", "上班  "},
        {"innerBlanksStay", {"审 批 人"}, "审批人", ""},
        {"blanksAlone", {"  "}, "\u3000", ""},
        {"none", {"下班"}, "上班", ""},
    };
    // Each case gets a session of its own, so buttons left by one case cannot answer the tap of
    // the next.
    for (auto& c : cases) {
        Session s = standardSession(sim::Os::Android, VM_TEST_PACKAGE);
        s.open(10010);
        std::string tapped;
        addAndroidButtons(s, c.shown, tapped);
        // An empty `tapped` marks the cases in which the step has to fail: tap throws when it
        // finds nothing.
        if (c.tapped.empty()) {
            EXPECT_THROW(s.tap(c.typed), HarnessError) << c.name;
        } else {
            s.tap(c.typed);
            // The button notes its untrimmed text, so the comparison also tells which of two
            // buttons that trim to the same text was hit.
            EXPECT_EQ(tapped, c.tapped) << c.name;
        }
    }
}

// Trimming belongs to the steps that act. shows() neither trims nor searches inside a text: "  上班"
// contains "上班", yet only the full text with its blanks counts as shown.
TEST(TypedTexts, ReadingStaysExact) {
    Session s = standardSession(sim::Os::Android, VM_TEST_PACKAGE);
    s.open(10010);
    std::string tapped;
    addAndroidButtons(s, {"  上班"}, tapped);
    EXPECT_FALSE(s.shows("上班"));
    EXPECT_TRUE(s.shows("  上班"));
}

// The last case guards against matching by part: "标题" is contained in the placeholder "请输入标题" but
// is not equal to it, so no field is found.
TEST(TypedTexts, FillTakesTheFieldAfterTheCaptionElseTheFieldWithThatPlaceholderOrHint) {
    struct Case {
        const char* name;
        sim::Os os;
        const char* caption;       // a caption before the field; none when null
        const char* placeholder;   // the field's placeholder (iOS) or hint (Android)
        const char* typed;
        bool found;
    } cases[] = {
        {"captionTrimmed", sim::Os::Android, "地点    ", "", "地点", true},
        {"androidHint", sim::Os::Android, nullptr, "请输入地点", "请输入地点", true},
        {"androidHintTrimmed", sim::Os::Android, nullptr, " 请输入地点", "请输入地点", true},
        {"iosPlaceholder", sim::Os::Ios, nullptr, "请输入标题", "请输入标题", true},
        {"iosPlaceholderFullWidth", sim::Os::Ios, nullptr, "请输入标题\u3000", "请输入标题", true},
        {"noneMatches", sim::Os::Ios, nullptr, "请输入标题", "标题", false},
    };
    for (auto& c : cases) {
        Session s = standardSession(c.os, VM_TEST_PACKAGE);
        s.open(10010);
        // The two platforms read a field's text through different methods; this function hides
        // that, so one check after the branches serves both.
        std::function<std::string()> typedText;
        if (c.os == sim::Os::Android) {
            // The caption has to be added ahead of the field, since fill looks for the field that
            // comes after it in the tree.
            if (c.caption) {
                auto caption = android::VMPlugin::createTextView();
                caption->setText(c.caption);
                androidContent(s)->addView(caption);
            }
            auto field = android::VMPlugin::createEditText();
            field->setHint(c.placeholder);
            androidContent(s)->addView(field);
            typedText = [field] { return field->getText(); };
        } else {
            auto field = ios::TextField::create(ios::Rect{10, 400, 200, 30});
            field->setPlaceholder(c.placeholder);
            s.host().topIosController()->view()->addSubview(field);
            typedText = [field] { return field->text(); };
        }
        // When no field matches, fill throws and nothing is typed, so the case ends here without
        // reading the field.
        if (!c.found) {
            EXPECT_THROW(s.fill(c.typed, "上海"), HarnessError) << c.name;
            continue;
        }
        s.fill(c.typed, "上海");
        EXPECT_EQ(typedText(), "上海") << c.name;
    }
}

TEST(TypedTexts, ADigitsOnlyKeyboardLetsOnlyTheDigitsThrough) {
    // The field is found by its caption (iOS: a text area beside a label) or by its own
    // placeholder or hint (iOS: a text field).
    struct Case {
        const char* name;
        sim::Os os;
        bool digitsOnly;  // iOS number pad, Android number input class
        bool captioned;
        const char* typed;
        // What the field holds after the typing. Characters that are no digits are dropped one by
        // one and the rest closes up: "12a3.5元" loses a, the point and 元 and leaves "1235", rather
        // than ending at the first letter. With letters alone the field stays empty and fill still
        // succeeds.
        const char* kept;
    } cases[] = {
        {"iosNumberPad", sim::Os::Ios, true, true, "12a3.5元", "1235"},
        {"iosLettersOnly", sim::Os::Ios, true, true, "abc", ""},
        {"iosDefault", sim::Os::Ios, false, true, "12a3", "12a3"},
        {"iosNumberPadField", sim::Os::Ios, true, false, "12.5元", "125"},
        {"iosDefaultField", sim::Os::Ios, false, false, "12.5元", "12.5元"},
        {"androidNumber", sim::Os::Android, true, true, "￥1 500", "1500"},
        {"androidText", sim::Os::Android, false, true, "￥1 500", "￥1 500"},
        {"androidNumberHinted", sim::Os::Android, true, false, "12.5元", "125"},
        {"androidTextHinted", sim::Os::Android, false, false, "12.5元", "12.5元"},
    };
    for (auto& c : cases) {
        Session s = standardSession(c.os, VM_TEST_PACKAGE);
        s.open(10010);
        std::function<std::string()> kept;
        if (c.os == sim::Os::Android) {
            if (c.captioned) {
                auto caption = android::VMPlugin::createTextView();
                caption->setText("金额");
                androidContent(s)->addView(caption);
            }
            auto field = android::VMPlugin::createEditText();
            // The filter comes from the field's input type, so it must be set before the text is
            // typed.
            if (c.digitsOnly) field->setInputType(android::inputType::NUMBER);
            if (!c.captioned) field->setHint("金额");
            androidContent(s)->addView(field);
            kept = [field] { return field->getText(); };
        } else if (c.captioned) {
            auto view = s.host().topIosController()->view();
            // The label covers x 10 to 70 and the text area starts at x 80 in the same row; the
            // label is also added first, so the area follows it both on the screen and in the
            // tree.
            auto caption = ios::Label::create(ios::Rect{10, 400, 60, 30});
            caption->setText("金额");
            view->addSubview(caption);
            auto field = ios::TextView::create(ios::Rect{80, 400, 200, 30});
            if (c.digitsOnly) field->setKeyboardType(1);
            view->addSubview(field);
            kept = [field] { return field->text(); };
        } else {
            auto field = ios::TextField::create(ios::Rect{10, 400, 200, 30});
            if (c.digitsOnly) field->setKeyboardType(1);
            field->setPlaceholder("金额");
            s.host().topIosController()->view()->addSubview(field);
            kept = [field] { return field->text(); };
        }
        // The same word reaches the field by either way, as its caption or as its placeholder or
        // hint, so one call serves all four arrangements.
        s.fill("金额", c.typed);
        EXPECT_EQ(kept(), c.kept) << c.name;
    }
}

TEST(TypedTexts, APasteGoesPastTheIosNumberPadButNotPastAnAndroidNumberField) {
    // The iOS number pad is only the keyboard; an Android number field's key listener filters
    // the text itself. Either way the field's change handlers run.
    struct Case {
        const char* name;
        sim::Os os;
        bool digitsOnly;
        const char* pasted;
        // On the Android number field the minus sign, the point and 元 fall away, so "-1.5元"
        // becomes "15". The iOS cases keep the pasted text whole, and a plain field keeps even the
        // blanks around " -1 ".
        const char* kept;
    } cases[] = {
        {"iosNumberPad", sim::Os::Ios, true, "-1.5元", "-1.5元"},
        {"iosDefault", sim::Os::Ios, false, " -1 ", " -1 "},
        {"androidNumber", sim::Os::Android, true, "-1.5元", "15"},
        {"androidText", sim::Os::Android, false, " -1 ", " -1 "},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        Session s = standardSession(c.os, VM_TEST_PACKAGE);
        s.open(10010);
        std::function<std::string()> kept;
        // Starts empty and no case expects an empty text, so a handler that never ran would fail
        // the check at the end.
        std::string changed;
        if (c.os == sim::Os::Android) {
            auto field = android::VMPlugin::createEditText();
            if (c.digitsOnly) field->setInputType(android::inputType::NUMBER);
            field->addTextChangedListener([&changed](const std::string& text) { changed = text; });
            androidContent(s)->addView(field);
            // paste names no field: it goes to the one with the focus, so the field must take the
            // focus first, here and in the iOS branch.
            field->requestFocus();
            kept = [field] { return field->getText(); };
        } else {
            auto field = ios::TextView::create(ios::Rect{80, 400, 200, 30});
            if (c.digitsOnly) field->setKeyboardType(1);
            // The handler holds a plain pointer, because it is stored in the field itself; an
            // owning one would make the field keep itself alive.
            field->didChange = [&changed, f = field.get()] { changed = f->text(); };
            s.host().topIosController()->view()->addSubview(field);
            field->becomeFirstResponder();
            kept = [field] { return field->text(); };
        }
        s.paste(c.pasted);
        EXPECT_EQ(kept(), c.kept);
        // The handlers must see the text after filtering: on the Android number field this is
        // "15", not what was pasted.
        EXPECT_EQ(changed, c.kept);
    }
}

TEST(TypedTexts, TapValueTakesTheNthWidgetAfterTheCaptionThatReactsToTaps) {
    Session s = standardSession(sim::Os::Ios, VM_TEST_PACKAGE);
    s.open(10010);
    auto view = s.host().topIosController()->view();
    std::string tapped;
    auto caption = ios::Label::create(ios::Rect{10, 400, 80, 30});
    // The blank at the end makes tapValue find its caption with the same trimming as tap.
    caption->setText("开始时间 ");
    view->addSubview(caption);
    // The three buttons share one frame, so only their order in the tree tells them apart.
    for (const char* name : {"hidden", "date", "time"}) {
        auto b = ios::Button::create(ios::Rect{100, 400, 60, 30});
        b->addTarget([&tapped, name] { tapped = name; });
        // The hidden button comes first but is not counted, which makes "date" number 0 and "time"
        // number 1.
        b->setHidden(std::string(name) == "hidden");
        view->addSubview(b);
    }
    s.tapValue("开始时间");
    EXPECT_EQ(tapped, "date");
    s.tapValue("开始时间", 1);
    EXPECT_EQ(tapped, "time");
    // The count ends with the last widget that can be tapped: number 2 does not exist, and the
    // step throws instead of taking another one. A caption that is not shown fails in the same
    // way.
    EXPECT_THROW(s.tapValue("开始时间", 2), HarnessError);
    EXPECT_THROW(s.tapValue("结束时间"), HarnessError);
}

TEST(TypedTexts, TapImageTakesTheTopmostShownWidgetShowingThatPicture) {
    Session s = standardSession(sim::Os::Ios, VM_TEST_PACKAGE);
    s.open(10010);
    auto view = s.host().topIosController()->view();
    // All three buttons show this one picture, and the step looks for it by its name, so the name
    // alone cannot decide which button is meant.
    auto picture = std::make_shared<ui::Image>();
    picture->name = "add.png";
    std::string tapped;
    for (const char* name : {"first", "second", "hidden"}) {
        auto b = ios::Button::create(ios::Rect{100, 400, 30, 30});
        b->setImage(picture);
        b->addTarget([&tapped, name] { tapped = name; });
        // The button added last would lie on top, but it is hidden, so the tap has to go to
        // "second", the upper one of the two that are shown.
        b->setHidden(std::string(name) == "hidden");
        view->addSubview(b);
    }
    s.tapImage("add.png");
    EXPECT_EQ(tapped, "second");
    EXPECT_THROW(s.tapImage("delete.png"), HarnessError);
    s.tap("删除");  // an alert now covers the screen
    // The buttons are still in the screen beneath; the picture that could be tapped above is out
    // of reach only because of the alert.
    EXPECT_THROW(s.tapImage("add.png"), HarnessError);
}

TEST(MemberPicks, AnIosPickConfirmedWithNobodyTickedHandsOverAnEmptyListAndALeftOneNil) {
    struct Takes : ios::SelectCompanyMemberDelegate {
        // A value that neither outcome can produce, so a delegate that was never called is not
        // mistaken for one that received null.
        Json got = "not called";
        void memberCheckedSelectedEx(const Json& records) override { got = records; }
    };
    for (bool confirmed : {true, false}) {
        SCOPED_TRACE(confirmed);
        Session s = standardSession(sim::Os::Ios, VM_TEST_PACKAGE);
        s.open(10010);
        // The picker is given the address of this local object, so it has to stay alive until the
        // picker has been answered.
        Takes screen;
        auto picker = ios::ColumnControllerFactory::sharedModel().allocVelmorController_columnJSON(105, Json::object());
        picker->setCheckSelectDelegate(&screen);
        s.host().topIosController()->presentModalViewController_animated(picker, true);
        s.idle();
        // Both ways end the picker and both call the delegate; only the value tells them apart. An
        // empty array means confirmed with nobody chosen, null means left, and the two do not
        // compare equal.
        if (confirmed) s.members(Json::array());
        else s.membersNone();
        EXPECT_EQ(screen.got, confirmed ? Json::array() : Json(nullptr));
    }
}

TEST(Pictures, LeavingTheChooserWithoutAPictureDeliversNothing) {
    for (sim::Os os : {sim::Os::Ios, sim::Os::Android}) {
        Session s = standardSession(os, VM_TEST_PACKAGE);
        s.open(10010);
        // The chooser is opened by the screen's own button on iOS and by a command on Android;
        // what follows is the same step for both.
        if (os == sim::Os::Ios) s.tap("图片");
        else s.command(command::kImageRequest);
        s.pictureNone();
        // The screen writes "picture " followed by the path, and shows() compares whole texts, so
        // this would catch a delivery with an empty path.
        if (os == sim::Os::Ios) EXPECT_FALSE(s.shows("picture "));
        else EXPECT_EQ(s.first<android::ImageTable>()->getImageArray().size(), 0);
        EXPECT_THROW(s.picture("/tmp/photo-1.jpg"), HarnessError);  // the chooser has closed
    }
}

}  // namespace
