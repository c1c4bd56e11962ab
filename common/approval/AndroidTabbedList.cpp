#include "common/approval/AndroidTabbedList.h"

#include "common/FunctionIds.h"
#include "common/android/Dialogs.h"
#include "common/android/FormRows.h"
#include "common/approval/ApprovalRecord.h"
#include "host/android/APITask.h"
#include "host/android/VMPlugin.h"

namespace vm::common::approval {

using namespace vm::android;

namespace {
constexpr std::uint32_t kSelected = 0xFF45BDE4u;
constexpr std::uint32_t kOther = 0xFF666666u;
constexpr std::uint32_t kWhite = 0xFFFFFFFFu;

}  // namespace

FunctionListViewPtr AndroidTabbedList::build(Activity* act, const std::string& function, const std::string& title,
                                             std::function<void()> onAdd) {
    img_true = 0;
    total1 = total2 = total3 = 0;
    loadingShown_ = false;
    auto view = VMPlugin::createFunctionList();
    view_ = view.get();
    view->setFunctionName(function);
    view->setCategoryId(0);
    view->getListView()->setListMode(0);
    auto db = VMPlugin::createDBUtil();
    db->clearFunctionItemList(function, 1);
    db->clearFunctionItemList(function, 2);

    auto captions = VMPlugin::createLinearLayout();
    captions->setOrientation(LinearLayout::HORIZONTAL);
    captions->setBackgroundColor(kWhite);
    captions->setLayoutParams(VMPlugin::createLinearLP(MATCH_PARENT, getDpValue(act, 40)));
    auto bar = VMPlugin::createLinearLayout();
    bar->setOrientation(LinearLayout::HORIZONTAL);
    bar->setLayoutParams(VMPlugin::createLinearLP(MATCH_PARENT, 2));
    for (int i = 0; i < 3; ++i) {
        auto caption = VMPlugin::createTextView();
        caption->setText(std::string(tabCaption(i)) + "()");
        caption->setTextSize(16);
        caption->setGravity(gravity::CENTER);
        caption->setOnClickListener(delegateUtil::createOnClick({[this, i] { choose(i); }}));
        auto lp = weighted(MATCH_PARENT);
        captions->addView(caption, lp);
        captions_[i] = caption.get();
        auto cell = VMPlugin::createLinearLayout();
        auto cellLp = weighted(MATCH_PARENT);
        bar->addView(cell, cellLp);
        cells_[i] = cell.get();
    }
    view->getListView()->addHeaderView(captions);
    view->getListView()->addHeaderView(bar);
    select(0);

    auto loading = VMPlugin::createLinearLayout();
    loading->setOrientation(LinearLayout::HORIZONTAL);
    loading->setGravity(gravity::CENTER);
    loading->setBackgroundColor(kWhite);
    loading->setLayoutParams(VMPlugin::createLinearLP(MATCH_PARENT, MATCH_PARENT));
    loading->addView(std::make_shared<ProgressBar>(), VMPlugin::createLinearLP(WRAP_CONTENT, WRAP_CONTENT));
    auto text = VMPlugin::createTextView();
    text->setText(" 加载数据...");
    loading->addView(text, VMPlugin::createLinearLP(WRAP_CONTENT, WRAP_CONTENT));
    loading_ = loading;

    auto titleBar = view->getTitleBar();
    titleBar->title()->setText(title);
    titleBar->setRightAsAdd();
    titleBar->right()->setVisibility(VISIBLE);
    titleBar->right()->setOnClickListener(delegateUtil::createOnClick({std::move(onAdd)}));
    return view;
}

void AndroidTabbedList::select(int tab) {
    for (int i = 0; i < 3; ++i) {
        if (captions_[i]) captions_[i]->setTextColor(i == tab ? kSelected : kOther);
        if (cells_[i]) cells_[i]->setBackgroundColor(i == tab ? kSelected : kWhite);
    }
}

void AndroidTabbedList::showLoading(bool on) {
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
    select(tab);
    if (tab != img_true) {
        view_->setCategoryId(tab);
        view_->reloadData(true);
        if (total(tab) != 0) showLoading(true);
    }
    img_true = tab;
}

int AndroidTabbedList::doCategory(JSONObject& js) {
    total1 = js.getLong(tabCountKey(0));
    total2 = js.getLong(tabCountKey(1));
    total3 = js.getLong(tabCountKey(2));
    for (int i = 0; i < 3; ++i)
        if (captions_[i]) captions_[i]->setText(std::string(tabCaption(i)) + "(" + std::to_string(total(i)) + ")");
    return 0;
}

int AndroidTabbedList::preCommand(int cmdId) {
    if (cmdId == cmd::kRefresh && view_) view_->reloadData(true);
    return 0;
}

}  // namespace vm::common::approval
