/*
 * Builds a hub of three rows from a table, each opening the application list on its own tab. The
 * rows work on raw touch events: pressing one colours it, and lifting the finger restores the
 * colour and starts the list. Nothing is loaded here, so the screen keeps no state after
 * doColumnView returns.
 */
#include "android/initplugin.h"

#include "common/FunctionIds.h"
#include "common/ServerFunctions.h"
#include "common/android/Dialogs.h"
#include "common/android/FormRows.h"
#include "host/android/VMPlugin.h"

using namespace vm::android;
namespace common = vm::common;

namespace plugin_10007 {

namespace {
struct Entry {
    const char* text;
    int tab;
};
// The number beside a text is the tab its row opens, so reordering the rows means moving both
// together.
const Entry kEntries[] = {{"我发起的审批", 0}, {"我收到的待审批", 1}, {"已审批", 2}};

// The colours are in alpha, red, green, blue order; the leading FF makes them opaque.
constexpr std::uint32_t kRowColour = 0xFFFFFFFFu;
constexpr std::uint32_t kPressedColour = 0xFFFFCC00u;
}  // namespace

ColumnViewPtr InitPlugin::doColumnView(Activity* act, JSONObject&) {
    auto view = VMPlugin::createFunctionEmpty();
    view->setFunctionName(common::server::kApplication);
    view->addLocalId(0);
    view->getTitleBar()->title()->setText("流程审批");

    auto scroll = VMPlugin::createScrollView();
    view->getContentView()->addView(scroll, VMPlugin::createLinearLP(MATCH_PARENT, MATCH_PARENT));
    auto entries = common::linearLayout(LinearLayout::VERTICAL);
    scroll->addView(entries, VMPlugin::createLinearLP(MATCH_PARENT, WRAP_CONTENT));
    int pad = common::getDpValue(act, 15);
    for (auto& entry : kEntries) {
        // The count is zero only before the first row, so three rows get two lines between them.
        if (entries->getChildCount() > 0) {
            auto line = VMPlugin::createLinearLayout();
            line->setBackgroundColor(0xFFDDDDDDu);
            entries->addView(line, VMPlugin::createLinearLP(MATCH_PARENT, 1));
        }
        auto row = common::linearLayout(LinearLayout::HORIZONTAL);
        row->setGravity(gravity::CENTER_VERTICAL);
        row->setPadding(pad, 0, pad, 0);
        row->setBackgroundColor(kRowColour);
        auto text = common::sizedText(17);
        text->setText(entry.text);
        row->addView(text, common::weighted());
        auto arrow = VMPlugin::createImageView();
        arrow->setImageDrawable(VMPlugin::pluginImage("rightImg.png"));
        row->addView(arrow, VMPlugin::createLinearLP(WRAP_CONTENT, WRAP_CONTENT));
        // The listener runs long after the loop has ended, so it captures this number by value.
        int tab = entry.tab;
        row->setOnTouchListener([act, tab](View& v, const MotionEvent& e) {
            if (e.getAction() == MotionEvent::ACTION_DOWN) {
                v.setBackgroundColor(kPressedColour);
            } else if (e.getAction() == MotionEvent::ACTION_UP) {
                v.setBackgroundColor(kRowColour);
                act->startFunctionActivity(0, common::fn::kApplicationList, tab, 0);
            }
            // The press has to be reported as handled, because Android sends the later release
            // only to a view that accepted the press.
            return true;
        });
        entries->addView(row, VMPlugin::createLinearLP(MATCH_PARENT, common::getDpValue(act, 50)));
    }
    return view;
}

}  // namespace plugin_10007
