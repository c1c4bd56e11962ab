/*
 * Draws a fixed form of three bordered rows inside a scroll view. viewDidLoad walks a local table
 * that gives the texts of a row and whether it ends in an arrow, and y carries the next free
 * position down the page.
 */
#include "ios/VacateDetail.h"

#include "host/ios/ImageView.h"
#include "host/ios/Label.h"
#include "host/ios/ScrollView.h"
#include "host/ios/VMPlugin.h"

using namespace vm::ios;

namespace plugin_10006 {

void VacateDetail::init() {
    FunctionDetailEmptyController::init();
    setFunctionName("customercompany");
}

void VacateDetail::viewDidLoad() {
    FunctionDetailEmptyController::viewDidLoad();
    auto scroll = ScrollView::create(Rect{0, topY(), vmViewWidth(), vmViewHeight()});
    struct Row {
        std::vector<std::string> texts;
        bool arrow;
    };
    // The third row has neither texts nor an arrow and appears as an empty frame.
    const Row rows[] = {{{"请假类型", "事假"}, true}, {{"开始时间", "2014-12-19", "09:00"}, true}, {{}, false}};
    double y = 10;
    for (const Row& r : rows) {
        auto frame = View::create(Rect{10, y, vmViewWidth() - 20, 44});
        frame->setBorder(1, colors::lightGray());
        double x = 10;
        for (const auto& text : r.texts) {
            // The labels stand side by side, 90 wide and 5 apart, at 10, 105 and 200.
            auto label = Label::create(Rect{x, 12, 90, 20});
            label->setText(text);
            label->setFont(systemFontOfSize(15));
            frame->addSubview(label);
            x += 95;
        }
        if (r.arrow) {
            // Measured inside the row, which is 20 narrower than the view, so the arrow ends 15
            // before the row's right edge.
            auto arrow = ImageView::create(Rect{vmViewWidth() - 45, 14, 10, 16});
            arrow->setImage(VMPlugin::pluginImage("xiangxi.png"));
            frame->addSubview(arrow);
        }
        scroll->addSubview(frame);
        y += 54;
    }
    // After three steps of 54 from 10, y is 172, which includes a gap of 10 below the last row.
    scroll->setContentSize(Size{vmViewWidth(), y});
    view()->addSubview(scroll);
}

}  // namespace plugin_10006
