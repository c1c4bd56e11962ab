#pragma once

#include <functional>

#include "host/ios/View.h"

namespace vm::ios {

// What text fields and text areas share: the text, the keyboard focus and the delegate's
// callbacks (each a plain function member; unset ones are skipped).
class TextInput : public View {
public:
    void setText(std::string text) { text_ = std::move(text); }
    const std::string& text() const { return text_; }
    void setFont(Font f) { font_ = f; }
    Font font() const { return font_; }
    void setTextColor(Color c) { textColor_ = c; }
    Color textColor() const { return textColor_; }
    void setTextAlignment(TextAlignment a) { alignment_ = a; }
    void setEditable(bool on) { editable_ = on; }
    bool isEditableSet() const { return editable_; }
    void setEnabled(bool on) { enabled_ = on; }
    // The keyboard: 0 default, 1 number pad (the digits 0 to 9 only: typing keeps only
    // them; a paste puts in any text), 2 decimal pad.
    void setKeyboardType(int k) { keyboard_ = k; }
    int keyboardType() const { return keyboard_; }
    // The toolbar shown along the top of the keyboard while this input has the focus.
    void setInputAccessoryView(ViewPtr view) { accessory_ = std::move(view); }
    ViewPtr inputAccessoryView() const { return accessory_; }

    bool becomeFirstResponder();
    bool resignFirstResponder();
    bool isFirstResponder() const { return isFocused(); }

    std::function<bool()> shouldBeginEditing;
    std::function<void()> didBeginEditing;
    std::function<void()> didChange;
    std::function<void()> didEndEditing;

    bool showsText() const override { return true; }
    std::string shownText() const override { return text_; }
    bool isEditable() const override { return editable_ && enabled_ && isShown(); }
    bool takesFocus() const override { return editable_ && enabled_; }
    bool reactsToTaps() const override;
    void tap() override;
    void enterText(const std::string& text, ui::TextEntry entry) override;
    void describe(std::vector<std::string>& props) const override;
    void clearHandlers() override;

protected:
    TextInput(std::string kind, Rect frame) : View(std::move(kind), frame) {}

private:
    std::string text_;
    Font font_{17, false};
    Color textColor_ = colors::black();
    TextAlignment alignment_ = TextAlignment::Left;
    bool editable_ = true;
    bool enabled_ = true;
    int keyboard_ = 0;
    ViewPtr accessory_;
};

// One-line text field.
class TextField : public TextInput {
public:
    TextField() : TextInput("TextField", Rect{}) {}
    explicit TextField(Rect frame) : TextInput("TextField", frame) {}
    static std::shared_ptr<TextField> create(Rect frame = {}) { return std::make_shared<TextField>(frame); }
    void setPlaceholder(std::string p) { placeholder_ = std::move(p); }
    const std::string& placeholder() const { return placeholder_; }
    std::string placeholderText() const override { return placeholder_; }
    void describe(std::vector<std::string>& props) const override;

private:
    std::string placeholder_;
};

// Text area of several lines.
class TextView : public TextInput {
public:
    TextView() : TextInput("TextView", Rect{}) {}
    explicit TextView(Rect frame) : TextInput("TextView", frame) {}
    static std::shared_ptr<TextView> create(Rect frame = {}) { return std::make_shared<TextView>(frame); }
};

using TextFieldPtr = std::shared_ptr<TextField>;
using TextViewPtr = std::shared_ptr<TextView>;

}  // namespace vm::ios
