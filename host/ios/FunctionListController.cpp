/*
 * Fills a table with rows fetched page by page and keeps cells only for the rows in the visible
 * range. reloadData empties the list and schedules page one; performLoad later adds the reply's
 * rows, measures them and lays them out. layoutRows binds cells and schedules the next page when
 * the last row comes into range, so scrolling drives the paging. rows_, window_ and visible_ share
 * one row index, so measure must follow a change of rows_ and come before layoutRows. init must
 * have created table_ first.
 */
#include "host/ios/FunctionListController.h"

#include "host/ios/Record.h"
#include "host/sim/Services.h"

namespace vm::ios {

void FunctionListController::init() {
    VMViewController::init();
    table_ = std::make_shared<TableView>(Rect{0, topY(), vmViewWidth(), vmViewHeight()});
    view()->addSubview(table_);
}

void FunctionListController::setParams(const Json& column) {
    VMViewController::setParams(column);
    Json category = objectForKey(column, "category");
    // A column without a category keeps the one set earlier through setCategoryId.
    if (!isObjectNull(category)) category_ = integerValue(category);
}

const Json& FunctionListController::getDataAtIndex(int index) const {
    // The shared null record gives the returned reference something lasting to point to when the
    // index is out of range.
    static const Json none;
    if (index < 0 || static_cast<std::size_t>(index) >= rows_.size()) return none;
    return *rows_[static_cast<std::size_t>(index)];
}

void FunctionListController::reloadData(bool) {
    rows_.clear();
    paging_.restart();
    measure();
    // Laying out now takes the old cells off the table at once, before the load has run.
    layoutRows(true);
    scheduleLoad(1);
}

void FunctionListController::scheduleLoad(int page) {
    if (!paging_.schedule(page)) return;
    // The page is taken from paging_ when the task runs, not captured here.
    sim::Services::current().loop().post([this] { performLoad(paging_.take()); }, token());
}

void FunctionListController::performLoad(int page) {
    sim::Services& host = sim::Services::current();
    sim::ListQuery q;
    q.os = sim::Os::Ios;
    q.function = functionName_;
    q.category = category_;
    q.filterStyle = filterStyle_;
    q.listMode = listMode_;
    q.page = page;
    // With loadMore_ off the page size is 0, and layoutRows asks for no further page.
    q.pageSize = loadMore_ ? host.settings().pageSize : 0;
    q.moreParams = functionItemListMoreParams();
    sim::LoadedList reply = host.loadList(q);
    if (!isAlive()) return;
    // A failed reply leaves the rows and the table as they were.
    if (!reply.ok) return;
    // Page one replaces the rows and later pages append. With 20 rows held, the first row of page
    // two gets index 20.
    if (page == 1) rows_.clear();
    rows_.insert(rows_.end(), reply.rows.begin(), reply.rows.end());
    paging_.loaded(page, reply.rows.size(), q.pageSize);
    measure();
    layoutRows(true);
    // This comes after the layout, so an override of doCategoryData already finds the new rows in
    // place.
    if (!reply.category.is_null()) doCategoryData();
}

// Asks for the height of every row, not just those on screen, so an override of
// commonListHeightForRow must work from the row's data and not count on a cell.
void FunctionListController::measure() {
    std::vector<double> heights;
    heights.reserve(rows_.size());
    for (std::size_t i = 0; i < rows_.size(); ++i) heights.push_back(commonListHeightForRow(static_cast<int>(i)));
    window_.setHeights(std::move(heights));
}

void FunctionListController::layoutRows(bool rebindAll) {
    ViewPtr header = table_->tableHeaderView();
    window_.setHeaderHeight(header ? header->frame().height : 0);
    table_->setContentSize(Size{table_->frame().width, window_.contentHeight()});
    double offset = table_->contentOffset();
    double maxOffset = std::max(0.0, window_.contentHeight() - table_->frame().height);
    // Shorter content pulls the offset back: a content height of 440 in a table of 400 allows at
    // most 40, so an offset of 100 becomes 40.
    if (offset > maxOffset) offset = maxOffset;
    table_->setContentOffset(offset);
    auto [first, last] = window_.visible(offset, table_->frame().height);

    // Cells of rows that left the screen go back to the pool.
    for (auto it = visible_.begin(); it != visible_.end();) {
        auto row = static_cast<std::size_t>(it->first);
        // The range is half open: last is the first row below it. rebindAll also releases cells
        // still in range, so that they are bound again to the new data.
        if (row < first || row >= last || rebindAll) {
            it->second->removeFromParent();
            pool_.push_back(it->second);
            it = visible_.erase(it);
        } else {
            ++it;
        }
    }
    for (std::size_t row = first; row < last; ++row) {
        int r = static_cast<int>(row);
        if (visible_.count(r)) continue;
        std::shared_ptr<TableViewCell> cell;
        // A pooled cell gets a new row, frame and handler here but is not emptied, so the bind
        // callback has to overwrite what the earlier row left in it.
        if (!pool_.empty()) {
            cell = pool_.back();
            pool_.pop_back();
        } else {
            cell = std::make_shared<TableViewCell>();
            ++cellsCreated_;
        }
        cell->row = r;
        cell->setFrame(Rect{0, window_.top(row), table_->frame().width, window_.height(row)});
        // The handler is stored in the cell itself; capturing the shared pointer would make the
        // cell keep itself alive.
        TableViewCell* raw = cell.get();
        cell->onSelect = [this, raw] {
            // The tag is read at the tap, so a value set by the bind callback further down is the
            // one passed on.
            if (table_->allowsSelection()) commonListItemSelected(raw->tag);
        };
        visible_[r] = cell;
        ++rowsBound_;
        commonListSetContentAtIndex_itemIndex(cell, r);
    }
    // Cells stand in the table in row order, after the header.
    placing_.clear();
    for (auto& [r, cell] : visible_) placing_.push_back(cell);
    table_->placeLast(placing_);
    placing_.clear();

    // The next page is requested only if the last one was full and the range reaches the final
    // row, for example last 20 with 20 rows.
    if (loadMore_ && paging_.lastPageFull() && !rows_.empty() && last == rows_.size()) scheduleLoad(paging_.nextPage());
}

void FunctionListController::scrollToRow(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= rows_.size()) return;
    double offset = window_.offsetShowing(static_cast<std::size_t>(index), table_->contentOffset(), table_->frame().height);
    if (offset != table_->contentOffset()) {
        table_->setContentOffset(offset);
        // With false, cells still in range keep their content and only newly shown rows are bound.
        layoutRows(false);
    }
}

void FunctionListController::scrollBy(double points) {
    // Only the lower bound is applied here; layoutRows limits the offset at the bottom.
    table_->setContentOffset(std::max(0.0, table_->contentOffset() + points));
    layoutRows(false);
}

void FunctionListController::selectRow(int index) {
    // Scrolling first gives the row a cell to tap. An index outside the rows scrolls nothing and
    // finds no cell.
    scrollToRow(index);
    auto it = visible_.find(index);
    if (it != visible_.end()) it->second->tap();
}

std::vector<int> FunctionListController::visibleRows() const {
    std::vector<int> out;
    // The map is ordered by row, so the result is ascending.
    for (auto& [r, c] : visible_) out.push_back(r);
    return out;
}

ViewPtr FunctionListController::cellForRow(int index) const {
    auto it = visible_.find(index);
    return it == visible_.end() ? nullptr : it->second;
}

}  // namespace vm::ios
