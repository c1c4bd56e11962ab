#pragma once

#include <utility>
#include <vector>

namespace vm::ui {

// Which rows of a list are on screen: row heights once per load, then the first and last
// row that meet the viewport at a scroll offset.
class RowWindow {
public:
    void setHeights(std::vector<double> heights);
    void setHeaderHeight(double h) { header_ = h; }
    std::size_t size() const { return heights_.size(); }
    // Top of row i, below the header.
    double top(std::size_t i) const;
    double height(std::size_t i) const { return heights_[i]; }
    double contentHeight() const;
    // [first, last) of the rows meeting [offset, offset + viewport).
    std::pair<std::size_t, std::size_t> visible(double offset, double viewport) const;
    // The offset that brings row i fully into a viewport (the smallest change from `offset`).
    double offsetShowing(std::size_t i, double offset, double viewport) const;

private:
    std::vector<double> heights_;
    std::vector<double> tops_;  // prefix sums
    double header_ = 0;
};

}  // namespace vm::ui
