/*
 * Holds what an image view shows, as a picture or an address, and builds picture objects from
 * local files by reading just the start of each file.
 */
#include "host/ios/ImageView.h"

#include <fstream>
#include <iterator>

#include "host/ui/PrintedText.h"

namespace vm::ios {

// Only records the address; image_ stays as it is, and describe can list both.
void ImageView::setImageWithURL(const std::string& url) { url_ = url; }

void ImageView::describe(std::vector<std::string>& props) const {
    View::describe(props);
    if (image_) props.push_back("image=" + ui::escapeControls(image_->name));
    if (!url_.empty()) props.push_back("url=" + ui::escapeControls(url_));
}

ImagePtr imageWithContentsOfFile(const std::string& path) {
    auto image = std::make_shared<ui::Image>();
    image->name = path;
    std::ifstream in(path, std::ios::binary);
    std::string head(64 * 1024, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    // A file shorter than 64 KiB ends the read early, so the buffer is cut to the bytes really
    // read. A file that cannot be opened gives 0 bytes.
    head.resize(static_cast<std::size_t>(in.gcount()));
    if (!ui::readImageSize(head, image->width, image->height)) image->width = image->height = 0;
    return image;
}

}  // namespace vm::ios
