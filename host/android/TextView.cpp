/*
 * Implements the display side of text views and the input side of edit fields. A tap on an edit
 * field may move the focus, which is held outside the view through ui::setFocusedWidget; entered
 * text then passes the number filter, is stored, and is reported to the watchers. Text set by
 * setText alone does not reach the watchers.
 */
#include "host/android/TextView.h"

#include "host/ui/PrintedText.h"

namespace vm::android {

// Replaces all four icons at once, so a side passed as null loses its former icon. The index order
// must match sides in describe.
void TextView::setCompoundDrawables(DrawablePtr left, DrawablePtr top, DrawablePtr right, DrawablePtr bottom) {
    drawables_[0] = std::move(left);
    drawables_[1] = std::move(top);
    drawables_[2] = std::move(right);
    drawables_[3] = std::move(bottom);
}

bool TextView::showsImage(const std::string& fileName) const {
    if (View::showsImage(fileName)) return true;
    for (auto& d : drawables_)
        if (d && d->image && d->name() == fileName) return true;
    return false;
}

void TextView::describe(std::vector<std::string>& props) const {
    View::describe(props);
    props.push_back("size=" + ui::formatNumber(textSize_));
    if (bold_) props.emplace_back("bold");
    if (textColor_) props.push_back("color=" + textColor_->hex());
    if (gravity_) props.push_back("gravity=" + std::to_string(gravity_));
    if (!hint_.empty()) props.push_back("hint=" + ui::quoteText(hint_));
    if (singleLine_) props.emplace_back("single-line");
    if (maxEms_) props.push_back("max-ems=" + std::to_string(maxEms_));
    // Indexed by the value of TruncateAt, so both must keep the same order.
    static const char* cuts[4] = {"", "start", "middle", "end"};
    if (ellipsize_ != TruncateAt::None) props.push_back(std::string("ellipsize=") + cuts[static_cast<int>(ellipsize_)]);
    static const char* sides[4] = {"left", "top", "right", "bottom"};
    for (int i = 0; i < 4; ++i)
        if (drawables_[i]) props.push_back(std::string("icon-") + sides[i] + "=" + ui::escapeControls(drawables_[i]->name()));
}

// On refusal the focus stays where it was.
bool EditText::requestFocus() {
    if (!takesFocus()) return false;
    ui::setFocusedWidget(this);
    return true;
}

void EditText::clearFocus() {
    // Tested first so that another field's focus is not taken away.
    if (isFocused()) ui::setFocusedWidget(nullptr);
}

bool EditText::reactsToTaps() const { return takesFocus() || View::reactsToTaps(); }

void EditText::tap() {
    // A disabled field neither takes the focus nor runs its click listener.
    if (!isEnabled()) return;
    if (takesFocus()) requestFocus();
    View::tap();
}

void EditText::enterText(const std::string& entered, ui::TextEntry) {
    requestFocus();
    // A number field's key listener is also the filter of its text: typed or pasted, only
    // the digits get in.
    std::string text = inputType_ == inputType::NUMBER ? ui::digitsOf(entered) : entered;
    // Stored before the watchers run, so one that calls getText sees the new text.
    setText(text);
    // The loop runs over a copy, because a watcher may add watchers or clear the handlers and so
    // change watchers_ meanwhile.
    auto watchers = watchers_;
    for (auto& w : watchers) w(text);
}

void EditText::describe(std::vector<std::string>& props) const {
    TextView::describe(props);
    if (!isFocusable()) props.emplace_back("no-focus");
    if (!typing_) props.emplace_back("no-typing");
    if (imeOptions_) props.push_back("ime=" + std::to_string(imeOptions_));
    if (inputType_ == inputType::NUMBER) props.emplace_back("input=number");
}

// The watchers are kept in this class, so the base call does not drop them.
void EditText::clearHandlers() {
    TextView::clearHandlers();
    watchers_.clear();
}

}  // namespace vm::android
