#pragma once

#include <array>
#include <functional>
#include <memory>

#include "common/approval/TabTexts.h"
#include "host/ios/FunctionListController.h"
#include "host/ios/ImageView.h"
#include "host/ios/Label.h"

namespace vm::common::approval {

// The tab header of an iOS three-tab list: the feature's three captions, each followed by
// "(", its count and ")" in the caption's colour. The selected tab is drawn in the selected
// colour with the underline picture under caption and count, the others in the other colour.
// It is the list's table header and scrolls with the rows.
//
// A sibling list makes it in viewDidLoad with its texts, its "bluestick.png" and its three
// tab handlers, sets it as the table header, and calls showCounts from doCategoryData:
//     header_ = TabHeader::create(this, kTabs, VMPlugin::pluginImage("bluestick.png"),
//                                 {[this] { onMineSendClick(); }, ...});
//     getTableView()->setTableHeaderView(header_);
// A tab handler calls choose(tab) (the leave's also keeps the tab as its checkPcatid).
class TabHeader : public ios::View {
public:
    // `underline`: the plugin's "bluestick.png"; onTap[n]: the screen's handler of tab n.
    TabHeader(ios::FunctionListController* list, TabTexts texts, ios::ImagePtr underline,
              std::array<std::function<void()>, 3> onTap);
    static std::shared_ptr<TabHeader> create(ios::FunctionListController* list, TabTexts texts,
                                             ios::ImagePtr underline, std::array<std::function<void()>, 3> onTap) {
        return std::make_shared<TabHeader>(list, std::move(texts), std::move(underline), std::move(onTap));
    }

    // Tab n becomes the list's category and is drawn selected; the list reloads from page
    // one (also when n is the tab already selected).
    void choose(int tab);
    // Draws tab n selected and the others not.
    void select(int tab);
    // The counts of the list's last load (its function and current category) under the three
    // count keys, as decimal text, a missing, null or empty count as "0". Before the first
    // load (no category record) the header stays as it is.
    void showCounts();

    static constexpr double kHeight = 44;

private:
    struct Tab {
        ios::View* panel = nullptr;
        ios::Label* caption = nullptr;
        ios::Label* open = nullptr;
        ios::Label* count = nullptr;
        ios::Label* close = nullptr;
        ios::ImageView* underline = nullptr;
    };
    void layoutTab(int tab);
    ios::FunctionListController* list_;
    TabTexts texts_;
    std::array<Tab, 3> tabs_;
};

}  // namespace vm::common::approval
