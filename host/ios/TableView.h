#pragma once

#include <map>
#include <vector>

#include "host/ios/ScrollView.h"

namespace vm::ios {

// The list table of a list screen. Its host-side owner lays out one cell per row shown and
// reuses cells as rows scroll out of view.
class TableView : public ScrollView {
public:
    TableView();
    explicit TableView(Rect frame);

    void setTableHeaderView(ViewPtr header);
    ViewPtr tableHeaderView() const { return header_; }
    void setAllowsSelection(bool on) { allowsSelection_ = on; }
    bool allowsSelection() const { return allowsSelection_; }
    void setSeparatorStyle(int s) { separator_ = s; }

    void describe(std::vector<std::string>& props) const override;

private:
    ViewPtr header_;
    bool allowsSelection_ = true;
    int separator_ = 1;
};

using TableViewPtr = std::shared_ptr<TableView>;

// A reusable row view; a tap on it selects the row.
class TableViewCell : public View {
public:
    TableViewCell() : View("TableViewCell", Rect{}) {}
    std::function<void()> onSelect;
    int row = -1;
    bool reactsToTaps() const override { return onSelect != nullptr && interactionReaches(); }
    void tap() override {
        if (onSelect) {
            auto f = onSelect;
            f();
        }
    }
    void clearHandlers() override {
        View::clearHandlers();
        onSelect = nullptr;
    }
};

}  // namespace vm::ios
