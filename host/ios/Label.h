/*
 * A text view that stores its text and style and reports them through the shownText and describe
 * overrides. The setters only store values; textHeight is worked out from the current text, font
 * and frame width at each call, so set those before using it to size the label.
 */
#pragma once

#include "host/ios/View.h"

namespace vm::ios {

class Label : public View {
public:
    // The frame is empty here, so textHeight measures against width 0 until a real frame is set.
    Label() : View("Label", Rect{}) {}
    explicit Label(Rect frame) : View("Label", frame) {}
    static std::shared_ptr<Label> create(Rect frame = {}) { return std::make_shared<Label>(frame); }

    void setText(std::string text) { text_ = std::move(text); }
    const std::string& text() const { return text_; }
    void setFont(Font f) { font_ = f; }
    Font font() const { return font_; }
    void setTextColor(Color c) { textColor_ = c; }
    Color textColor() const { return textColor_; }
    void setTextAlignment(TextAlignment a) { alignment_ = a; }
    TextAlignment textAlignment() const { return alignment_; }
    // 0: as many lines as the text needs.
    void setNumberOfLines(int n) { lines_ = n; }
    int numberOfLines() const { return lines_; }
    // Height the text needs at the label's width.
    double textHeight() const { return heightForText(text_, font_, frame().width); }

    bool showsText() const override { return true; }
    std::string shownText() const override { return text_; }
    void describe(std::vector<std::string>& props) const override;

private:
    std::string text_;
    // 17 points, not bold, and one line match the defaults of UILabel.
    Font font_{17, false};
    Color textColor_ = colors::black();
    TextAlignment alignment_ = TextAlignment::Left;
    // This count does not limit textHeight, which passes only text, font and width to the metric.
    int lines_ = 1;
};

using LabelPtr = std::shared_ptr<Label>;

}  // namespace vm::ios
