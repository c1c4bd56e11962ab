/*
 * Makes stretchable copies of a picture and reads pixel sizes from PNG or JPEG header bytes
 * without decoding pixels. be16 and be32 read big-endian and check no bounds, so readImageSize
 * tests the length first. On failure it leaves width and height untouched.
 */
#include "host/ui/Image.h"

namespace vm::ui {

ImagePtr stretchable(const ImagePtr& image, int leftCap, int topCap) {
    if (!image) return nullptr;
    // Copies because the picture is shared; its other holders keep it unstretched.
    auto copy = std::make_shared<Image>(*image);
    copy->stretchable = true;
    copy->leftCap = leftCap;
    copy->topCap = topCap;
    return copy;
}

namespace {
unsigned be16(const std::string& b, std::size_t at) {
    return (static_cast<unsigned char>(b[at]) << 8) | static_cast<unsigned char>(b[at + 1]);
}
unsigned be32(const std::string& b, std::size_t at) { return (be16(b, at) << 16) | be16(b, at + 2); }
}  // namespace

bool readImageSize(const std::string& b, int& width, int& height) {
    static const char png[] = "\x89PNG\r\n\x1a\n";
    if (b.size() >= 24 && b.compare(0, 8, png, 8) == 0 && b.compare(12, 4, "IHDR") == 0) {
        width = static_cast<int>(be32(b, 16));
        height = static_cast<int>(be32(b, 20));
        return true;
    }
    if (b.size() >= 4 && static_cast<unsigned char>(b[0]) == 0xFF && static_cast<unsigned char>(b[1]) == 0xD8) {
        std::size_t at = 2;
        while (at + 9 < b.size()) {
            if (static_cast<unsigned char>(b[at]) != 0xFF) return false;
            unsigned marker = static_cast<unsigned char>(b[at + 1]);
            unsigned length = be16(b, at + 2);
            // C4, C8 and CC lie inside the range but are not frame headers, so they carry no size.
            bool sof = (marker >= 0xC0 && marker <= 0xCF) && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
            if (sof) {
                height = static_cast<int>(be16(b, at + 5));
                width = static_cast<int>(be16(b, at + 7));
                return true;
            }
            if (length < 2) return false;
            // The length counts its own two bytes but not the marker's: 16 moves on by 18.
            at += 2 + length;
        }
    }
    return false;
}

}  // namespace vm::ui
