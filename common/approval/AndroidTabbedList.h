#pragma once

#include <functional>
#include <string>

#include "host/android/Activity.h"
#include "host/android/ColumnView.h"
#include "host/android/JSONObject.h"

namespace vm::common::approval {

// The Android three-tab list of the approval family: a function list view of the feature's
// server function with the tab header ("我发起的()", "我收到的()", "归档()" in three equal
// columns, and under them a bar 2 pixels high in three cells), the title and the add button,
// and the list loading row (a spinner and " 加载数据..." over the list) that shows while a tab
// with a non-zero count reloads. The selected tab's caption and bar cell are 45BDE4, the
// others 666666 and white.
class AndroidTabbedList {
public:
    // The selected tab, which chooses the row layout (0 at every opening).
    int img_true = 0;
    // The last known counts of tabs 0, 1 and 2 (0 at every opening).
    long long total1 = 0, total2 = 0, total3 = 0;

    // Builds the list view: the function name, category 0 and list mode 0; drops the cached
    // rows of tabs 1 and 2; the header, the title and the add button (onAdd). The screen
    // installs its list delegate and its command filter itself.
    android::FunctionListViewPtr build(android::Activity* act, const std::string& function, const std::string& title,
                                       std::function<void()> onAdd);

    // A caption tap: the loading row goes, tab n is drawn selected; when n is not the selected
    // tab the list loads tab n, with the loading row while n's last count is not 0.
    void choose(int tab);
    // The category record of a load: the three counts and the captions with them.
    int doCategory(android::JSONObject& js);
    // The refresh command 110 reloads the selected tab; every other command is ignored.
    int preCommand(int cmdId);
    // A row has been bound: the loading row goes.
    void rowBound() { showLoading(false); }
    bool isLoadingShown() const { return loadingShown_; }
    long long total(int tab) const;

private:
    void select(int tab);
    void showLoading(bool on);
    android::FunctionListView* view_ = nullptr;
    android::TextView* captions_[3] = {nullptr, nullptr, nullptr};
    android::View* cells_[3] = {nullptr, nullptr, nullptr};
    android::ViewPtr loading_;
    bool loadingShown_ = false;
};

}  // namespace vm::common::approval
