/*
 * Shows three entries in one rounded block, each leading to the application list. The table pairs
 * a text with a member function; viewDidLoad makes a row for each pair and has a tap call the
 * function on this controller. The three handlers meet in openList and differ only in the tab and
 * title they pass.
 */
#include "ios/VMKProgressOfApproveView.h"

#include "common/FunctionIds.h"
#include "common/ios/FormRows.h"
#include "host/ios/ImageView.h"
#include "host/ios/VMPlugin.h"

using namespace vm::ios;
namespace common = vm::common;

namespace plugin_10007 {

namespace {
constexpr double kRowHeight = 50;

struct Entry {
    const char* text;
    void (VMKProgressOfApproveView::*handler)();
};
const Entry kEntries[] = {
    {"我发起的审批", &VMKProgressOfApproveView::onMyApproveClicked},
    {"我收到的审批", &VMKProgressOfApproveView::onRecivApproveClicked},
    {"已审批", &VMKProgressOfApproveView::onDoneWaitApproveClicked},
};
}  // namespace

void VMKProgressOfApproveView::init() { VMViewController::init(); }

void VMKProgressOfApproveView::viewDidLoad() {
    VMViewController::viewDidLoad();
    double w = vmViewWidth() - 20;
    // The 3 stands for the length of kEntries; a further entry needs a higher block, or its row
    // lies below the border.
    auto block = View::create(Rect{10, topY() + 10, w, kRowHeight * 3});
    block->setBackgroundColor(colors::white());
    block->setBorder(1, colorWithHexString("DDDDDD"));
    block->setCornerRadius(6);
    double y = 0;
    for (auto& entry : kEntries) {
        auto row = View::create(Rect{0, y, w, kRowHeight});
        common::addLabel(*row, Rect{15, 0, w - 50, kRowHeight}, entry.text, 16);
        // The arrow ends 15 before the right edge and is centred in height: (50 - 14) / 2 = 18
        // above and below.
        auto arrow = ImageView::create(Rect{w - 23, (kRowHeight - 14) / 2, 8, 14});
        arrow->setImage(VMPlugin::pluginImage("rightImg.png"));
        row->addSubview(arrow);
        auto handler = entry.handler;
        row->addTapGesture([this, handler] { (this->*handler)(); });
        block->addSubview(row);
        // The line is added after its row so that it lies on top of it; the lines fall at 50 and
        // 100, with none above the first row.
        if (y > 0) {
            auto line = View::create(Rect{0, y, w, 0.5});
            line->setBackgroundColor(colorWithHexString("DDDDDD"));
            block->addSubview(line);
        }
        y += kRowHeight;
    }
    view()->addSubview(block);
}

// The tab travels as "category" in the opening data, while "functionExt" names the list to open;
// the title is given separately because one list serves all three entries.
void VMKProgressOfApproveView::openList(int tab, const char* title) {
    doVelmorController_columnJSON_titleText(
        0, vm::Json{{"functionExt", common::fn::kApplicationList}, {"function", 0}, {"category", tab}}, title);
}

void VMKProgressOfApproveView::onMyApproveClicked() { openList(0, "我发起的审批列表"); }
void VMKProgressOfApproveView::onRecivApproveClicked() { openList(1, "我收到的审批列表"); }
void VMKProgressOfApproveView::onDoneWaitApproveClicked() { openList(2, "已审批列表"); }

}  // namespace plugin_10007
