/*
 * Converts colours between hex text, packed integers and four 8-bit channels. Text goes through
 * parseHexColor, which reports bad input as nullopt; fromHex turns that into opaque black.
 * Eight-digit text is read alpha first, while hex() writes alpha last.
 */
#include "host/ui/Color.h"

#include <cstdio>

namespace vm::ui {

Color Color::rgb(int r, int g, int b, int a) {
    // Saturates before narrowing, so 300 becomes 255 and -5 becomes 0; a bare cast would wrap 300
    // to 44.
    auto clamp = [](int v) { return static_cast<std::uint8_t>(v < 0 ? 0 : v > 255 ? 255 : v); };
    return Color{clamp(r), clamp(g), clamp(b), clamp(a)};
}

std::optional<Color> parseHexColor(const std::string& text) {
    std::string hex = text;
    if (!hex.empty() && hex[0] == '#') hex.erase(0, 1);
    if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
    unsigned value[4] = {0, 0, 0, 255};
    // The length is 6 or 8 here, so hex[i + 1] exists in each pass. "#80FF0000" fills value with
    // 128, 255, 0, 0, giving red 255 and alpha 128.
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        unsigned v = 0;
        for (std::size_t k = i; k < i + 2; ++k) {
            char c = hex[k];
            v <<= 4;
            if (c >= '0' && c <= '9') v |= static_cast<unsigned>(c - '0');
            else if (c >= 'a' && c <= 'f') v |= static_cast<unsigned>(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F') v |= static_cast<unsigned>(c - 'A' + 10);
            else return std::nullopt;
        }
        value[i / 2] = v;
    }
    if (hex.size() == 8) {
        // Android's #AARRGGBB
        return Color::rgb(static_cast<int>(value[1]), static_cast<int>(value[2]), static_cast<int>(value[3]),
                          static_cast<int>(value[0]));
    }
    return Color::rgb(static_cast<int>(value[0]), static_cast<int>(value[1]), static_cast<int>(value[2]));
}

Color Color::fromHex(const std::string& hex) { return parseHexColor(hex).value_or(Color{}); }

Color Color::fromArgb(std::uint32_t argb) {
    return Color{static_cast<std::uint8_t>((argb >> 16) & 0xff), static_cast<std::uint8_t>((argb >> 8) & 0xff),
                 static_cast<std::uint8_t>(argb & 0xff), static_cast<std::uint8_t>((argb >> 24) & 0xff)};
}

std::string Color::hex() const {
    char buf[16];
    // Alpha is printed only when the colour is not opaque.
    if (a == 255) std::snprintf(buf, sizeof buf, "#%02X%02X%02X", r, g, b);
    else std::snprintf(buf, sizeof buf, "#%02X%02X%02X%02X", r, g, b, a);
    return buf;
}

}  // namespace vm::ui
