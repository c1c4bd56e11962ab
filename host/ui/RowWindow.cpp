/*
 * Finds the rows a viewport meets by binary search over the prefix sums built in setHeights, which
 * must run before top or contentHeight.
 */
#include "host/ui/RowWindow.h"

#include <algorithm>

namespace vm::ui {

void RowWindow::setHeights(std::vector<double> heights) {
    heights_ = std::move(heights);
    tops_.resize(heights_.size() + 1);
    tops_[0] = 0;
    // Negative heights count as 0, which keeps tops_ sorted as the searches need.
    for (std::size_t i = 0; i < heights_.size(); ++i) tops_[i + 1] = tops_[i] + std::max(0.0, heights_[i]);
}

double RowWindow::top(std::size_t i) const { return header_ + tops_[std::min(i, heights_.size())]; }

double RowWindow::contentHeight() const { return header_ + tops_.back(); }

std::pair<std::size_t, std::size_t> RowWindow::visible(double offset, double viewport) const {
    if (heights_.empty()) return {0, 0};
    // Heights 10, 20, 30 without a header, offset 10 and viewport 20 give [1, 2): rows that merely
    // touch an edge are left out.
    double from = offset - header_, to = offset + viewport - header_;
    // first row whose bottom is below `from`
    auto first = static_cast<std::size_t>(std::upper_bound(tops_.begin() + 1, tops_.end(), from) - (tops_.begin() + 1));
    auto last = static_cast<std::size_t>(std::lower_bound(tops_.begin(), tops_.end() - 1, to) - tops_.begin());
    first = std::min(first, heights_.size());
    last = std::min(std::max(last, first), heights_.size());
    return {first, last};
}

double RowWindow::offsetShowing(std::size_t i, double offset, double viewport) const {
    if (i >= heights_.size()) return offset;
    double t = top(i), b = t + heights_[i];
    // Tested first, so a row starting above the viewport is aligned by its top even when its
    // bottom also overflows.
    if (t < offset) return t;
    if (b > offset + viewport) return std::max(0.0, b - viewport);
    return offset;
}

}  // namespace vm::ui
