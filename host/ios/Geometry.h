/*
 * Provides the plain value types and helper functions for frames, sizes, fonts and colours that
 * the iOS-style views are built on. Rect and Size are simple aggregates with no checks, and the
 * colour and font helpers build the shared ui types, so both can be passed freely by value.
 */
#pragma once

#include "host/ui/Color.h"
#include "host/ui/Image.h"
#include "host/ui/TextMetric.h"

namespace vm::ios {

struct Rect {
    double x = 0, y = 0, width = 0, height = 0;
    // The edge just past the rectangle: y 20 and height 44 give 64, where a view placed directly
    // below starts.
    double bottom() const { return y + height; }
    double right() const { return x + width; }
    // Compares the four doubles exactly, without a tolerance, so frames computed in different ways
    // may differ by rounding.
    bool operator==(const Rect&) const = default;
};

struct Size {
    double width = 0, height = 0;
    bool operator==(const Size&) const = default;
};

using Color = ui::Color;
using Font = ui::Font;
using ImagePtr = ui::ImagePtr;

inline Rect CGRectMake(double x, double y, double w, double h) { return Rect{x, y, w, h}; }
inline Font systemFontOfSize(double size) { return Font{size, false}; }
inline Font boldSystemFontOfSize(double size) { return Font{size, true}; }

// Host colour extension: six hex digits to a colour.
Color colorWithHexString(const std::string& hex);

namespace colors {
inline Color white() { return Color::rgb(255, 255, 255); }
inline Color black() { return Color::rgb(0, 0, 0); }
// Black with a fourth component of 0, which makes it fully transparent.
inline Color clear() { return Color::rgb(0, 0, 0, 0); }
inline Color gray() { return Color::rgb(128, 128, 128); }
// 170 is two thirds of 255 and the 85 of darkGray one third, the proportions of the UIKit colours
// of these names.
inline Color lightGray() { return Color::rgb(170, 170, 170); }
inline Color darkGray() { return Color::rgb(85, 85, 85); }
inline Color orange() { return Color::rgb(255, 127, 0); }
inline Color red() { return Color::rgb(255, 0, 0); }
inline Color blue() { return Color::rgb(0, 0, 255); }
inline Color green() { return Color::rgb(0, 255, 0); }
}  // namespace colors

enum class TextAlignment { Left = 0, Center = 1, Right = 2 };

// The height a text needs in a label of the given width (the deterministic text metric).
double heightForText(const std::string& text, const Font& font, double width);
Size sizeWithFont_constrainedToSize(const std::string& text, const Font& font, Size constraint);

}  // namespace vm::ios
