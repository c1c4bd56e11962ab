#pragma once

#include <string>

namespace vm::ui {

struct Font {
    double size = 17;
    bool bold = false;
    bool operator==(const Font&) const = default;
};

std::string describeFont(const Font& font);

// A deterministic text metric for labels whose height follows their text: an ASCII
// character is half the font size wide (bold: 0.55), any other character a whole font size;
// lines break where the next character would pass the width and at '\n'; a line is
// ceil(1.2 x font size) high.
double textWidth(const std::string& text, const Font& font);
int lineCount(const std::string& text, const Font& font, double width);
double lineHeight(const Font& font);
double textHeight(const std::string& text, const Font& font, double width);

}  // namespace vm::ui
