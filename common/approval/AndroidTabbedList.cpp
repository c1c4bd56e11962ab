/*
 * Runs a three-tab list over one function list view, where the tab number doubles as the view's
 * category. A caption tap goes from the tab row to choose, which switches the category and
 * reloads; the category record then updates the counts, and the first row bound takes the loading
 * overlay away. build must run first, since the other steps work on the view it stores. The
 * handlers made here capture this object, so it has to stay in place as long as the view can call
 * them.
 */
#include "common/approval/AndroidTabbedList.h"

#include "common/FunctionIds.h"
#include "common/android/Dialogs.h"
#include "common/android/FormRows.h"
#include "host/android/APITask.h"
#include "host/android/VMPlugin.h"

namespace vm::common::approval {

using namespace vm::android;

FunctionListViewPtr AndroidTabbedList::build(Activity* act, const std::string& function,
                                             const AndroidTabbedListTexts& texts, std::function<void()> onAdd) {
    function_ = function;
    texts_ = texts;
    auto view = VMPlugin::createFunctionList();
    view_ = view.get();
    view->setFunctionName(function);
    view->setCategoryId(0);
    view->getListView()->setListMode(0);
    auto db = VMPlugin::createDBUtil();
    // Done before the view is returned, so a dropped tab has no cached rows at its first load;
    // with {1, 2}, tab 0 keeps its own.
    for (int tab : texts_.cache.droppedAtOpening) db->clearFunctionItemList(function, tab);

    AndroidTabRowLook look;
    look.captionHeight = getDpValue(act, 40);
    row_.build(texts_.tabs, look, [this](int tab) { choose(tab); });
    for (int i = 0; i < 3; ++i) row_.setCaption(i, texts_.tabs.captions[static_cast<std::size_t>(i)] + "()");
    view->getListView()->addHeaderView(row_.captions());
    view->getListView()->addHeaderView(row_.bar());

    auto loading = linearLayout(LinearLayout::HORIZONTAL, MATCH_PARENT, MATCH_PARENT);
    loading->setGravity(gravity::CENTER);
    loading->setBackgroundColor(Color::fromHex("FFFFFF"));
    loading->addView(std::make_shared<ProgressBar>(), VMPlugin::createLinearLP(WRAP_CONTENT, WRAP_CONTENT));
    auto text = VMPlugin::createTextView();
    text->setText(texts_.loading);
    loading->addView(text, VMPlugin::createLinearLP(WRAP_CONTENT, WRAP_CONTENT));
    loading_ = loading;

    auto titleBar = view->getTitleBar();
    titleBar->title()->setText(texts_.title);
    titleBar->setRightAsAdd();
    titleBar->right()->setVisibility(VISIBLE);
    titleBar->right()->setOnClickListener(delegateUtil::createOnClick({std::move(onAdd)}));
    return view;
}

void AndroidTabbedList::showLoading(bool on) {
    // The flag says whether the overlay is attached, so it is never added twice or removed when
    // absent. Without a view or a first child the flag stays unchanged too.
    if (on == loadingShown_ || !view_) return;
    View* overlay = view_->getChildAt(0);
    if (!overlay) return;
    if (on) overlay->addView(loading_);
    else overlay->removeView(loading_.get());
    loadingShown_ = on;
}

long long AndroidTabbedList::total(int tab) const {
    switch (tab) {
        case 0: return total1;
        case 1: return total2;
        case 2: return total3;
        default: return 0;
    }
}

void AndroidTabbedList::choose(int tab) {
    if (tab < 0 || tab > 2 || !view_) return;
    showLoading(false);
    row_.select(tab);
    // A tap on the tab already selected only removes the overlay and redraws the captions; nothing
    // is loaded.
    if (tab != img_true) {
        view_->setCategoryId(tab);
        // Has to precede the reload, which could otherwise be served from the cached rows.
        if (texts_.cache.dropChosenTab) VMPlugin::createDBUtil()->clearFunctionItemList(function_, tab);
        view_->reloadData(true);
        // The overlay goes when a row is bound, and a tab without rows would bind none, so a last
        // count of 0 shows no overlay. With total2 at 5, a tap on tab 1 shows it until the first
        // row arrives.
        if (total(tab) != 0) showLoading(true);
    }
    img_true = tab;
}

int AndroidTabbedList::doCategory(JSONObject& js) {
    // The counts are stored before the captions are written, because total(i) reads them; a count
    // of 7 for tab 1 gives its caption followed by "(7)". choose uses the same counts at the next
    // tap.
    total1 = js.getLong(texts_.tabs.countKeys[0]);
    total2 = js.getLong(texts_.tabs.countKeys[1]);
    total3 = js.getLong(texts_.tabs.countKeys[2]);
    for (int i = 0; i < 3; ++i)
        row_.setCaption(i, texts_.tabs.captions[static_cast<std::size_t>(i)] + "(" + std::to_string(total(i)) + ")");
    return 0;
}

void AndroidTabbedList::setRowHandlers(std::function<void(JSONObject&, RowHolder&)> bindItemView,
                                       std::function<void(RowHolder&)> onItemSelected) {
    // Handlers given before build are dropped, as there is no list to attach them to.
    if (!view_) return;
    view_->getListView()->setDelegate(delegateUtil::createFunctionListDelegate({
        [this, bind = std::move(bindItemView)](JSONObject& js, RowHolder& holder) {
            rowBound();
            if (bind) bind(js, holder);
        },
        std::move(onItemSelected),
    }));
}

int AndroidTabbedList::preCommand(int cmdId) {
    // The view still has the category that choose set last, so this reloads the selected tab,
    // without the overlay.
    if (cmdId == cmd::kRefresh && view_) view_->reloadData(true);
    return 0;
}

android::ColumnViewMethodFilterPtr AndroidTabbedList::commandFilter() {
    return std::make_shared<android::ColumnViewMethodFilter>(android::FilterHandlers{
        [this](int cmdId, const android::CommandParam&, const android::Intent*) { return preCommand(cmdId); },
        [this](android::JSONObject& js) { return doCategory(js); },
    });
}

}  // namespace vm::common::approval
