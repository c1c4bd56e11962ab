/*
 * Defines toolbar items and the toolbar that shares ownership of them. An item is a widget of its
 * own, so taps reach its stored action directly rather than through the toolbar. Whether it shows
 * text or reacts to taps follows from its title and action, not from separate flags.
 */
#pragma once

#include <functional>
#include <vector>

#include "host/ios/View.h"

namespace vm::ios {

// An item of a toolbar: a titled button, or one of the platform's standard items.
class BarButtonItem : public ui::Widget {
public:
    // None marks an item built from a title; FlexibleSpace gets no title and so shows no text.
    enum class System { None, Cancel, Done, FlexibleSpace };
    enum class Style { Plain, Bordered, Done };

    BarButtonItem(std::string title, Style style, std::function<void()> action);
    BarButtonItem(System system, std::function<void()> action);
    static std::shared_ptr<BarButtonItem> titled(std::string title, Style style, std::function<void()> action) {
        return std::make_shared<BarButtonItem>(std::move(title), style, std::move(action));
    }
    static std::shared_ptr<BarButtonItem> system(System s, std::function<void()> action = nullptr) {
        return std::make_shared<BarButtonItem>(s, std::move(action));
    }

    System systemItem() const { return system_; }
    Style style() const { return style_; }
    const std::string& title() const { return title_; }

    bool showsText() const override { return !title_.empty(); }
    std::string shownText() const override { return title_; }
    bool reactsToTaps() const override { return action_ != nullptr; }
    void tap() override;
    void describe(std::vector<std::string>& props) const override;
    // Dropping the action also releases what it captured; from then on reactsToTaps is false and
    // tap does nothing.
    void clearHandlers() override { action_ = nullptr; }

private:
    System system_ = System::None;
    Style style_ = Style::Plain;
    std::string title_;
    std::function<void()> action_;
};

using BarButtonItemPtr = std::shared_ptr<BarButtonItem>;

class Toolbar : public View {
public:
    enum class BarStyle { Default, BlackOpaque, BlackTranslucent };
    Toolbar() : View("Toolbar", Rect{}) {}
    explicit Toolbar(Rect frame) : View("Toolbar", frame) {}
    static std::shared_ptr<Toolbar> create(Rect frame = {}) { return std::make_shared<Toolbar>(frame); }

    void setItems(const std::vector<BarButtonItemPtr>& items);
    const std::vector<BarButtonItemPtr>& items() const { return items_; }
    void setBarStyle(BarStyle s) { barStyle_ = s; }
    BarStyle barStyle() const { return barStyle_; }
    // Gives the first item of that kind, or null. The pointer is borrowed, so it must not be kept
    // beyond the item's life. Asking for None finds the first titled item.
    BarButtonItem* systemItem(BarButtonItem::System s) const;
    void describe(std::vector<std::string>& props) const override;

private:
    std::vector<BarButtonItemPtr> items_;
    BarStyle barStyle_ = BarStyle::Default;
};

using ToolbarPtr = std::shared_ptr<Toolbar>;

}  // namespace vm::ios
