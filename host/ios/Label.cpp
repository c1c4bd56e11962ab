/*
 * Adds a label's style to the view's printed properties, naming the font every time and the rest
 * only where it differs from the default.
 */
#include "host/ios/Label.h"

namespace vm::ios {

void Label::describe(std::vector<std::string>& props) const {
    View::describe(props);
    props.push_back("font=" + ui::describeFont(font_));
    if (!(textColor_ == colors::black())) props.push_back("color=" + textColor_.hex());
    if (alignment_ == TextAlignment::Center) props.emplace_back("center");
    if (alignment_ == TextAlignment::Right) props.emplace_back("right");
    // A count of 0 is printed too, as lines=0, since only 1 is left out.
    if (lines_ != 1) props.push_back("lines=" + std::to_string(lines_));
}

}  // namespace vm::ios
