#pragma once

#include "host/ios/View.h"

namespace vm::ios {

class ImageView : public View {
public:
    ImageView() : View("ImageView", Rect{}) {}
    explicit ImageView(Rect frame) : View("ImageView", frame) {}
    static std::shared_ptr<ImageView> create(Rect frame = {}) { return std::make_shared<ImageView>(frame); }

    void setImage(ImagePtr image) { image_ = std::move(image); }
    ImagePtr image() const { return image_; }
    // Host extension: loads the picture at the URL; the view stays empty until it arrives.
    void setImageWithURL(const std::string& url);
    const std::string& imageURL() const { return url_; }

    bool showsImage(const std::string& fileName) const override { return image_ && image_->name == fileName; }
    void describe(std::vector<std::string>& props) const override;

private:
    ImagePtr image_;
    std::string url_;
};

using ImageViewPtr = std::shared_ptr<ImageView>;

// The picture of a local file (the picture chooser's), named by its path; its pixel size is
// read from the file where it is a PNG or JPEG picture, else 0 by 0.
ImagePtr imageWithContentsOfFile(const std::string& path);

}  // namespace vm::ios
