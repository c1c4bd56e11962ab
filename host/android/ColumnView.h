#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/android/ColumnViewMethodFilter.h"
#include "host/android/Delegates.h"
#include "host/android/TextView.h"
#include "host/ui/Paging.h"

namespace vm::android {

class Activity;

// The bar above a column view: the title and a right-hand button (gone until shown).
class TitleBar : public LinearLayout {
public:
    TitleBar();
    TextViewPtr title() const { return title_; }
    ButtonPtr right() const { return right_; }
    void setRightAsAdd();
    bool rightIsAdd() const { return rightAsAdd_; }

private:
    TextViewPtr title_;
    ButtonPtr right_;
    bool rightAsAdd_ = false;
};

// The base of the host's two column views.
class ColumnView : public View {
public:
    void setFunctionName(const std::string& name) { functionName_ = name; }
    const std::string& functionName() const { return functionName_; }
    // Installs the command filter; a later call replaces it.
    void setCommandFilter(ColumnViewMethodFilterPtr filter) { filter_ = std::move(filter); }
    ColumnViewMethodFilterPtr commandFilter() const { return filter_; }
    virtual void reloadData(bool reload = true) = 0;
    std::shared_ptr<TitleBar> getTitleBar() const { return titleBar_; }
    Activity* getContext() const { return activity_; }
    void setContext(Activity* a) { activity_ = a; }

protected:
    explicit ColumnView(std::string kind);

private:
    std::string functionName_;
    ColumnViewMethodFilterPtr filter_;
    std::shared_ptr<TitleBar> titleBar_;
    Activity* activity_ = nullptr;
};

// The list of a function list view: header views above reusable rows.
class ListView : public View {
public:
    ListView() : View("ListView") {}
    void setListMode(int mode) { listMode_ = mode; }
    int listMode() const { return listMode_; }
    void setDelegate(ListDelegatePtr d) { delegate_ = std::move(d); }
    ListDelegatePtr delegate() const { return delegate_; }
    void addHeaderView(const ViewPtr& header);
    const std::vector<ViewPtr>& headerViews() const { return headers_; }
    void setDivider(bool on) { divider_ = on; }
    void clearHandlers() override;

    // Host side: rows and their holders.
    void setRows(std::vector<JSONObject> rows);
    void appendRows(const std::vector<JSONObject>& rows);
    int rowCount() const { return static_cast<int>(rows_.size()); }
    const JSONObject* row(int i) const;
    void setRowsPerScreen(int n) { rowsPerScreen_ = n; }
    void scrollToRow(int i);
    void selectRow(int i);
    int holdersCreated() const { return holdersCreated_; }
    int rowsBound() const { return rowsBound_; }
    std::vector<int> visibleRows() const;
    RowHolder* holderForRow(int i) const;
    int firstVisible() const { return first_; }
    // Called when the last row comes into view.
    std::function<void()> onEndReached;

private:
    void layout(bool rebindAll);
    int listMode_ = 0;
    ListDelegatePtr delegate_;
    std::vector<ViewPtr> headers_;
    bool divider_ = true;
    std::vector<JSONObject> rows_;
    std::map<int, std::shared_ptr<RowHolder>> visible_;
    std::vector<std::shared_ptr<RowHolder>> pool_;
    std::vector<ui::WidgetPtr> placing_;   // the rows of one layout pass, in row order
    int rowsPerScreen_ = 10;
    int first_ = 0;
    int holdersCreated_ = 0;
    int rowsBound_ = 0;
};

using ListViewPtr = std::shared_ptr<ListView>;

class FunctionListView : public ColumnView {
public:
    FunctionListView();
    void setCategoryId(long long category);
    long long getCategoryId() const;
    void setMoreParams(const std::string& params) { moreParams_ = params; }
    const std::string& moreParams() const { return moreParams_; }
    ListViewPtr getListView() const { return list_; }
    // 0: the overlay frame over the list.
    View* getChildAt(int index) const;
    void reloadData(bool reload = true) override;

    // Host side: the opening category stands until the screen sets one of its own after
    // it was built.
    void applyOpeningCategory(long long category);
    void setPageSize(int n) { pageSize_ = n; }

private:
    void scheduleLoad(int page);
    void performLoad(int page);
    long long category_ = 0;
    std::optional<long long> opening_;
    std::string moreParams_;
    FrameLayoutPtr overlay_;
    ListViewPtr list_;
    ui::Paging paging_;
    int pageSize_ = 20;
};

class FunctionEmptyView : public ColumnView {
public:
    FunctionEmptyView();
    LinearLayoutPtr getContentView() const { return content_; }
    void setDelegate(DetailDelegatePtr d) { delegate_ = std::move(d); }
    DetailDelegatePtr delegate() const { return delegate_; }
    void setItemId(long long id) { itemId_ = id; }
    long long itemId() const { return itemId_; }
    void addLocalId(long long id) { localIds_.push_back(id); }
    void reloadData(bool reload = true) override;
    void clearHandlers() override;

    // Host side: the opening load (from the host's cache where it holds the record).
    void loadOpening(long long itemId, std::optional<long long> tab);

private:
    void load(bool useCache);
    LinearLayoutPtr content_;
    DetailDelegatePtr delegate_;
    long long itemId_ = 0;
    std::optional<long long> tab_;
    std::vector<long long> localIds_;
    bool loadScheduled_ = false;
};

using ColumnViewPtr = std::shared_ptr<ColumnView>;
using FunctionListViewPtr = std::shared_ptr<FunctionListView>;
using FunctionEmptyViewPtr = std::shared_ptr<FunctionEmptyView>;

}  // namespace vm::android
