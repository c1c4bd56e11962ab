#pragma once

#include <functional>
#include <string>
#include <vector>

#include "common/approval/AndroidTabRow.h"
#include "common/approval/TabTexts.h"
#include "host/android/Activity.h"
#include "host/android/ColumnView.h"
#include "host/android/ColumnViewMethodFilter.h"
#include "host/android/JSONObject.h"

namespace vm::common::approval {

// Which cached rows of its function an Android three-tab list drops, so that those loads come
// from the server: the tabs named, when the list is built, and, where asked, the tab a
// caption tap chooses, before it loads. The leave: {{1, 2}, false}; the meeting minutes:
// {{0}, true}.
struct AndroidTabCache {
    std::vector<int> droppedAtOpening;
    bool dropChosenTab = false;
};

// What a feature's Android three-tab list shows: its tabs, its title, the text of the list
// loading row and its cache rule. The leave's:
//     {leave::kAndroidTabs, "请假审批", " 加载数据...", {{1, 2}, false}}
struct AndroidTabbedListTexts {
    TabTexts tabs;
    std::string title;
    std::string loading;
    AndroidTabCache cache;
};

// The Android three-tab list of the approval family: a function list view of the feature's
// server function with the tab row (each caption followed by "()" and, once a category record
// came, by its count in brackets) as the list's header views, the title and the add button,
// and the list loading row (a spinner and the loading text over the list) that shows while a
// tab with a non-zero count reloads.
//
// A sibling list keeps one as a field of its screen and builds its view with it, once, in
// doColumnView:
//     auto view = tabs.build(act, server::kLeave, kTabs, [act] { act->startFunctionActivity(...); });
// then gives it its row handlers (bindItemView reads img_true for the row layout) and installs
// its command filter from it:
//     tabs.setRowHandlers([this, act](JSONObject& js, RowHolder& h) { bindItemView(act, js, h); },
//                         [this, act](RowHolder& h) { onItemSelected(act, h); });
//     view->setCommandFilter(tabs.commandFilter());
class AndroidTabbedList {
public:
    // The selected tab, which chooses the row layout (0 until a caption is tapped).
    int img_true = 0;
    // The last known counts of tabs 0, 1 and 2 (0 until the first category record).
    long long total1 = 0, total2 = 0, total3 = 0;

    // Builds the list view: the function name, category 0 and list mode 0; drops the cached
    // rows of the cache rule; the tab row, the title and the add button (onAdd). The screen
    // installs its list delegate and its command filter itself.
    android::FunctionListViewPtr build(android::Activity* act, const std::string& function,
                                       const AndroidTabbedListTexts& texts, std::function<void()> onAdd);

    // A caption tap: the loading row goes, tab n is drawn selected; when n is not the selected
    // tab the list loads tab n (its cached rows dropped first where the rule asks), with the
    // loading row while n's last count is not 0.
    void choose(int tab);
    // The category record of a load: the three counts and the captions with them.
    int doCategory(android::JSONObject& js);
    // The refresh command reloads the selected tab; every other command is ignored.
    int preCommand(int cmdId);
    // The list's delegate: before each row the screen binds, the loading row goes; a row tap
    // goes to the screen's onItemSelected.
    void setRowHandlers(std::function<void(android::JSONObject&, android::RowHolder&)> bindItemView,
                        std::function<void(android::RowHolder&)> onItemSelected);
    // A command filter whose preCommand and doCategory are this list's.
    android::ColumnViewMethodFilterPtr commandFilter();
    // A row has been bound: the loading row goes.
    void rowBound() { showLoading(false); }
    bool isLoadingShown() const { return loadingShown_; }
    long long total(int tab) const;

private:
    void showLoading(bool on);
    android::FunctionListView* view_ = nullptr;
    std::string function_;
    AndroidTabbedListTexts texts_;
    AndroidTabRow row_;
    android::ViewPtr loading_;
    bool loadingShown_ = false;
};

}  // namespace vm::common::approval
