#pragma once

#include "host/android/View.h"

namespace vm::android {

// Where a text too long for its view is cut, with an ellipsis there.
enum class TruncateAt { None, Start, Middle, End };

class TextView : public View {
public:
    TextView() : View("TextView") {}

    void setText(std::string text) { text_ = std::move(text); }
    const std::string& getText() const { return text_; }
    void setTextSize(double size) { textSize_ = size; }
    double getTextSize() const { return textSize_; }
    void setTextColor(Color c) { textColor_ = c; }
    void setTextColor(std::uint32_t argb) { textColor_ = Color::fromArgb(argb); }
    std::optional<Color> getTextColor() const { return textColor_; }
    void setGravity(int g) { gravity_ = g; }
    int getGravity() const { return gravity_; }
    void setHint(std::string hint) { hint_ = std::move(hint); }
    const std::string& getHint() const { return hint_; }
    void setHintTextColor(Color c) { hintColor_ = c; }
    void setSingleLine(bool on) { singleLine_ = on; }
    bool isSingleLine() const { return singleLine_; }
    void setEllipsize(TruncateAt where) { ellipsize_ = where; }
    TruncateAt getEllipsize() const { return ellipsize_; }
    void setMaxLines(int n) { maxLines_ = n; }
    // The widest the view grows: n times the width of the letter M at its text size.
    void setMaxEms(int n) { maxEms_ = n; }
    int getMaxEms() const { return maxEms_; }
    void setLines(int n) { lines_ = n; }
    // The least height, in lines, whatever the text.
    void setMinLines(int n) { minLines_ = n; }
    int getMinLines() const { return minLines_; }
    void setBold(bool on) { bold_ = on; }
    bool isBold() const { return bold_; }
    // Icons beside the text (left, top, right, bottom); null leaves a side empty.
    void setCompoundDrawables(DrawablePtr left, DrawablePtr top, DrawablePtr right, DrawablePtr bottom);
    DrawablePtr compoundDrawable(int side) const { return drawables_[side & 3]; }
    void setCompoundDrawablePadding(int p) { drawablePadding_ = p; }

    bool showsText() const override { return true; }
    std::string shownText() const override { return text_; }
    std::string placeholderText() const override { return hint_; }
    bool showsImage(const std::string& fileName) const override;
    void describe(std::vector<std::string>& props) const override;

protected:
    explicit TextView(std::string kind) : View(std::move(kind)) {}

private:
    std::string text_;
    double textSize_ = 14;
    std::optional<Color> textColor_;
    int gravity_ = 0;
    std::string hint_;
    std::optional<Color> hintColor_;
    bool singleLine_ = false;
    TruncateAt ellipsize_ = TruncateAt::None;
    int maxLines_ = 0;
    int maxEms_ = 0;
    int lines_ = 0;
    int minLines_ = 0;
    bool bold_ = false;
    DrawablePtr drawables_[4];
    int drawablePadding_ = 0;
};

// Input types of an edit text (setInputType): a number field takes digits only, typed or
// pasted (its key listener filters the text).
namespace inputType {
constexpr int TEXT = 1;
constexpr int NUMBER = 2;
constexpr int PHONE = 3;   // the phone keypad: digits and dialling symbols
}  // namespace inputType

// Actions of the keyboard's action key (setImeOptions).
namespace ime {
constexpr int ACTION_DONE = 6;
}

// A text field. A focusable field takes the keyboard when tapped; one that takes no focus
// only runs its click listener.
class EditText : public TextView {
public:
    EditText() : TextView("EditText") { setFocusable(true); }

    void addTextChangedListener(std::function<void(const std::string&)> listener) { watchers_.push_back(std::move(listener)); }
    void setInputType(int t) { inputType_ = t; }
    int getInputType() const { return inputType_; }
    void setKeyListener(bool typing) { typing_ = typing; }
    void setImeOptions(int options) { imeOptions_ = options; }
    int getImeOptions() const { return imeOptions_; }
    bool requestFocus();
    void clearFocus();

    bool isEditable() const override { return isEnabled() && isFocusable() && typing_ && isShown(); }
    bool takesFocus() const override { return isEnabled() && isFocusable(); }
    bool reactsToTaps() const override;
    void tap() override;
    void enterText(const std::string& text, ui::TextEntry entry) override;
    void describe(std::vector<std::string>& props) const override;
    void clearHandlers() override;

private:
    std::vector<std::function<void(const std::string&)>> watchers_;
    int inputType_ = inputType::TEXT;
    bool typing_ = true;
    int imeOptions_ = 0;
};

class Button : public TextView {
public:
    Button() : TextView("Button") {}
};

using TextViewPtr = std::shared_ptr<TextView>;
using EditTextPtr = std::shared_ptr<EditText>;
using ButtonPtr = std::shared_ptr<Button>;

}  // namespace vm::android
