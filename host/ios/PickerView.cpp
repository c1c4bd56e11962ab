/*
 * Remembers the chosen row of each wheel component and prints the picker's state. Selecting a row
 * from code only stores it, while turnTo stores it and then calls didSelectRow_inComponent, so a
 * handler that asks for the selected row already gets the new one.
 */
#include "host/ios/PickerView.h"

#include "host/ui/PrintedText.h"

namespace vm::ios {

void PickerView::selectRow_inComponent_animated(int row, int component, bool) {
    if (component < 0) return;
    // The vector grows on demand: storing row 4 for component 2 in an empty one gives {0, 0, 4}.
    // The row itself is not checked against the row count.
    if (selected_.size() <= static_cast<std::size_t>(component)) selected_.resize(static_cast<std::size_t>(component) + 1, 0);
    selected_[static_cast<std::size_t>(component)] = row;
}

int PickerView::selectedRowInComponent(int component) const {
    if (component < 0 || static_cast<std::size_t>(component) >= selected_.size()) return 0;
    return selected_[static_cast<std::size_t>(component)];
}

void PickerView::turnTo(int row) {
    selectRow_inComponent_animated(row, 0, true);
    didSelectRow_inComponent(row, 0);
}

void PickerView::describe(std::vector<std::string>& props) const {
    View::describe(props);
    auto* self = const_cast<PickerView*>(this);  // the data source answers are not const
    std::string rows = "rows=[";
    int n = self->numberOfRowsInComponent(0);
    for (int i = 0; i < n; ++i) {
        if (i) rows += ",";
        rows += ui::quoteText(self->titleForRow_forComponent(i, 0));
    }
    props.push_back(rows + "]");
    props.push_back("selected=" + std::to_string(selectedRowInComponent(0)));
    if (indicator_) props.emplace_back("indicator");
}

}  // namespace vm::ios
