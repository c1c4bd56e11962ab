/*
 * Keeps a scrolling view's content size, offset and indicator flag as plain state on top of View.
 * The setters only store what they are given: no child is moved and the offset is not limited to
 * the content size.
 */
#pragma once

#include "host/ios/View.h"

namespace vm::ios {

class ScrollView : public View {
public:
    ScrollView() : View("ScrollView", Rect{}) {}
    explicit ScrollView(Rect frame) : View("ScrollView", frame) {}
    static std::shared_ptr<ScrollView> create(Rect frame = {}) { return std::make_shared<ScrollView>(frame); }

    void setContentSize(Size s) { contentSize_ = s; }
    Size contentSize() const { return contentSize_; }
    void setContentOffset(double y) { offset_ = y; }
    double contentOffset() const { return offset_; }
    void setShowsHorizontalScrollIndicator(bool on) { horizontalIndicator_ = on; }
    bool showsHorizontalScrollIndicator() const { return horizontalIndicator_; }
    void describe(std::vector<std::string>& props) const override;

protected:
    // Lets a derived class such as TableView pass its own kind name to View.
    ScrollView(std::string kind, Rect frame) : View(std::move(kind), frame) {}

private:
    Size contentSize_;
    double offset_ = 0;
    bool horizontalIndicator_ = true;
};

using ScrollViewPtr = std::shared_ptr<ScrollView>;

}  // namespace vm::ios
