/*
 * Describes image and layout views as lists of properties and matches images by file name. Each
 * describe adds to what View::describe gives, mostly naming just the settings that differ from
 * their defaults.
 */
#include "host/android/Layouts.h"

#include "host/ui/PrintedText.h"

namespace vm::android {

// Compares the drawable's name; a picture set by URL is not matched here.
bool ImageView::showsImage(const std::string& fileName) const {
    return View::showsImage(fileName) || (image_ && image_->image && image_->name() == fileName);
}

void ImageView::describe(std::vector<std::string>& props) const {
    View::describe(props);
    if (image_) props.push_back("image=" + ui::escapeControls(image_->name()));
    if (!url_.empty()) props.push_back("url=" + ui::escapeControls(url_));
    if (circular_) props.emplace_back("circular");
}

void LinearLayout::describe(std::vector<std::string>& props) const {
    View::describe(props);
    // Any orientation other than 1 is described as horizontal.
    props.emplace_back(orientation_ == 1 ? "vertical" : "horizontal");
    if (gravity_) props.push_back("gravity=" + std::to_string(gravity_));
}

void ScrollView::describe(std::vector<std::string>& props) const {
    View::describe(props);
    if (!scrollBar_) props.emplace_back("no-scroll-bar");
}

void SmartImageView::loadImageUrl(ImageView& view, const std::string& url, std::nullptr_t) { view.setImageUrl(url); }

// The same as the plain loader, plus the circular mark.
void CircularImage::loadImageUrl(ImageView& view, const std::string& url, std::nullptr_t) {
    view.setImageUrl(url);
    view.setCircular(true);
}

}  // namespace vm::android
