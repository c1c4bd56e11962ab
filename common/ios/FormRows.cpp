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

}  // namespace vm::common
