#include "common/ios/FormRows.h"

#include "host/ios/ImageView.h"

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

ios::LabelPtr addRequiredHint(ios::View& row, double height) {
    auto hint = addLabel(row, ios::Rect{row.frame().width - 60, 0, 36, height}, "必填", 14);
    hint->setTextColor(ios::colors::lightGray());
    hint->setTextAlignment(ios::TextAlignment::Right);
    return hint;
}

void addChevron(ios::View& row, const ios::ImagePtr& picture, double height, double width) {
    double w = width < 0 ? row.frame().width : width;
    auto c = ios::ImageView::create(ios::Rect{w - 20, (height - 14) / 2, 8, 14});
    c->setImage(picture);
    row.addSubview(c);
}

ios::ButtonPtr addActionBarButton(ios::VMViewController& screen, int place, double barHeight, const std::string& title,
                                  const std::string& colour, std::function<void()> action) {
    const double w = screen.vmViewWidth();
    const double half = (w - 30) / 2;
    auto b = ios::Button::create(
        ios::Rect{place == 0 ? 10 : 20 + half, screen.topY() + screen.vmViewHeight() - barHeight + 3, half, 44});
    b->setTitle(title);
    b->setBackgroundColor(ios::colorWithHexString(colour));
    b->setHidden(true);
    b->addTarget(std::move(action));
    screen.view()->addSubview(b);
    return b;
}

}  // namespace vm::common
