/*
 * Swaps the bar's side buttons, taking the old one out of the children before adding the new; null
 * just removes it.
 */
#include "host/ios/NavigationBar.h"

namespace vm::ios {

void NavigationBar::setLeftButton(ButtonPtr b) {
    if (left_) left_->removeFromParent();
    left_ = std::move(b);
    // Index 0 puts the left button ahead of the right one, whichever is set first.
    if (left_) insertChild(0, left_);
}

void NavigationBar::setRightButton(ButtonPtr b) {
    if (right_) right_->removeFromParent();
    right_ = std::move(b);
    if (right_) addChild(right_);
}

}  // namespace vm::ios
