#pragma once

#include <functional>
#include <string>
#include <vector>

#include "host/ios/View.h"

namespace vm::ios {

// A modal alert with a title, a message and buttons counted from 0 in the order added.
// A subclass that is its own delegate overrides alertView_clickedButtonAtIndex.
class AlertView : public View {
public:
    AlertView();
    AlertView(std::string title, std::string message, std::vector<std::string> buttons);

    void setTitle(std::string t);
    const std::string& title() const { return title_; }
    void setMessage(std::string m);
    const std::string& message() const { return message_; }
    int addButtonWithTitle(const std::string& title);
    int numberOfButtons() const { return static_cast<int>(buttons_.size()); }
    std::string buttonTitleAtIndex(int i) const;

    void show();
    bool isVisible() const { return visible_; }
    // Closes the alert as if the button had been pressed, without telling the delegate.
    void dismissWithClickedButtonIndex(int index, bool animated);
    // The user presses button `index`: the delegate is told, then the alert closes.
    void press(int index);

    virtual void alertView_clickedButtonAtIndex(int index);
    // For alerts that are not subclassed.
    std::function<void(int)> onButton;

    bool showsText() const override { return true; }
    std::string shownText() const override { return title_; }
    void describe(std::vector<std::string>& props) const override;
    void clearHandlers() override;

private:
    void rebuild();
    std::string title_, message_;
    std::vector<std::string> buttons_;
    bool visible_ = false;
};

using AlertViewPtr = std::shared_ptr<AlertView>;

// A sheet that slides up over a screen; plugins fill it with their own picker and toolbar.
class ActionSheet : public View {
public:
    ActionSheet() : View("ActionSheet", Rect{}) {}
    explicit ActionSheet(std::string title) : View("ActionSheet", Rect{}), title_(std::move(title)) {}

    const std::string& title() const { return title_; }
    void showInView(View* view);
    void setBounds(Rect r) { setFrame(r); }
    void dismissWithClickedButtonIndex_animated(int index, bool animated);
    bool isVisible() const { return visible_; }
    int dismissedWith() const { return dismissedWith_; }

    bool showsText() const override { return !title_.empty(); }
    std::string shownText() const override { return title_; }

private:
    std::string title_;
    bool visible_ = false;
    int dismissedWith_ = -1;
};

using ActionSheetPtr = std::shared_ptr<ActionSheet>;

}  // namespace vm::ios
