/*
 * Builds the labels, panels, hints, chevrons and bottom buttons of the form screens. The add
 * functions compute a frame, attach the new view to its parent and return it for further
 * adjustment. Pieces at a row's right end are placed from the row's frame at that moment, so the
 * row needs its final size first.
 */
#include "common/ios/FormRows.h"

namespace vm::common {

ios::LabelPtr addLabel(ios::View& into, ios::Rect frame, const std::string& text, double size) {
    return addLabel(into, frame, text, ios::systemFontOfSize(size));
}

ios::LabelPtr addLabel(ios::View& into, ios::Rect frame, const std::string& text, ios::Font font) {
    auto label = ios::Label::create(frame);
    label->setText(text);
    label->setFont(font);
    into.addSubview(label);
    return label;
}

ios::ViewPtr addRowPanel(ios::View& into, ios::Rect frame) {
    auto row = ios::View::create(frame);
    row->setBackgroundColor(ios::colors::white());
    row->setBorder(0.5, ios::colorWithHexString("DDDDDD"));
    into.addSubview(row);
    return row;
}

// The text is set before it is measured, and a height equal to rowHeight still counts as fitting.
// With rowHeight 40, a text 40 high leaves the row at 40; one 41 high gives a row of 51 and a
// value of 41 at y 5. A later short text brings the row back to rowHeight.
bool showWrappedValue(ios::View& row, ios::Label& value, const std::string& text, double rowHeight, double valueY) {
    value.setText(text);
    const ios::Rect r = row.frame();
    const ios::Rect l = value.frame();
    double h = value.textHeight();
    bool grown = h > rowHeight;
    row.setFrame(ios::Rect{r.x, r.y, r.width, grown ? h + 10 : rowHeight});
    value.setFrame(ios::Rect{l.x, grown ? 5 : valueY, l.width, grown ? h : 20});
    return grown;
}

ios::LabelPtr addRequiredHint(ios::View& row) {
    // The hint ends 24 points from the right edge (60 - 36), which leaves 4 points before a
    // chevron, whose left side is at 20.
    ios::Rect r = row.frame();
    auto hint = addLabel(row, ios::Rect{r.width - 60, 0, 36, r.height}, "必填", 14);
    hint->setTextColor(ios::colors::lightGray());
    hint->setTextAlignment(ios::TextAlignment::Right);
    return hint;
}

ios::ImageViewPtr addChevron(ios::View& row, const ios::ImagePtr& image) {
    ios::Rect r = row.frame();
    // Centred vertically: in a row 40 high the 14-point picture starts at y 13.
    auto chevron = ios::ImageView::create(ios::Rect{r.width - 20, (r.height - 14) / 2, 8, 14});
    chevron->setImage(image);
    row.addSubview(chevron);
    return chevron;
}

SendDraftButtons addSendDraftBar(ios::VMViewController& screen, double height, const std::string& sendTitle,
                                 std::function<void()> onSend, std::function<void()> onDraft) {
    const double w = screen.vmViewWidth();
    // The bar's bottom edge meets the bottom of the screen's usable area, which starts at topY().
    const double y = screen.topY() + screen.vmViewHeight() - height;
    // Both buttons share y, height and half the width: on a screen 320 wide they start at 0 and
    // 160.
    auto make = [&](double x, const std::string& title, const char* colour, std::function<void()> action) {
        auto b = ios::Button::create(ios::Rect{x, y, w / 2, height});
        b->setTitle(title);
        b->setBackgroundColor(ios::colorWithHexString(colour));
        b->addTarget(std::move(action));
        screen.view()->addSubview(b);
        return b;
    };
    SendDraftButtons bar;
    bar.send = make(0, sendTitle, "45BDE4", std::move(onSend));
    bar.draft = make(w / 2, "保存草稿", "F9B89C", std::move(onDraft));
    return bar;
}

}  // namespace vm::common
