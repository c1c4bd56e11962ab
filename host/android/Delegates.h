#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "host/android/JSONObject.h"
#include "host/android/Layouts.h"

namespace vm::android {

// The objects a row holder keeps from one binding to the next, by position.
class RowObjects {
public:
    void add(const ViewPtr& v) { items_.push_back(v); }
    ViewPtr get(int i) const;
    template <class T>
    std::shared_ptr<T> getAs(int i) const {
        return std::dynamic_pointer_cast<T>(get(i));
    }
    int size() const { return static_cast<int>(items_.size()); }
    bool isEmpty() const { return items_.empty(); }

private:
    std::vector<ViewPtr> items_;
};

// A row's container: a tap on it selects the row.
class RowLayout : public LinearLayout {
public:
    std::function<void()> onSelect;
    bool reactsToTaps() const override { return onSelect != nullptr || LinearLayout::reactsToTaps(); }
    void tap() override;
    void clearHandlers() override {
        LinearLayout::clearHandlers();
        onSelect = nullptr;
    }
};

// A reusable row of a list: its container, its kept objects and the record bound last.
class RowHolder {
public:
    RowHolder();
    RowObjects& getObjects() { return objects_; }
    std::shared_ptr<RowLayout> getLayout() const { return layout_; }
    void setItemData(const JSONObject& record) { data_ = record; }
    const JSONObject& getItemData() const { return data_; }
    long long getItemId() const { return itemId_; }
    void setItemId(long long id) { itemId_ = id; }
    int position = -1;

private:
    RowObjects objects_;
    std::shared_ptr<RowLayout> layout_;
    JSONObject data_;
    long long itemId_ = 0;
};

struct ListDelegateHandlers {
    std::function<void(JSONObject& js, RowHolder& holder)> bindItemView;
    std::function<void(RowHolder& holder)> onItemSelected;
};
struct DetailDelegateHandlers {
    std::function<void(JSONObject& record)> showResult;
};
struct ClickHandlers {
    std::function<void()> onClick;
};

using ListDelegate = ListDelegateHandlers;
using DetailDelegate = DetailDelegateHandlers;
using ListDelegatePtr = std::shared_ptr<ListDelegate>;
using DetailDelegatePtr = std::shared_ptr<DetailDelegate>;

// Turns tables of handlers into the host's delegates and listeners.
struct delegateUtil {
    static ListDelegatePtr createFunctionListDelegate(ListDelegateHandlers handlers) {
        return std::make_shared<ListDelegate>(std::move(handlers));
    }
    static DetailDelegatePtr createFunctionDetailDelegate(DetailDelegateHandlers handlers) {
        return std::make_shared<DetailDelegate>(std::move(handlers));
    }
    static OnClickListenerPtr createOnClick(ClickHandlers handlers) {
        return std::make_shared<OnClickListener>(OnClickListener{std::move(handlers.onClick)});
    }
};

}  // namespace vm::android
