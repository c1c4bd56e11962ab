#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace vm::ui {

// An opaque or translucent colour; printed as #RRGGBB (or #RRGGBBAA when not opaque).
struct Color {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;

    static Color rgb(int r, int g, int b, int a = 255);
    // Six hex digits, with or without a leading '#'; anything else gives black.
    static Color fromHex(const std::string& hex);
    // An Android colour integer 0xAARRGGBB.
    static Color fromArgb(std::uint32_t argb);

    std::string hex() const;
    bool operator==(const Color&) const = default;
};

std::optional<Color> parseHexColor(const std::string& hex);

}  // namespace vm::ui
