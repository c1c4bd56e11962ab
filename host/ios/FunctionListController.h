#pragma once

#include <map>
#include <vector>

#include "host/ios/TableView.h"
#include "host/ios/VMViewController.h"
#include "host/ui/Paging.h"
#include "host/ui/RowWindow.h"

namespace vm::ios {

// The host's list screen: loads pages of rows of its server function and category with the
// more params of the moment, shows them in its table with reusable row views, and calls the
// row callbacks for the rows on screen.
class FunctionListController : public VMViewController {
public:
    void init() override;
    void setParams(const Json& column) override;

    void setFunctionName(const std::string& name) { functionName_ = name; }
    const std::string& functionName() const { return functionName_; }
    void setFilterStyle(int style) { filterStyle_ = style; }
    int filterStyle() const { return filterStyle_; }
    void setListMode(int mode) { listMode_ = mode; }
    int listMode() const { return listMode_; }
    void setLoadMore(bool on) { loadMore_ = on; }
    bool loadMore() const { return loadMore_; }
    void setCategoryId(long long category) { category_ = category; }
    long long categoryId() const { return category_; }

    // Drops the rows shown and loads page one again with the values in force when the load
    // is made (a reload asked for in viewDidLoad and a category set after it both apply).
    void reloadData(bool reload = true);
    TableViewPtr getTableView() const { return table_; }
    // The row record of that index; null outside the rows. It stays valid until the rows are
    // loaded again.
    const Json& getDataAtIndex(int index) const;
    int numberOfRows() const { return static_cast<int>(rows_.size()); }

    virtual std::string functionItemListMoreParams() { return ""; }
    virtual double commonListHeightForRow(int rowIndex) {
        (void)rowIndex;
        return 44;
    }
    virtual void commonListSetContentAtIndex_itemIndex(const ViewPtr& rowView, int rowIndex) {
        (void)rowView;
        (void)rowIndex;
    }
    virtual void commonListItemSelected(long long itemId) { (void)itemId; }
    virtual void doCategoryData() {}

    // Host and harness side.
    void scrollToRow(int index);
    void scrollBy(double points);
    void selectRow(int index);
    int cellsCreated() const { return cellsCreated_; }
    int rowsBound() const { return rowsBound_; }
    std::vector<int> visibleRows() const;
    ViewPtr cellForRow(int index) const;

private:
    void scheduleLoad(int page);
    void performLoad(int page);
    void layoutRows(bool rebindAll);
    void measure();

    std::string functionName_;
    int filterStyle_ = 0;
    int listMode_ = 0;
    bool loadMore_ = true;
    long long category_ = 0;
    SharedRows rows_;
    TableViewPtr table_;
    ui::RowWindow window_;
    std::map<int, std::shared_ptr<TableViewCell>> visible_;
    std::vector<std::shared_ptr<TableViewCell>> pool_;
    std::vector<ui::WidgetPtr> placing_;   // the cells of one layout pass, in row order
    ui::Paging paging_;
    int cellsCreated_ = 0;
    int rowsBound_ = 0;
};

}  // namespace vm::ios
