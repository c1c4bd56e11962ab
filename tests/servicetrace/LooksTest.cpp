// How the service trace screens look where their texts name a look: the description editors
// of both forms, the draft name's keyboard bar, the Android comment area, and the order of the
// Android list rows. Each look is read as the screen dump prints it.
#include "ServiceTraceSupport.h"
#include "host/android/Activity.h"
#include "host/android/ColumnView.h"
#include "host/android/Layouts.h"
#include "host/android/TextView.h"
#include "host/ios/TextInput.h"
#include "host/ios/Toolbar.h"
#include "host/ios/VMViewController.h"

using namespace servicetrace;
using vm::sim::Os;
using vm::ui::Widget;

namespace {

// What the dump prints after a widget's kind and text (frame, colours, sizes, borders ...).
std::vector<std::string> dumped(const Widget& w) {
    std::vector<std::string> props;
    w.describe(props);
    return props;
}

// A widget of the screen, shown or not, by its text, or by its hint where it has no text.
Widget* widgetShowing(Session& s, const std::string& text) {
    Widget* found = nullptr;
    for (Widget* w : s.findAll<Widget>()) {
        if (found) break;
        if ((w->showsText() && w->shownText() == text) || (w->shownText().empty() && w->placeholderText() == text))
            found = w;
    }
    return found;
}

// One look: the widget (by text or hint; a leading "^" names its parent, "^^" its grandparent)
// and a property as the dump prints it.
struct Look {
    std::string widget;
    std::string property;
};

void expectLooks(Session& s, const std::vector<Look>& looks) {
    for (const Look& look : looks) {
        std::string text = look.widget;
        int up = 0;
        while (!text.empty() && text.front() == '^') {
            text.erase(0, 1);
            ++up;
        }
        Widget* w = widgetShowing(s, text);
        for (int i = 0; w && i < up; ++i) w = w->parent();
        ASSERT_NE(w, nullptr) << look.widget;
        auto props = dumped(*w);
        EXPECT_TRUE(contains(props, look.property)) << look.widget << " lacks " << look.property << " in "
                                                    << vm::ui::dumpTree(*w);
    }
}

// The draft 会议室投影仪 of the user, opened from the sent tab.
Json draft() {
    return traceRecord({{"proposer", 1001}, {"serviceTrackerstatus", 0}, {"pcatid", 0}, {"title", "会议室投影仪"}});
}

std::string frameOf(double x, double y, double w, double h) {
    return "frame=" + vm::ui::formatNumber(x) + "," + vm::ui::formatNumber(y) + "," + vm::ui::formatNumber(w) + "," +
           vm::ui::formatNumber(h);
}

TEST(ServiceTraceLooks, IosDescriptionEditorsStandOnALightGreyPageWithAFullWidthTextArea) {
    struct Case {
        const char* name;
        int plugin;
        const char* description;   // the text or caption whose tap opens the editor
    } cases[] = {{"draft form", 10052, "三楼打印机卡纸"}, {"new form", 10053, "服务说明："}};
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        Session s = standardSession(Os::Ios);
        s.record(kTrace, 9601, draft());
        s.open(c.plugin, c.plugin == 10052 ? Json{{"contentId", 9601}} : Json::object(), "发起服务跟踪");
        if (c.plugin == 10052) s.tap(c.description);
        else s.tapValue(c.description);
        // The editor's text area has the keyboard; its page is the editor's view.
        auto* text = dynamic_cast<vm::ios::TextView*>(vm::ui::focusedWidget());
        ASSERT_NE(text, nullptr);
        auto* page = dynamic_cast<vm::ios::View*>(text->parent());
        ASSERT_NE(page, nullptr);
        vm::ios::VMViewController* editor = page->controller();
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->title(), "服务说明");
        EXPECT_TRUE(contains(dumped(*page), "bg=#EEEEEE"));
        EXPECT_TRUE(contains(dumped(*text), frameOf(0, editor->topY() + 10, editor->vmViewWidth(), 150)))
            << vm::ui::dumpTree(*text);
    }
}

TEST(ServiceTraceLooks, IosTheDraftNamesKeyboardBarIs320By30OnDarkGrey) {
    Session s = standardSession(Os::Ios);
    s.record(kTrace, 9601, draft());
    s.open(10052, Json{{"contentId", 9601}}, "发起服务跟踪");
    s.tap("会议室投影仪");
    auto* name = s.findAs<vm::ios::TextView>("会议室投影仪");
    ASSERT_NE(name, nullptr);
    auto bar = std::dynamic_pointer_cast<vm::ios::Toolbar>(name->inputAccessoryView());
    ASSERT_NE(bar, nullptr);
    auto props = dumped(*bar);
    EXPECT_TRUE(contains(props, "frame=0,0,320,30")) << vm::ui::dumpTree(*bar);
    EXPECT_TRUE(contains(props, "bg=#272727")) << vm::ui::dumpTree(*bar);
    ASSERT_FALSE(bar->items().empty());
    EXPECT_EQ(bar->items().back()->title(), "收起");
    EXPECT_EQ(bar->items().back()->style(), vm::ios::BarButtonItem::Style::Done);
}

TEST(ServiceTraceLooks, AndroidCommentArea) {
    Session s = standardSession(Os::Android);
    Json messages = Json::array(
        {{{"replyid", 1}, {"userID", 3003}, {"userName", "王五"}, {"replytime", kAssigned}, {"replyBody", "收到"}}});
    s.record(kTrace, 9601, traceRecord({{"messagelist", messages}}));
    s.open(10052, Json{{"contentId", 9601}, {"category", 1}});
    const std::string radius = "radius=" + std::to_string(static_cast<int>(5 * s.host().settings().density));
    expectLooks(s, {
                       {"^^我来说两句：", "bg=#FFFFFF"},   // the area is a white panel
                       {"我来说两句：", "bg=#FFFFFF"},     // the input in a white box
                       {"我来说两句：", "border=1,#CCCCCC"},
                       {" 评论(1)", "border=1,#CCCCCC"},   // the count a bordered label
                       {" 评论(1)", "icon-left=commentImage1.png"},
                       {"发表", "color=#FFFFFF"},          // white on blue, rounded
                       {"发表", "bg=#3AADE4"},
                       {"发表", radius},
                       {"王五", "color=#666666"},          // a row: name, time and text one under the other
                       {"^王五", "vertical"},
                       {"03-06 10:30", "color=#999999"},
                       {"收到", "color=#666666"},
                       {"王五", "size=14"},
                       {"收到", "size=16"},
                   });
    Widget* name = widgetShowing(s, "王五");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(vm::harness::shownTexts(*name->parent()->parent()), "王五|03-06 10:30|收到");
}

}  // namespace
