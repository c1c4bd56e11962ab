/*
 * Manages a table's header as its first child and prints whether rows can be selected.
 */
#include "host/ios/TableView.h"

namespace vm::ios {

TableView::TableView() : TableView(Rect{}) {}

TableView::TableView(Rect frame) : ScrollView("TableView", frame) {}

void TableView::setTableHeaderView(ViewPtr header) {
    // The old header must leave the tree while header_ still points to it; passing null only
    // removes it.
    if (header_) header_->removeFromParent();
    header_ = std::move(header);
    if (header_) insertChild(0, header_);
}

void TableView::describe(std::vector<std::string>& props) const {
    ScrollView::describe(props);
    if (!allowsSelection_) props.emplace_back("no-selection");
}

}  // namespace vm::ios
