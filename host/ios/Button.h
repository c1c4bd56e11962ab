/*
 * A button that keeps its title, pictures and state, and holds a list of actions for taps. Setters
 * only store values; the state is read later, when the button is tapped, searched for text or an
 * image, or described. Disabling it stops taps without losing its actions.
 */
#pragma once

#include <functional>
#include <vector>

#include "host/ios/View.h"

namespace vm::ios {

// A button; its action runs on touch up inside.
class Button : public View {
public:
    Button() : View("Button", Rect{}) {}
    explicit Button(Rect frame) : View("Button", frame) {}
    static std::shared_ptr<Button> create(Rect frame = {}) { return std::make_shared<Button>(frame); }

    void setTitle(std::string title) { title_ = std::move(title); }
    const std::string& title() const { return title_; }
    // Colour and font are kept for the getters; describe() prints neither.
    void setTitleColor(Color c) { titleColor_ = c; }
    Color titleColor() const { return titleColor_; }
    void setFont(Font f) { font_ = f; }
    Font font() const { return font_; }
    void setImage(ImagePtr image) { image_ = std::move(image); }
    ImagePtr image() const { return image_; }
    void setBackgroundImage(ImagePtr image) { backgroundImage_ = std::move(image); }
    ImagePtr backgroundImage() const { return backgroundImage_; }
    void setEnabled(bool on) { enabled_ = on; }
    bool isEnabled() const { return enabled_; }
    // Selection shows up in describe() but does not affect taps.
    void setSelected(bool on) { selected_ = on; }
    bool isSelected() const { return selected_; }

    // Adds an action for touch up inside; several run in the order added.
    void addTarget(std::function<void()> action) { actions_.push_back(std::move(action)); }
    // With no targets left, taps go to the inherited handling.
    void removeAllTargets() { actions_.clear(); }

    bool showsText() const override { return !title_.empty(); }
    std::string shownText() const override { return title_; }
    bool showsImage(const std::string& fileName) const override {
        // Either picture can match, by its exact name; an unset picture does not match, even for
        // an empty name.
        return (image_ && image_->name == fileName) || (backgroundImage_ && backgroundImage_->name == fileName);
    }
    bool reactsToTaps() const override;
    void tap() override;
    void describe(std::vector<std::string>& props) const override;
    void clearHandlers() override;

private:
    std::string title_;
    Color titleColor_ = colors::white();
    Font font_{15, false};
    ImagePtr image_, backgroundImage_;
    bool enabled_ = true;
    bool selected_ = false;
    // Run in order from a copy, and dropped by clearHandlers().
    std::vector<std::function<void()>> actions_;
};

using ButtonPtr = std::shared_ptr<Button>;

}  // namespace vm::ios
