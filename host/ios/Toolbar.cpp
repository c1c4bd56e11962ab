/*
 * Runs toolbar items' actions and keeps a toolbar's item list in step with its child widgets. An
 * item is built either from a title and style or from a system kind, which sets both where needed.
 */
#include "host/ios/Toolbar.h"

namespace vm::ios {

BarButtonItem::BarButtonItem(std::string title, Style style, std::function<void()> action)
    : ui::Widget("BarButtonItem"), style_(style), title_(std::move(title)), action_(std::move(action)) {}

BarButtonItem::BarButtonItem(System system, std::function<void()> action)
    : ui::Widget("BarButtonItem"), system_(system), action_(std::move(action)) {
    if (system == System::Cancel) title_ = "Cancel";
    if (system == System::Done) {
        title_ = "Done";
        style_ = Style::Done;
    }
}

void BarButtonItem::tap() {
    if (!action_) return;
    // The copy keeps the running function alive even if the action clears or replaces action_.
    auto action = action_;
    action();
}

void BarButtonItem::describe(std::vector<std::string>& props) const {
    ui::Widget::describe(props);
    if (system_ == System::FlexibleSpace) props.emplace_back("flexible-space");
    if (style_ == Style::Done) props.emplace_back("done-style");
}

void Toolbar::setItems(const std::vector<BarButtonItemPtr>& items) {
    // The old items are detached before the list is overwritten; afterwards nothing here would
    // still refer to them.
    for (auto& old : items_) old->removeFromParent();
    items_ = items;
    for (auto& item : items_) addChild(item);
}

BarButtonItem* Toolbar::systemItem(BarButtonItem::System s) const {
    for (auto& item : items_)
        if (item->systemItem() == s) return item.get();
    return nullptr;
}

void Toolbar::describe(std::vector<std::string>& props) const {
    View::describe(props);
    if (barStyle_ == BarStyle::BlackOpaque) props.emplace_back("black-opaque");
}

}  // namespace vm::ios
