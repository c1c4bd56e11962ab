#include "host/ios/ImageView.h"

namespace vm::ios {

void ImageView::setImageWithURL(const std::string& url) { url_ = url; }

void ImageView::describe(std::vector<std::string>& props) const {
    View::describe(props);
    if (image_) props.push_back("image=" + image_->name);
    if (!url_.empty()) props.push_back("url=" + url_);
}

}  // namespace vm::ios
