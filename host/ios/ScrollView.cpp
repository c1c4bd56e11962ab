/*
 * Adds the content size, and a mark when the horizontal indicator is off, to the printed view
 * properties.
 */
#include "host/ios/ScrollView.h"

namespace vm::ios {

void ScrollView::describe(std::vector<std::string>& props) const {
    View::describe(props);
    props.push_back("content=" + ui::formatNumber(contentSize_.width) + "x" + ui::formatNumber(contentSize_.height));
    if (!horizontalIndicator_) props.emplace_back("no-scroll-bar");
}

}  // namespace vm::ios
