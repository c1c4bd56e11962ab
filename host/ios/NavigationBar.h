#pragma once

#include "host/ios/Button.h"

namespace vm::ios {

// The bar above a screen: its title in the middle, a button at each side.
class NavigationBar : public View {
public:
    NavigationBar() : View("NavigationBar", Rect{0, 20, 320, 44}) {}

    void setTitle(std::string t) { title_ = std::move(t); }
    const std::string& title() const { return title_; }
    ButtonPtr leftButton() const { return left_; }
    ButtonPtr rightButton() const { return right_; }
    void setLeftButton(ButtonPtr b);
    void setRightButton(ButtonPtr b);

    bool showsText() const override { return true; }
    std::string shownText() const override { return title_; }

private:
    std::string title_;
    ButtonPtr left_, right_;
};

}  // namespace vm::ios
