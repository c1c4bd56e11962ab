/*
 * Thin wrappers that give the shared colour and text-metric functions their iOS-style names and
 * types.
 */
#include "host/ios/Geometry.h"

#include <algorithm>

namespace vm::ios {

Color colorWithHexString(const std::string& hex) { return Color::fromHex(hex); }

double heightForText(const std::string& text, const Font& font, double width) {
    return ui::textHeight(text, font, width);
}

Size sizeWithFont_constrainedToSize(const std::string& text, const Font& font, Size constraint) {
    double h = ui::textHeight(text, font, constraint.width);
    // A width limit of 0 or less counts as none: text 150 wide gives 100 under a limit of 100, but
    // 150 under 0.
    double w = std::min(ui::textWidth(text, font), constraint.width > 0 ? constraint.width : 1e9);
    // Likewise, the height is cut only by a positive limit.
    if (constraint.height > 0) h = std::min(h, constraint.height);
    return Size{w, h};
}

}  // namespace vm::ios
