/*
 * Turns taps and focus changes into listener calls and prints a view's state as short text
 * properties. A tap goes to the touch listener first and reaches the click listener only if the
 * lift was not consumed. Listeners run from a local copy, so one can replace or clear itself while
 * it is running.
 */
#include "host/android/View.h"

#include "host/ui/PrintedText.h"

namespace vm::android {

std::string describeLayout(const LayoutParams& lp) {
    std::string s = "lp=" + std::to_string(lp.width) + "," + std::to_string(lp.height);
    if (lp.weight != 0) s += " weight=" + ui::formatNumber(lp.weight);
    if (lp.gravity != 0) s += " layout-gravity=" + std::to_string(lp.gravity);
    // One nonzero side prints all four, in the order left, top, right, bottom: a top margin of 5
    // alone gives "margins=0,5,0,0".
    if (lp.leftMargin || lp.topMargin || lp.rightMargin || lp.bottomMargin)
        s += " margins=" + std::to_string(lp.leftMargin) + "," + std::to_string(lp.topMargin) + "," +
             std::to_string(lp.rightMargin) + "," + std::to_string(lp.bottomMargin);
    return s;
}

void Drawable::describeAsBackground(std::vector<std::string>& props) const {
    // A picture wins over any shape settings. A shape with nothing set also lands here and prints
    // "bg=" with an empty name.
    if (image || (!fill && strokeWidth == 0 && cornerRadius == 0)) {
        props.push_back("bg=" + ui::escapeControls(name()));
        return;
    }
    if (fill) props.push_back("bg=" + fill->hex());
    if (strokeWidth > 0)
        props.push_back("border=" + std::to_string(strokeWidth) + (strokeColor ? "," + strokeColor->hex() : std::string()));
    if (cornerRadius > 0) props.push_back("radius=" + std::to_string(cornerRadius));
}

View* View::getChildAtIndex(int i) const {
    if (i < 0 || static_cast<std::size_t>(i) >= children().size()) return nullptr;
    // The cast gives null for a child that is not an Android View, so even an index in range can
    // return null.
    return dynamic_cast<View*>(children()[static_cast<std::size_t>(i)].get());
}

bool View::performClick() {
    // Looks at neither enabled_ nor clickable_, so a program's click also works on a disabled
    // view; tap() checks both before calling this.
    if (!hasClickListener()) return false;
    auto listener = click_;  // the listener may replace itself
    listener->onClick();
    return true;
}

bool View::dispatchTouch(int action) {
    if (!touch_) return false;
    auto listener = touch_;  // the listener may replace itself
    return listener(*this, MotionEvent{action});
}

bool View::reactsToTaps() const { return enabled_ && ((clickable_ && hasClickListener()) || touch_); }

void View::tap() {
    if (!enabled_) return;
    bool consumed = false;
    if (touch_) {
        dispatchTouch(MotionEvent::ACTION_DOWN);
        // Only the answer to the lift counts. If the press removed the listener, this returns
        // false and the click can still follow.
        consumed = dispatchTouch(MotionEvent::ACTION_UP);
    }
    if (!consumed && clickable_ && hasClickListener()) performClick();
}

void View::focusChanged(bool hasFocus) {
    if (!focusChange_) return;
    auto listener = focusChange_;
    listener(*this, hasFocus);
}

bool View::showsImage(const std::string& fileName) const {
    return bgDrawable_ && bgDrawable_->image && bgDrawable_->name() == fileName;
}

void View::describe(std::vector<std::string>& props) const {
    if (visibility_ == INVISIBLE) props.emplace_back("invisible");
    else if (visibility_ == GONE) props.emplace_back("gone");
    if (!tagValue_.is_null()) props.push_back("tag=" + ui::printedJson(tagValue_));
    if (isFocused()) props.emplace_back("focused");
    if (lp_) props.push_back(describeLayout(*lp_));
    if (bgColor_) props.push_back("bg=" + bgColor_->hex());
    if (bgDrawable_) bgDrawable_->describeAsBackground(props);
    if (padding_[0] || padding_[1] || padding_[2] || padding_[3])
        props.push_back("padding=" + std::to_string(padding_[0]) + "," + std::to_string(padding_[1]) + "," +
                        std::to_string(padding_[2]) + "," + std::to_string(padding_[3]));
    if (!enabled_) props.emplace_back("disabled");
    // "click-off" means a listener is set but setClickable(false) keeps taps from reaching it.
    if (hasClickListener()) props.emplace_back(clickable_ ? "clickable" : "click-off");
    if (touch_) props.emplace_back("touch");
}

void View::clearHandlers() {
    click_.reset();
    longClick_ = nullptr;
    touch_ = nullptr;
    focusChange_ = nullptr;
}

}  // namespace vm::android
