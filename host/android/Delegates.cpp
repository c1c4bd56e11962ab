/*
 * Gives bounds-checked access to a row's objects and decides which handler a tapped row runs.
 */
#include "host/android/Delegates.h"

namespace vm::android {

ViewPtr RowObjects::get(int i) const {
    if (i < 0 || static_cast<std::size_t>(i) >= items_.size()) return nullptr;
    return items_[static_cast<std::size_t>(i)];
}

void RowLayout::tap() {
    // The row's own tap handling wins; onSelect is the fallback.
    if (LinearLayout::reactsToTaps()) {
        LinearLayout::tap();
        return;
    }
    if (onSelect) {
        auto f = onSelect;
        f();
    }
}

RowHolder::RowHolder() : layout_(std::make_shared<RowLayout>()) { layout_->setOrientation(LinearLayout::VERTICAL); }

}  // namespace vm::android
