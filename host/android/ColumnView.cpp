/*
 * Loads lists and single records through the host's event loop and shows them in a screen's column
 * view. For a list, reloadData empties the rows and schedules page 1; performLoad fetches it and
 * hands the rows to ListView, whose layout binds the visible ones to reused holders. When the last
 * row is in view, layout calls onEndReached, which may schedule the next page. The detail view
 * posts one load at a time and passes the record to its delegate. Both drop the result once the
 * activity is finishing.
 */
#include "host/android/ColumnView.h"

#include "host/android/Activity.h"
#include "host/android/Platform.h"
#include "host/sim/Services.h"

namespace vm::android {

TitleBar::TitleBar() {
    setOrientation(LinearLayout::HORIZONTAL);
    title_ = std::make_shared<TextView>();
    title_->setTextSize(20);
    title_->setGravity(gravity::CENTER);
    addView(title_);
    right_ = std::make_shared<Button>();
    // Hidden until the screen makes it visible; setRightAsAdd gives it an icon but does not show
    // it.
    right_->setVisibility(GONE);
    addView(right_);
}

void TitleBar::setRightAsAdd() {
    rightAsAdd_ = true;
    auto icon = std::make_shared<Drawable>();
    icon->image = sim::Services::hostImage("add.png");
    right_->setBackgroundDrawable(icon);
}

ColumnView::ColumnView(std::string kind) : View(std::move(kind)), titleBar_(std::make_shared<TitleBar>()) {
    // A view made while the platform builds a screen picks up that screen's activity. Otherwise
    // getContext() is null until setContext, which is why the loads below test it.
    if (auto* platform = Platform::currentOrNull()) activity_ = platform->buildingActivity();
}

// ---- ListView

void ListView::addHeaderView(const ViewPtr& header) {
    if (!header) return;
    headers_.push_back(header);
    // The header was just pushed, so size - 1 is its own number: the second header goes in at
    // index 1, after the first and before the rows.
    insertChild(headers_.size() - 1, header);
}

void ListView::clearHandlers() {
    View::clearHandlers();
    onEndReached = nullptr;
    // Pooled holders are detached from the list, so a walk down its tree would not meet their
    // handlers.
    for (auto& h : pool_) h->getLayout()->clearHandlersInTree();
}

void ListView::setRows(std::vector<JSONObject> rows) {
    rows_ = std::move(rows);
    first_ = 0;
    // Every row number may now stand for another record, so even rows that stay in view are bound
    // again.
    layout(true);
}

void ListView::appendRows(const std::vector<JSONObject>& rows) {
    rows_.insert(rows_.end(), rows.begin(), rows.end());
    // Rows already on screen keep their holders and bindings, as their numbers and records are
    // unchanged.
    layout(false);
}

// The pointer leads into rows_, so it holds only until the next setRows or appendRows.
const JSONObject* ListView::row(int i) const {
    if (i < 0 || static_cast<std::size_t>(i) >= rows_.size()) return nullptr;
    return &rows_[static_cast<std::size_t>(i)];
}

// Moves holders that left the window, or all on a full rebind, to the pool, then fills the rows
// that have none. At most rowsPerScreen_ rows are bound at a time.
void ListView::layout(bool rebindAll) {
    int count = rowCount();
    // Keeps the window full where possible: with 25 rows and 10 per screen, first_ is at most 15;
    // with 4 rows it is 0.
    if (first_ > std::max(0, count - rowsPerScreen_)) first_ = std::max(0, count - rowsPerScreen_);
    int last = std::min(count, first_ + rowsPerScreen_);
    for (auto it = visible_.begin(); it != visible_.end();) {
        if (it->first < first_ || it->first >= last || rebindAll) {
            it->second->getLayout()->removeFromParent();
            pool_.push_back(it->second);
            it = visible_.erase(it);
        } else {
            ++it;
        }
    }
    for (int r = first_; r < last; ++r) {
        if (visible_.count(r)) continue;
        std::shared_ptr<RowHolder> holder;
        if (!pool_.empty()) {
            // A reused holder still has the content of its earlier row; only position, id and
            // onSelect are renewed here, so bindItemView must set everything else it shows.
            holder = pool_.back();
            pool_.pop_back();
        } else {
            holder = std::make_shared<RowHolder>();
            ++holdersCreated_;
        }
        holder->position = r;
        JSONObject js = rows_[static_cast<std::size_t>(r)];
        holder->setItemId(js.getLong("id"));
        // A bare pointer, because the holder owns the layout that stores this handler; a shared
        // one would keep both alive forever.
        RowHolder* raw = holder.get();
        holder->getLayout()->onSelect = [this, raw] {
            if (delegate_ && delegate_->onItemSelected) {
                auto d = delegate_;
                d->onItemSelected(*raw);
            }
        };
        visible_[r] = holder;
        ++rowsBound_;
        if (delegate_ && delegate_->bindItemView) {
            auto d = delegate_;
            d->bindItemView(js, *holder);
        }
    }
    placing_.clear();
    // The map runs in row order, whatever order the holders came from the pool.
    for (auto& [r, holder] : visible_) placing_.push_back(holder->getLayout());
    placeLast(placing_);
    placing_.clear();
    // Comes last because the handler may change the list. An empty list does not count as its end,
    // so clearing the rows in reloadData asks for no page.
    if (count > 0 && last == count && onEndReached) {
        auto f = onEndReached;
        f();
    }
}

void ListView::scrollToRow(int i) {
    if (i < 0 || i >= rowCount()) return;
    if (i >= first_ && i < first_ + rowsPerScreen_) return;
    // Scrolls no further than needed: from first_ 0 with 10 rows per screen, row 12 gives 12 - 10
    // + 1 = 3, so rows 3 to 12 show. Going up, the row becomes the first.
    first_ = i < first_ ? i : i - rowsPerScreen_ + 1;
    layout(false);
}

void ListView::selectRow(int i) {
    scrollToRow(i);
    // An index outside the list was ignored by scrollToRow and has no holder, so nothing is
    // tapped.
    auto it = visible_.find(i);
    if (it != visible_.end()) it->second->getLayout()->tap();
}

std::vector<int> ListView::visibleRows() const {
    std::vector<int> out;
    for (auto& [r, h] : visible_) out.push_back(r);
    return out;
}

RowHolder* ListView::holderForRow(int i) const {
    auto it = visible_.find(i);
    return it == visible_.end() ? nullptr : it->second.get();
}

// ---- FunctionListView

FunctionListView::FunctionListView() : ColumnView("FunctionListView") {
    overlay_ = std::make_shared<FrameLayout>();
    overlay_->setLayoutParams(LayoutParams::make("frame", MATCH_PARENT, MATCH_PARENT));
    addView(overlay_);
    list_ = std::make_shared<ListView>();
    overlay_->addView(list_);
    if (auto* host = sim::Services::currentOrNull()) {
        list_->setRowsPerScreen(host->settings().androidRowsPerScreen);
        pageSize_ = host->settings().pageSize;
    }
    list_->onEndReached = [this] {
        if (paging_.lastPageFull()) scheduleLoad(paging_.nextPage());
    };
}

void FunctionListView::setCategoryId(long long category) {
    category_ = category;
    auto* platform = Platform::currentOrNull();
    // While the screen is being built, the opening category outlasts this call: with opening 7,
    // setting 3 still loads 7. The same call after building drops the 7.
    if (!platform || !platform->isBuildingAndroidScreen()) opening_.reset();
}

long long FunctionListView::getCategoryId() const { return opening_ ? *opening_ : category_; }

void FunctionListView::applyOpeningCategory(long long category) {
    // 0 means that the opening names no category.
    if (category != 0) opening_ = category;
}

View* FunctionListView::getChildAt(int index) const { return index == 0 ? overlay_.get() : getChildAtIndex(index); }

void FunctionListView::reloadData(bool) {
    paging_.restart();
    list_->setRows({});
    scheduleLoad(1);
}

void FunctionListView::scheduleLoad(int page) {
    // A refused page posts no task; the page to load is taken from paging_ only when the task
    // runs.
    if (!paging_.schedule(page)) return;
    std::weak_ptr<void> owner;
    if (getContext()) owner = getContext()->token();
    sim::Services::current().loop().post([this] { performLoad(paging_.take()); }, owner);
}

void FunctionListView::performLoad(int page) {
    sim::Services& host = sim::Services::current();
    sim::ListQuery q;
    q.os = sim::Os::Android;
    q.function = functionName();
    q.category = getCategoryId();
    q.listMode = list_->listMode();
    q.filterStyle = -1;
    q.page = page;
    q.pageSize = pageSize_;
    q.moreParams = moreParams_;
    sim::LoadedList reply = host.loadList(q);
    if (getContext() && getContext()->isFinishing()) return;
    if (!reply.ok) return;
    std::vector<JSONObject> rows;
    rows.reserve(reply.rows.size());
    for (auto& r : reply.rows) rows.emplace_back(r);
    // Must come before the rows are placed: their layout may call onEndReached at once, which asks
    // paging_ whether the last page was full and which is next.
    paging_.loaded(page, rows.size(), q.pageSize);
    if (page == 1) list_->setRows(std::move(rows));
    else list_->appendRows(rows);
    if (!reply.category.is_null()) {
        JSONObject js(reply.category);
        if (auto f = commandFilter()) f->doCategory(js);
    }
}

// ---- FunctionEmptyView

FunctionEmptyView::FunctionEmptyView() : ColumnView("FunctionEmptyView") {
    content_ = std::make_shared<LinearLayout>();
    content_->setOrientation(LinearLayout::VERTICAL);
    content_->setLayoutParams(LayoutParams::make("linear", MATCH_PARENT, MATCH_PARENT));
    addView(content_);
}

void FunctionEmptyView::clearHandlers() {
    ColumnView::clearHandlers();
    // Without a delegate later loads are not started, and one already posted shows nothing.
    delegate_.reset();
}

void FunctionEmptyView::loadOpening(long long itemId, std::optional<long long> tab) {
    itemId_ = itemId;
    tab_ = tab;
    if (delegate_ && itemId_ != 0) load(true);
}

void FunctionEmptyView::reloadData(bool) {
    if (delegate_) load(false);
}

void FunctionEmptyView::load(bool useCache) {
    // Calls made before the posted task runs fold into it. The task reads itemId_ and tab_ when it
    // runs, so a later change to them still counts.
    if (loadScheduled_) return;
    loadScheduled_ = true;
    std::weak_ptr<void> owner;
    if (getContext()) owner = getContext()->token();
    sim::Services::current().loop().post(
        [this, useCache] {
            loadScheduled_ = false;
            sim::DetailQuery q;
            q.os = sim::Os::Android;
            q.function = functionName();
            q.itemId = itemId_;
            q.tab = tab_;
            auto record = sim::Services::current().loadDetail(q, useCache);
            // The delegate is tested again, since clearHandlers may have dropped it while the task
            // waited.
            if (!record || !delegate_ || !delegate_->showResult) return;
            if (getContext() && getContext()->isFinishing()) return;
            JSONObject js(*record);
            auto d = delegate_;
            d->showResult(js);
        },
        owner);
}

}  // namespace vm::android
