#pragma once

#include <memory>
#include <string>

namespace vm::ui {

// A picture a screen shows: a plugin image of the package, or one fetched by URL.
// Nothing is drawn; the name and the pixel size are what a screen and a test can see.
struct Image {
    std::string name;        // file name in the plugin folder
    int pluginId = 0;        // the folder it came from
    int width = 0;           // pixels, read from the file's header
    int height = 0;
    bool stretchable = false;
    int leftCap = 0, topCap = 0;
};

using ImagePtr = std::shared_ptr<const Image>;

// The same picture with stretch caps (the iOS stretchable image).
ImagePtr stretchable(const ImagePtr& image, int leftCap, int topCap);

// Reads the pixel size of a PNG or JPEG from its bytes; false when it is neither.
bool readImageSize(const std::string& bytes, int& width, int& height);

}  // namespace vm::ui
