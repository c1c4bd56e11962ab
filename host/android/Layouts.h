/*
 * Defines the picture view and the containers that screens are built from, as thin types over
 * View. Each passes its kind name to View and stores its settings as plain values, which describe
 * later reports; no positions or sizes are worked out here. The loaders at the end put a URL into
 * an ImageView through its setters.
 */
#pragma once

#include "host/android/View.h"

namespace vm::android {

// A drawable and a URL are kept side by side: setting one does not clear the other, and describe
// reports both.
class ImageView : public View {
public:
    ImageView() : View("ImageView") {}
    void setImageDrawable(DrawablePtr d) { image_ = std::move(d); }
    DrawablePtr getDrawable() const { return image_; }
    // How the picture meets the view's size.
    static constexpr int FIT_XY = 0;
    static constexpr int CENTER = 1;
    static constexpr int CENTER_CROP = 2;   // covers the view, cut to it
    void setScaleType(int s) { scale_ = s; }
    void setImageUrl(const std::string& url) { url_ = url; }
    const std::string& imageUrl() const { return url_; }
    void setCircular(bool on) { circular_ = on; }
    bool showsImage(const std::string& fileName) const override;
    void describe(std::vector<std::string>& props) const override;

private:
    // Null until a drawable is set; readers must test it.
    DrawablePtr image_;
    int scale_ = 0;
    std::string url_;
    bool circular_ = false;
};

// Row containers derive from this class, so a change here reaches list rows too.
class LinearLayout : public View {
public:
    static constexpr int HORIZONTAL = 0;   // children across
    static constexpr int VERTICAL = 1;     // children down

    LinearLayout() : View("LinearLayout") {}
    void setOrientation(int o) { orientation_ = o; }
    int getOrientation() const { return orientation_; }
    void setGravity(int g) { gravity_ = g; }
    void describe(std::vector<std::string>& props) const override;

private:
    int orientation_ = HORIZONTAL;
    // 0 means no gravity was set, and describe then leaves it out.
    int gravity_ = 0;
};

class ScrollView : public View {
public:
    ScrollView() : View("ScrollView") {}
    void setVerticalScrollBarEnabled(bool on) { scrollBar_ = on; }
    // Both setters write the same flag, so the later call decides for the view: vertical on and
    // then horizontal off gives off.
    void setHorizontalScrollBarEnabled(bool on) { scrollBar_ = on; }
    bool isScrollBarEnabled() const { return scrollBar_; }
    void describe(std::vector<std::string>& props) const override;

protected:
    // Lets a derived scroller give its own kind name while it shares the scroll bar flag and
    // describe.
    explicit ScrollView(std::string kind) : View(std::move(kind)) {}

private:
    bool scrollBar_ = true;
};

// A container that scrolls its one child sideways.
class HorizontalScrollView : public ScrollView {
public:
    HorizontalScrollView() : ScrollView("HorizontalScrollView") {}
};

// Keeps no placement rules of its own; it differs from a plain View by its kind name.
class RelativeLayout : public View {
public:
    RelativeLayout() : View("RelativeLayout") {}
};

// A frame whose children lie over each other, the latest on top.
class FrameLayout : public View {
public:
    FrameLayout() : View("FrameLayout") {}
};

// The platform's progress spinner (an indeterminate progress bar).
class ProgressBar : public View {
public:
    ProgressBar() : View("ProgressBar") {}
};

using ImageViewPtr = std::shared_ptr<ImageView>;
using LinearLayoutPtr = std::shared_ptr<LinearLayout>;
using ScrollViewPtr = std::shared_ptr<ScrollView>;
using HorizontalScrollViewPtr = std::shared_ptr<HorizontalScrollView>;
using RelativeLayoutPtr = std::shared_ptr<RelativeLayout>;
using FrameLayoutPtr = std::shared_ptr<FrameLayout>;
using ProgressBarPtr = std::shared_ptr<ProgressBar>;

// Remote image views: load a picture by URL into an image view (recorded, nothing fetched).
struct SmartImageView {
    static void loadImageUrl(ImageView& view, const std::string& url, std::nullptr_t = nullptr);
    // Accepts a null view and then does nothing; otherwise it hands over to the reference form.
    // The last parameter carries no information and can be left out.
    static void loadImageUrl(const std::shared_ptr<ImageView>& view, const std::string& url, std::nullptr_t = nullptr) {
        if (view) loadImageUrl(*view, url);
    }
};
struct CircularImage {
    static void loadImageUrl(ImageView& view, const std::string& url, std::nullptr_t = nullptr);
    static void loadImageUrl(const std::shared_ptr<ImageView>& view, const std::string& url, std::nullptr_t = nullptr) {
        // Resolves to this struct's own loader, so the circular mark is set on this path as well.
        if (view) loadImageUrl(*view, url);
    }
};

}  // namespace vm::android
