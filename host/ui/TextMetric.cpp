/*
 * Estimates label sizes from character counts, so results do not depend on installed fonts. Text
 * is split into UTF-8 characters whose byte length decides their width; lineCount packs these into
 * lines and textHeight multiplies by lineHeight.
 */
#include "host/ui/TextMetric.h"

#include <cmath>

#include "host/ui/Widget.h"

namespace vm::ui {

std::string describeFont(const Font& font) {
    return std::string(font.bold ? "bold" : "") + formatNumber(font.size);
}

namespace {
// Splits UTF-8 into characters; a malformed byte counts as one character.
template <class F>
void forEachChar(const std::string& text, F f) {
    for (std::size_t i = 0; i < text.size();) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        std::size_t len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
        // A character cut off by the end counts byte by byte.
        if (i + len > text.size()) len = 1;
        f(text.substr(i, len));
        i += len;
    }
}
double charWidth(const std::string& ch, const Font& font) {
    if (ch.size() == 1) return font.size * (font.bold ? 0.55 : 0.5);
    return font.size;
}
}  // namespace

double textWidth(const std::string& text, const Font& font) {
    double w = 0;
    forEachChar(text, [&](const std::string& ch) {
        if (ch != "\n") w += charWidth(ch, font);
    });
    return w;
}

int lineCount(const std::string& text, const Font& font, double width) {
    if (text.empty()) return 0;
    int lines = 1;
    double x = 0;
    forEachChar(text, [&](const std::string& ch) {
        if (ch == "\n") {
            ++lines;
            x = 0;
            return;
        }
        double w = charWidth(ch, font);
        // x > 0 keeps a character wider than the line from leaving an empty line before it; a
        // width of 0 or less turns wrapping off. At size 10 and width 12, "abc" takes two lines.
        if (x > 0 && width > 0 && x + w > width) {
            ++lines;
            x = 0;
        }
        x += w;
    });
    return lines;
}

// Size 17 gives 20.4, rounded up to 21.
double lineHeight(const Font& font) { return std::ceil(font.size * 1.2); }

double textHeight(const std::string& text, const Font& font, double width) {
    return lineCount(text, font, width) * lineHeight(font);
}

}  // namespace vm::ui
