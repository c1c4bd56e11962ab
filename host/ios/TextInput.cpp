/*
 * Moves the keyboard focus between text inputs, takes in entered text and calls the delegate's
 * callbacks on the way. One focused widget is shared through ui, so gaining the focus first makes
 * the previous text input resign. A tap or entered text leads to becomeFirstResponder, which may
 * refuse.
 */
#include "host/ios/TextInput.h"

#include "host/ui/PrintedText.h"

namespace vm::ios {

bool TextInput::becomeFirstResponder() {
    if (isFocused()) return true;
    if (!editable_ || !enabled_) return false;
    if (shouldBeginEditing && !shouldBeginEditing()) return false;
    // The other input resigns first, so its didEndEditing runs before this one's didBeginEditing.
    if (auto* other = dynamic_cast<TextInput*>(ui::focusedWidget())) other->resignFirstResponder();
    ui::setFocusedWidget(this);
    if (didBeginEditing) didBeginEditing();
    return true;
}

bool TextInput::resignFirstResponder() {
    if (!isFocused()) return true;
    // The focus is dropped before the callback, so didEndEditing runs when this input no longer
    // holds it.
    ui::setFocusedWidget(nullptr);
    if (didEndEditing) didEndEditing();
    return true;
}

bool TextInput::reactsToTaps() const { return (takesFocus() || View::reactsToTaps()) && interactionReaches(); }

void TextInput::tap() {
    if (!interactionReaches()) return;
    if (View::reactsToTaps()) View::tap();
    if (takesFocus()) becomeFirstResponder();
}

void TextInput::enterText(const std::string& text, ui::TextEntry entry) {
    if (!isFocused()) becomeFirstResponder();
    // The new text replaces the old one. On keyboard 1, typing "12a" stores "12", while a paste of
    // "12a" stays whole.
    text_ = keyboard_ == 1 && entry == ui::TextEntry::Typed ? ui::digitsOf(text) : text;
    if (didChange) didChange();
}

void TextInput::describe(std::vector<std::string>& props) const {
    View::describe(props);
    props.push_back("font=" + ui::describeFont(font_));
    if (!editable_) props.emplace_back("read-only");
    if (!enabled_) props.emplace_back("disabled");
    if (accessory_) props.emplace_back("keyboard-toolbar");
    if (keyboard_ != 0) props.push_back("keyboard=" + std::to_string(keyboard_));
}

void TextInput::clearHandlers() {
    View::clearHandlers();
    shouldBeginEditing = nullptr;
    didBeginEditing = nullptr;
    didChange = nullptr;
    didEndEditing = nullptr;
}

void TextField::describe(std::vector<std::string>& props) const {
    TextInput::describe(props);
    if (!placeholder_.empty()) props.push_back("placeholder=" + ui::quoteText(placeholder_));
}

}  // namespace vm::ios
